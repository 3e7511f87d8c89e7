#pragma once

#include "shop/popups/StoreTabMetric.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Animator;
class Button;
class Label;
class ScrollView;
}  // namespace engine
namespace QRV {
class Tween;
}
namespace TarvoAnalytics {
enum class EIAPStoreOrigin : int;
}
class ButtonAddOns;
class IAPAdsButtonView;
class UIIAPInfoView;

/// The store that players see: coin packs, gem packs, rewarded videos and the ads-free pack, a tab each. Packs are paid
/// for real money; a purchase flies the coins or gems to the currency bar. Opened from the top-up or the save-me offer
/// it shows the one tab it was opened for, and closes as soon as a pack is bought.
class Popup_IAP_Store : public UIPopup {
public:
    void Setup(EIAPTab tab, bool showThisTabOnly, TarvoAnalytics::EIAPStoreOrigin origin);
    void OnButton_IAPClicked(const Handle<UIIAPInfoView>& card, Action<> callback);
    void OnButton_TabCoins();
    void OnButton_TabGems();
    void OnButton_TabVideoAds();
    void OnButton_TabNoAds();
    void OnButton_WatchVideoCoinsClicked();
    void OnButton_WatchVideoGemsClicked();
    void OnButton_AdsFreeOfferBuy();
    void OnButton_ClaimReward();
    void OnButton_InfoAdsFree();
    void OnButton_ArrowLeft();
    void OnButton_ArrowRight();
    void OnScrollChange(Vector2 position);
    void SendCloseMetric();
    /// Also run by the ads-free pack whenever its reward changes.
    void RefreshAdsFreeArea();
    EIAPTab CurrentTab() const { return m_currentTab; }

    /// Run once, in place of the coin flight, after a pack purchase.
    Action<> OnGemsPurchased;

    Handle<UIIAPInfoView> m_cardTemplate;  // one card, a template of its own
    Handle<ButtonAddOns> m_tabCoinsButtonAddon;
    Handle<ButtonAddOns> m_tabGemsButtonAddon;
    Handle<ButtonAddOns> m_tabVideoAdsButtonAddon;
    Handle<ButtonAddOns> m_tabNoAdsButtonAddon;
    Handle<GameObject> m_areaIapCoins;
    Handle<GameObject> m_areaIapGems;
    Handle<GameObject> m_areaVideoAds;
    Handle<GameObject> m_areaNoAds;
    Handle<Transform> m_IAPCoinsContainer;
    Handle<Transform> m_IAPGemsContainer;
    Handle<ScrollView> m_coinsScroll;
    Handle<ScrollView> m_gemsScroll;
    Handle<QRV::Tween> m_coinsTween;
    Handle<QRV::Tween> m_gemsTween;
    Handle<GameObject> m_arrowLeft;
    Handle<GameObject> m_arrowRight;
    Handle<IAPAdsButtonView> m_coinsAdsButtonView;
    Handle<IAPAdsButtonView> m_gemsAdsButtonView;
    Handle<Transform> m_coinsVideoButton;
    Handle<Transform> m_gemsVideoButton;
    Handle<Label> m_VideoCoinsText;
    Handle<Label> m_VideoGemsText;
    Handle<GameObject> m_areaNoAdsButtonBuy;
    Handle<GameObject> m_areaNoAdsLeftSide;
    Handle<GameObject> m_areaNoAdsButtonClaim;
    Handle<Label> m_adsFreeButtonPrice;
    Handle<Label> m_clockLabel;
    Handle<Label> m_claimText;
    Handle<ButtonAddOns> m_claimAdsFreeButton;
    Handle<Animator> m_claimButtonAnimator;
    Handle<GameObject> m_coinsReward;
    Handle<GameObject> m_coinsIcon;
    Handle<GameObject> m_gemsReward;
    Handle<GameObject> m_gemsIcon;
    std::vector<Handle<GameObject>> m_ticks;
    Handle<GameObject> m_plus;
    Handle<Animator> m_popupOpeningAnim;
    std::vector<Handle<GameObject>> m_vfxShines;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Handle<GameObject> SetIAPPanel(const Handle<Transform>& container, const std::vector<std::string>& productIds);
    void SetUpArrowNavigate(const Handle<Transform>& container, const Handle<Button>& tabButton);
    void SwitchTab(EIAPTab tab);
    void ShowTab(EIAPTab tab);
    void SelectTabButton(const Handle<ButtonAddOns>& addOns, bool selected);
    void ReportTabView(EIAPTab tab);
    void SetupVideoArea();
    void WatchVideo(bool gems);
    void UpdateAdsFreeClock();
    void FollowFocusedTab();
    void MoveRowToItem();
    Handle<ButtonAddOns> AddOnsOf(EIAPTab tab) const;

    EIAPTab m_currentTab = EIAPTab::None;
    EIAPTab mPrevTab = EIAPTab::None;
    Handle<Button> m_tabCoins;
    Handle<Button> m_tabGems;
    Handle<Button> m_tabVideos;
    Handle<Button> m_tabNoAds;
    Handle<Button> m_currentTabBtn;
    Handle<ButtonAddOns> m_currentTabAddOns;
    Handle<ButtonAddOns> m_prevTabAddOns;
    Handle<GameObject> mFirstIAPCoinsButton;
    Handle<GameObject> mFirstIAPGemsButton;
    Handle<ScrollView> m_currentScrollRect;
    Handle<QRV::Tween> m_currenTween;
    float m_pillWidth = 0;
    int m_itemIndex = 0;
    bool m_showOneTabOnly = false;
    int m_adsFreeTimer = 0;
    bool wasLastRewardClaimable = false;
    bool mCoinsTabShown = false;
    bool mGemsTabShown = false;
    bool mVideoAdsTabShown = false;
    bool mAdsFreeTabShown = false;
    StoreTabMetric m_metric;

    REGISTERED(Popup_IAP_Store, UIPopup);
};
