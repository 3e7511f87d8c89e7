/*
 * Declares the menu that runs the overlord tasks and the honour road, with the component that
 * holds one task's widgets. The widgets are public handles that the menu writes to; a task view
 * has no logic of its own. Two numbers, one for the normal and one for the paid rewards, go into
 * Setup and on to the reward panel. The panel on show depends on reduvIvudiroDtat, which has to be
 * set before ChoosePanel is called. The claim, task and honour-pack buttons have thin handlers
 * that pass an index to one shared method per group.
 */
#pragma once

#include <array>

#include "engine/core/Decimal.h"
#include "liveops/jam/DAZManager.h"
#include "ui/framework/UIMenu.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class ScrollView;
class Slider;
}  // namespace engine
class UIColorFX;

// Which of the menu's two panels ChoosePanel shows; a value other than OverlordRoad gives the task
// panel.
ENUM(ReduvIvudiroDtat, OverlordTask, OverlordRoad);

namespace QRV {

class PackLocalStoreProduct;
class QRVMI_SDCReward;
class QRVModeSelectPage;
class QRVMenu_SevenDChallenge;

/// One invaders challenge on the task panel, filled by the menu.
class QRVMI_OverlordTaskView : public Component {
public:
    Handle<Label> m_txtTarget;
    Handle<Label> m_txtProgress;
    Handle<Image> m_fillProgress;
    // After SetupMissions exactly one of this pair is active: this one while steps remain,
    // m_anchorClaim once they are done.
    Handle<GameObject> m_anchorActive;
    Handle<GameObject> m_anchorClaim;
    Handle<Label> m_txtRewardAmount;
    Handle<Button> m_btnPlay;
    Handle<Label> m_labTitle;
    Handle<Image> m_imgReward;

    REGISTERED(QRVMI_OverlordTaskView, Component);
};

/// The event-mode menu: the tabs of the selection page over the seven-day challenge, the overlord tasks (the season's
/// timer, the invaders met and the three challenges) and the overlord road (honour, its tiers, the road pass and the
/// honour packs).
class QRVMenu_HegemonyRoad : public UIMenu {
public:
    using Reward = DAZManager::Reward;

    static constexpr const char* INV_PURCHASED_KEY = "QRVINVADERPURCHASEDKEY";
    static constexpr const char* INV_ADDITIVEHONOR_KEY = "INVADDITIVEHONORKEY";
    // Names a saved flag that Start reads to decide whether the honour hint goes out, so changing
    // the text would lose touch with the stored value.
    static constexpr const char* INV_GETHONOR_LEFT_KEY = "INVGETHONORLEFTKEY";
    static constexpr const char* INV_GETHONOR_CENTER_KEY = "INVGETHONORCENTERKEY";
    static constexpr const char* INV_GETHONOR_RIGHT_KEY = "INVGETHONORRIGHTKEY";
    static constexpr const char* INV_GETHONOR_CENTER_KEY_GETTIME = "INVGETHONORCENTERKEYGETTIME";
    static constexpr const char* INV_GETHONOR_RIGHT_KEY_GETTIME = "INVGETHONORRIGHTKEYGETTIME";

    /// The additive honour and the season's net kills.
    static int HonorTotal();
    /// The regional server's day as year * 10000 + month * 100 + day.
    static int Today();

    void Setup(int rewardsToGive, int iapRewardsToGive);
    void ChoosePanel();
    void SetupMissions();

    // The task panel.
    void OnButton_Close();
    // Connected by Awake to the seven-day page's close button, so closing that page closes the
    // whole menu.
    void OnCloseAction();
    void OnButton_TopInfo();
    void OnButton_ChallengesInfo();
    void OnButton_HonorDetail();
    void OnButton_PopupRoadClose();
    void OnButton_ClaimChallenge1() { ClaimChallenge(0); }
    void OnButton_ClaimChallenge2() { ClaimChallenge(1); }
    void OnButton_ClaimChallenge3() { ClaimChallenge(2); }
    void OnBtnInvaderStartClick();
    void OnBtnRoadTaskStartClick(int index);
    void OnBtnRoadTaskStart0() { OnBtnRoadTaskStartClick(0); }
    void OnBtnRoadTaskStart1() { OnBtnRoadTaskStartClick(1); }
    void OnBtnRoadTaskStart2() { OnBtnRoadTaskStartClick(2); }

    // The honour road.
    void InitMenuRewardPanel(int rewardsToGive, int iapRewardsToGive);
    void RefreshData();
    void SetRootIapStyle();
    void OnButton_Collect();
    void SetCollectRoot();
    void ShowCanCollectIapRewards(const Handle<Transform>& parent, int count, std::vector<Reward>& rewards);
    void OnButton_CollectGet();
    void OnButton_CollectClose();
    void OnButton_IapBuy();
    void InitGetHonorPanel();
    void OnButton_GetHonor(int pack);
    void OnButton_GetFreeHonor() { OnButton_GetHonor(0); }
    void OnButton_GetSmallHonor() { OnButton_GetHonor(1); }
    void OnButton_GetBigHonor() { OnButton_GetHonor(2); }
    void OnButton_OpenGetHonor();
    void OnButton_CloseGetHonor();
    void AddAdditiveHonor();
    void PurchasedCenterHonorProduct();
    void PurchasedRightHonorProduct();

    // The task panel's parts.
    Handle<GameObject> m_killsContentGO;
    // Copied for each invader and then destroyed by ShowInvaders, so it must not be used after
    // Setup.
    Handle<GameObject> m_killsEntryTemplateGO;
    Handle<Label> m_noEntriesLabel;
    Handle<Label> m_killsAmountLabel;
    Handle<RectTransform> m_killsScrollView;
    Handle<RectTransform> m_killsScrollContent;
    // Paired with the manager's missions by index, so the order of the views decides which
    // challenge a claim button takes.
    std::vector<Handle<QRVMI_OverlordTaskView>> m_challengesView;
    // Set by Setup when the season is over and read by CloseMenu, which then creates the next
    // season.
    bool mResetSessionWhenMenuClosed = false;
    // Created by Awake. UpdateSeasonTimer writes to its centre and right countdown labels, so it
    // must live as long as this menu is updated.
    Handle<QRVModeSelectPage> selectPage;
    // Starts on the task panel. OnButton_TopInfo reads it too, to choose between the honour
    // details and the challenges popup.
    ReduvIvudiroDtat reduvIvudiroDtat = ReduvIvudiroDtat::OverlordTask;
    Handle<Button> m_btnClose;
    Handle<Button> m_btnTopInfo;
    Handle<Label> m_labTitle;
    Handle<Label> m_labSessionEnds;
    Handle<GameObject> m_rootOverlordTask;
    Handle<GameObject> m_rootOverlordRoad;
    // Start greys these three while the road is disabled.
    Handle<UIColorFX> m_cfLeftPlay;
    Handle<UIColorFX> m_cfCenterPlay;
    Handle<UIColorFX> m_cfRightPlay;

    // The honour road's parts.
    Decimal iap_buyPrice;
    bool iap_buy = false;
    Ref<PackLocalStoreProduct> product;  // the road pass of the current level
    int m_rewardsToGive = 0;
    int m_iapRewardsToGive = 0;
    Handle<Label> m_lab_collect;
    Handle<Label> m_buyAmountLabel;
    Handle<Transform> m_RootIap;
    Handle<Button> m_btnIapBuyBase;
    Handle<Label> m_labIapPrice;
    Handle<Button> m_buttonCollect;
    Handle<Slider> m_progresbar;
    std::vector<Handle<QRVMI_SDCReward>> m_rewardsView;
    Handle<UIColorFX> m_cfRoadPlay;
    Handle<GameObject> m_popupRoad;
    Handle<RectTransform> m_tranLabTopDesc;
    Handle<RectTransform> m_tranLabTip;
    Handle<RectTransform> m_tranPanelCenter;
    Handle<GameObject> m_rootCollect;
    Handle<Label> m_labLeftTitle;
    Handle<Label> m_labRightTitle;
    Handle<ScrollView> m_scrollLeft;
    Handle<ScrollView> m_scrollRight;
    Handle<GameObject> m_objAllColledted;
    Handle<GameObject> m_objOnlyNotBuy;
    Handle<GameObject> m_objRightIcon;
    Handle<GameObject> m_objBottomTip;
    Handle<Label> m_labBuyPrice;
    Handle<Button> m_btnIapBuy;
    Handle<Button> m_btnCollectGet;
    Handle<Button> m_btnCollectClose;
    Handle<GameObject> m_rootItem;
    // One entry for each pack, since the free, small and big handlers pass 0, 1 and 2.
    std::array<int, 3> m_getHonorGems = {5, 40, 200};
    std::array<int, 3> m_getAdditiveHonors = {2, 15, 60};
    Ref<PackLocalStoreProduct> m_CenterHonorProduct;
    Ref<PackLocalStoreProduct> m_RightHonorProduct;
    Handle<GameObject> m_rootGetHonor;
    Handle<Button> m_btnOpenHonor;
    Handle<GameObject> m_objGetHonorHint;
    Handle<Button> m_btnFreeHonor;
    Handle<Button> m_btnSmallIap;
    Handle<Button> m_btnBigIap;
    Handle<UIColorFX> m_leftUIFXShow;
    Handle<UIColorFX> m_CenterUIFXShow;
    Handle<UIColorFX> m_RightUIFXShow;
    Handle<GameObject> m_objLeftGeted;
    Handle<GameObject> m_objCenterGeted;
    Handle<GameObject> m_objRightGeted;
    Handle<Label> free_honorPoints;
    Handle<Label> free_gems;
    Handle<Label> small_honorPoints;
    Handle<Label> small_gems;
    Handle<Label> big_honorPoints;
    Handle<Label> big_gems;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowInvaders();
    // Expects an index of 0 or more; the upper end is checked against both the views and the
    // missions, so a button without a mission does nothing.
    void ClaimChallenge(int index);
    // Plays in whatever mode SELECT_MODE_PLAY_TYPE holds, so set that first.
    void StartInvadersRun();
    // Shared by the menu's own close button and the seven-day page's; it does nothing while
    // touches are blocked.
    void CloseMenu();
    void UpdateSeasonTimer();

    // The honour road's steps.
    void PrepareRoad();
    void FillHonorPackLabels();
    void ResetDailyHonorPacks();
    Handle<Label> CollectLabel();
    /// With nothing left to collect: the button off, the page's badge done with once the free pack is taken.
    void CollectButtonDone();
    void BuyHonorPack(int pack);
    void ShowHonorPack(const Handle<Button>& button, const Handle<UIColorFX>& picture, const Handle<GameObject>& taken,
                       bool bought);

    REGISTERED(QRVMenu_HegemonyRoad, UIMenu);
};

}  // namespace QRV
