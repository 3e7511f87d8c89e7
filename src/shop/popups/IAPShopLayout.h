#pragma once

#include "foundation/Prelude.h"
#include "shop/popups/StoreTabMetric.h"
#include "ui/framework/EPopupType.h"

namespace engine {
class Sprite;
}
namespace TarvoAnalytics {
enum class EIAPStoreOrigin : int;
}
class IAPAdsButtonView;
class IAPOfferPanel;
class Popup_IAP_Store_Screen;
class UIIAPInfoView;

/// The tabs and panels of the tabbed store: gem and coin packs in grids, the news offers in a row, and the videos with
/// the ads-free pack. It keeps one tab shown and reports how long each was looked at.
class IAPShopLayout : public Component {
public:
    void Setup(TarvoAnalytics::EIAPStoreOrigin origin);
    void SetFirstTab(EIAPTab tab) { mFirstTab = tab; }
    void OnClick_Tab(EIAPTab tab);
    void SetTab(EIAPTab tab, bool initialChange);
    void SendCloseMetric();
    EIAPTab CurrentTab() const { return mCurrentTab; }
    bool SetupDone() const { return mSetupDone; }

    /// The grid's spacing between cards: tighter on a 4:3 screen.
    static constexpr float kGapNarrow = 25;
    static constexpr float kGapWide = 100;
    struct GridSizes {
        Vector2 cell;
        Vector2 spacing;
    };
    /// Cards share the panel's width less a gap each, and half its height less the spacing between rows.
    static GridSizes SizeGrid(Vector2 panel, int columns, float verticalSpacing, bool narrowScreen);

    Handle<UIIAPInfoView> m_cardTemplate;
    Handle<GameObject> m_tabGems;
    Handle<GameObject> m_tabCoins;
    Handle<GameObject> m_tabOffers;
    Handle<GameObject> m_tabAds;
    Handle<GameObject> m_panelGems;
    Handle<GameObject> m_panelCoins;
    Handle<GameObject> m_panelOffers;
    Handle<GameObject> m_panelAds;
    Ref<Sprite> mIconPig;
    Ref<Sprite> mIconFish;
    Ref<Sprite> mIconShark;
    Ref<Sprite> mIconShopCar;
    Handle<IAPAdsButtonView> m_coinsAdsButtonView;
    Handle<IAPAdsButtonView> m_gemsAdsButtonView;
    Handle<IAPOfferPanel> mOffersPanel;

protected:
    void Start() override;
    void Update() override;

private:
    Handle<GameObject> SetIAPPanel(const Handle<GameObject>& panel, const std::vector<std::string>& productIds);
    void OnChangeTab(EIAPTab tab);
    void DrawTab(const Handle<GameObject>& tab, bool selected) const;
    void ReportFirstView(EIAPTab tab);
    void SelectForPad(EIAPTab tab);
    void ShowOffersIcon();

    bool mSetupDone = false;
    bool m_hasOffers = false;  // an offer is on sale, so the offers panel may show
    Handle<Popup_IAP_Store_Screen> m_popupIap;
    Handle<GameObject> mFirstIAPGemsButton;
    Handle<GameObject> mFirstIAPCoinsButton;
    EIAPTab mCurrentTab = EIAPTab::None;
    EIAPTab mPrevTab = EIAPTab::None;
    EIAPTab mFirstTab = EIAPTab::None;
    Handle<GameObject> m_currentTabObject;
    Handle<GameObject> m_prevTabObject;
    bool mCoinsTabShown = false;
    bool mGemsTabShown = false;
    bool mVideoAdsTabShown = false;
    bool mOffersTabShown = false;
    StoreTabMetric m_metric;

    REGISTERED(IAPShopLayout, Component);
};
