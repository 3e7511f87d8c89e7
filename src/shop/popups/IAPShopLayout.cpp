/*
 * Runs the store's four tabs: Setup fills the panels with cards, Start opens the first tab, and
 * from then on clicks and pad focus lead to SetTab. SetTab switches the panels and calls
 * OnChangeTab, which recolours the tabs and sends the reports. Setup must come before Start,
 * because the first SetTab uses m_hasOffers and the first cards it stored. mSetupDone separates
 * that opening switch from later ones, which changes where pad focus goes and when offer views are
 * counted.
 */
#include "shop/popups/IAPShopLayout.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/GridLayout.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilScene.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/news/NewPromoButtonView.h"
#include "offers/news/NewsOfferManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "shop/popups/IAPOfferPanel.h"
#include "shop/popups/Popup_IAP_Store_Screen.h"
#include "shop/popups/ShopViews.h"
#include "shop/popups/UIIAPInfoView.h"
#include "ui/framework/GUIRoot.h"

using TarvoAnalytics::EIAPStoreAction;
using TarvoAnalytics::EIAPStoreKey;
using TarvoAnalytics::EIAPStoreOrigin;

namespace {

constexpr Color kTabColorOff{0.0627f, 0.309f, 0.4196f, 1};
constexpr Color kTabColorOn{0.329f, 0.7764f, 0.7803f, 1};
constexpr float kTabTextAlphaOff = 0.6f;
constexpr const char* kCloseScreen = "main_menu";

void ReportView(EIAPStoreKey key, std::string_view productId = {}) {
    TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::View, key, productId);
}

}  // namespace

REGISTER(IAPShopLayout) {
    FIELD_AS(m_cardTemplate, "cardTemplate");
    FIELD(m_tabGems);
    FIELD(m_tabCoins);
    FIELD(m_tabOffers);
    FIELD(m_tabAds);
    FIELD(m_panelGems);
    FIELD(m_panelCoins);
    FIELD(m_panelOffers);
    FIELD(m_panelAds);
    FIELD(mIconPig);
    FIELD(mIconFish);
    FIELD(mIconShark);
    FIELD(mIconShopCar);
    FIELD(m_coinsAdsButtonView);
    FIELD(m_gemsAdsButtonView);
    FIELD(mOffersPanel);
    MESSAGE(OnClick_Tab);
}

// Sizes cells for two rows in the given number of columns. A 1000 by 600 panel with 4 columns, a
// gap of 20 and vertical spacing of 20 gives cells of 230 by 280, spaced 10 across and 20 down.
// The row then takes 950 of 1000 and the two rows 580 of 600, so both fit.
IAPShopLayout::GridSizes IAPShopLayout::SizeGrid(Vector2 panel, int columns, float verticalSpacing, bool narrowScreen) {
    const float gap = narrowScreen ? kGapNarrow : kGapWide;
    // At least one column, because the count is a divisor.
    const float count = static_cast<float>(std::max(columns, 1));
    return {{(panel.x - gap * count) / count, panel.y * 0.5f - verticalSpacing}, {gap / 2, verticalSpacing}};
}

void IAPShopLayout::Setup(EIAPStoreOrigin origin) {
    // Found before the panels are filled, since each card is handed this screen.
    m_popupIap = GetComponentInParent<Popup_IAP_Store_Screen>(Inactive::Include);
    mFirstIAPGemsButton = SetIAPPanel(m_panelGems, ShopViews::ProductIds(true));
    mFirstIAPCoinsButton = SetIAPPanel(m_panelCoins, ShopViews::ProductIds(false));
    const AdsFreeOfferPackManager& adsFree = *AdsFreeOfferPackManager::Instance();
    // The tab stays for an owner of the ads-free pack even when the pack is not enabled, because
    // the reward is claimed there.
    m_tabAds->SetActive(adsFree.IsAvailableForThisPlatform() &&
                        (adsFree.Enabled() || GameProgress::BizLogic::IsAdsFree()));
    // Kept for SetTab, which would otherwise switch the empty offers panel back on.
    m_hasOffers = !NewsOfferManager::Instance()->GetAllNewsOffers(false).empty();
    if (m_hasOffers) {
        mOffersPanel->Setup(origin == EIAPStoreOrigin::OffersButton ? TarvoAnalytics::EOfferOrigin::MainMenuIcon
                                                                    : TarvoAnalytics::EOfferOrigin::IAPShopIcon);
    } else {
        m_panelOffers->SetActive(false);
        m_tabOffers->SetActive(false);
    }
    ShowOffersIcon();
}

void IAPShopLayout::ShowOffersIcon() {
    using Icon = NewPromoButtonView::EIconTypes;
    // An unknown or empty icon name falls back to the pig.
    const Icon icon = TryParseEnum<Icon>(GameProgress::BizLogic::m_offersIcon).value_or(Icon::Pig);
    // The enum's numeric value is the index here, so the sprites must stay in the enum's order,
    // and a new icon type needs an entry too.
    const Ref<Sprite> sprites[] = {mIconPig, mIconFish, mIconShark, mIconShopCar};
    if (const auto image = Util::FindSubObject<Image>(m_tabOffers, "Icon")) {
        image->SetSprite(sprites[static_cast<int>(icon)]);
    }
}

// Returns the first card actually made, or null when the store knows none of the products;
// SelectForPad uses it for the opening focus.
Handle<GameObject> IAPShopLayout::SetIAPPanel(const Handle<GameObject>& panel,
                                              const std::vector<std::string>& productIds) {
    Handle<GameObject> first;
    for (size_t index = 0; index < productIds.size(); ++index) {
        const auto product = Tarvo::InAppPurchase::Instance()->GetByProductId(productIds[index]);
        if (!product) {
            ZQ::Iap.Warn("The store sells no product " + productIds[index]);
            continue;
        }
        const Handle<UIIAPInfoView> card = Instantiate(m_cardTemplate, panel->GetTransform());
        card->GetGameObject()->SetName(m_cardTemplate->Name() + productIds[index]);
        // The index is the place in the id list, not among the cards made: if the second of three
        // ids is unknown, the cards get 0 and 2.
        card->Setup(product, m_popupIap, static_cast<int>(index));
        if (!first) first = card->GetGameObject();
    }
    if (const auto grid = panel->GetComponent<GridLayout>()) {
        const bool narrow = GUIRoot::Instance()->GetAspect() == GUIRoot::EAspect::Aspect_4_3;
        // The vertical spacing is read from the grid and comes back unchanged; only the cell size
        // and the horizontal gap are worked out anew.
        const GridSizes sizes =
            SizeGrid(RectTransform::Require(*panel)->Size(), grid->FixedColumns(), grid->Spacing().y, narrow);
        grid->SetCellSize(sizes.cell);
        grid->SetSpacing(sizes.spacing);
    }
    return first;
}

void IAPShopLayout::Start() {
    // Passed as the initial change, so opening the store is not reported as a press on a tab.
    SetTab(mFirstTab, true);
    mSetupDone = true;
    // The check inside the SetTab above was skipped because mSetupDone was still false, so the
    // offers visible on opening are counted here.
    if (mCurrentTab == EIAPTab::Offers && m_panelOffers->ActiveSelf()) mOffersPanel->CheckOfferViewed();
}

void IAPShopLayout::OnClick_Tab(EIAPTab tab) {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    SetTab(tab, false);
}

void IAPShopLayout::SetTab(EIAPTab tab, bool initialChange) {
    // Choosing the open tab again does nothing, so its scroll position and time measurement carry
    // on.
    if (tab == mCurrentTab) return;
    // Must be set before OnChangeTab, which copies it into mPrevTab.
    mCurrentTab = tab;
    if (!initialChange) TarvoAnalytics::ReportIAPStoreEntry(EIAPStoreOrigin::StoreTabButton, EnumName(tab));
    const Handle<GameObject> picked = [&]() -> Handle<GameObject> {
        switch (tab) {
            case EIAPTab::Coins: return m_panelCoins;
            case EIAPTab::Gems: return m_panelGems;
            case EIAPTab::Ads: return m_panelAds;
            case EIAPTab::Offers: return m_panelOffers;
            default: return nullptr;
        }
    }();
    OnChangeTab(tab);
    m_panelGems->SetActive(tab == EIAPTab::Gems);
    m_panelCoins->SetActive(tab == EIAPTab::Coins);
    // Without offers the panel stays hidden even if this tab is asked for, and the view check
    // below is then skipped.
    m_panelOffers->SetActive(tab == EIAPTab::Offers && m_hasOffers);
    m_panelAds->SetActive(tab == EIAPTab::Ads);
    if (tab == EIAPTab::Offers) {
        // The row goes back to its start before the check, so views are counted for the cards the
        // player now sees.
        if (picked) mOffersPanel->ResetScroll();
        if (m_panelOffers->ActiveSelf()) mOffersPanel->CheckOfferViewed();
    } else if (tab == EIAPTab::Ads) {
        VideoAdsManager& ads = *VideoAdsManager::Instance();
        // Read again on each switch to this tab, as the ads left and the waiting times change
        // while other tabs are open.
        m_coinsAdsButtonView->Setup(ads.GetAdsLeftForCoins(), ads.GetSecondsLeftForNextAdforCoins());
        m_gemsAdsButtonView->Setup(ads.GetAdsLeftForGems(), ads.GetSecondsLeftForNextAdforGems());
    }
    if (ShopViews::UsesPadOrKeys()) SelectForPad(tab);
}

void IAPShopLayout::SelectForPad(EIAPTab tab) {
    Handle<GameObject> selected;
    // Later switches focus the tab itself, which agrees with Update, where the focused tab decides
    // the open one. The opening switch focuses the first card instead, so the player lands on
    // something to buy.
    if (mSetupDone) {
        switch (tab) {
            case EIAPTab::Gems: selected = m_tabGems; break;
            case EIAPTab::Offers: selected = m_tabOffers; break;
            case EIAPTab::Ads: selected = m_tabAds; break;
            case EIAPTab::Coins: selected = m_tabCoins; break;
            default: break;
        }
    } else if (tab == EIAPTab::Gems) {
        selected = mFirstIAPGemsButton;
    } else if (tab == EIAPTab::Offers) {
        selected = mOffersPanel->m_firstButton;
    } else if (tab == EIAPTab::Coins) {
        selected = mFirstIAPCoinsButton;
    }
    // Opening on the ads tab, or on a panel without cards, leaves the focus where it was.
    if (!selected) return;
    if (m_popupIap) m_popupIap->SetButtonSelectedForJoystick(selected);
    // On an Android PC the event system is given the selection directly as well.
    if (PlatformUtils::Instance().IsAndroidPC) {
        if (const Handle<EventSystem> events = EventSystem::Current()) events->SetSelected(selected);
    }
}

void IAPShopLayout::OnChangeTab(EIAPTab tab) {
    m_prevTabObject = m_currentTabObject;
    switch (tab) {
        case EIAPTab::Coins: m_currentTabObject = m_tabCoins; break;
        case EIAPTab::Gems: m_currentTabObject = m_tabGems; break;
        case EIAPTab::Ads: m_currentTabObject = m_tabAds; break;
        case EIAPTab::Offers: m_currentTabObject = m_tabOffers; break;
        default: break;
    }
    // An unknown tab, or one already drawn as selected, ends here with no redraw and no report.
    if (m_currentTabObject == m_prevTabObject) return;
    if (m_prevTabObject) DrawTab(m_prevTabObject, false);
    DrawTab(m_currentTabObject, true);
    ReportFirstView(tab);
    // Reports the tab being left, so it must come before the reset that starts measuring the new
    // one. The first tab has no predecessor and sends nothing.
    if (mPrevTab != EIAPTab::None) m_metric.Report(EnumName(mPrevTab), EnumName(tab));
    m_metric.Reset();
    mPrevTab = mCurrentTab;
}

void IAPShopLayout::DrawTab(const Handle<GameObject>& tab, bool selected) const {
    // A tab without a BG or Text child simply keeps its look for that part.
    if (const auto background = Util::FindSubObject<Image>(tab, "BG")) {
        background->SetColor(selected ? kTabColorOn : kTabColorOff);
    }
    if (const auto text = Util::FindSubObject<Label>(tab, "Text")) text->SetAlpha(selected ? 1 : kTabTextAlphaOff);
}

// Reports each tab's contents once per layout object. std::exchange sets the flag and returns its
// old value, so the first call goes through and later ones stop.
void IAPShopLayout::ReportFirstView(EIAPTab tab) {
    switch (tab) {
        case EIAPTab::Coins:
            if (std::exchange(mCoinsTabShown, true)) return;
            for (const std::string& id : ShopViews::ProductIds(false)) ReportView(EIAPStoreKey::Coins, id);
            return;
        case EIAPTab::Gems:
            if (std::exchange(mGemsTabShown, true)) return;
            for (const std::string& id : ShopViews::ProductIds(true)) ReportView(EIAPStoreKey::Gems, id);
            return;
        case EIAPTab::Ads:
            if (std::exchange(mVideoAdsTabShown, true)) return;
            // An owner sees the reward, so the claim is reported instead of the purchase and the
            // video ads.
            if (GameProgress::BizLogic::IsAdsFree()) return ReportView(EIAPStoreKey::AdsFreeOffer_Claim);
            ReportView(EIAPStoreKey::AdsFreeOffer_Purchase);
            return ReportView(EIAPStoreKey::VideoAds_Reward);
        case EIAPTab::Offers:
            if (!std::exchange(mOffersTabShown, true)) ReportView(EIAPStoreKey::Offers);
            return;
        default: return;
    }
}

void IAPShopLayout::Update() {
    // Sampled before any return, so frames count with touch input as well.
    m_metric.Sample();
    if (!ShopViews::UsesPadOrKeys()) return;
    const Handle<EventSystem> events = EventSystem::Current();
    const Handle<GameObject> focused = events ? events->Selected() : nullptr;
    if (!focused) return;
    const std::pair<Handle<GameObject>, EIAPTab> tabs[] = {{m_tabCoins, EIAPTab::Coins},
                                                           {m_tabGems, EIAPTab::Gems},
                                                           {m_tabOffers, EIAPTab::Offers},
                                                           {m_tabAds, EIAPTab::Ads}};
    for (const auto& [object, tab] : tabs) {
        if (focused != object) continue;
        // Moving the focus onto a tab opens it without a press. SetTab then focuses that same tab
        // object, so the next frame finds nothing to change.
        if (tab != mCurrentTab) SetTab(tab, false);
        return;
    }
}

// OnChangeTab ends by copying the open tab into mPrevTab, so this reports the tab being closed.
// Going from Coins to Gems and then out sends Coins to Gems first, and here Gems to "main_menu".
void IAPShopLayout::SendCloseMetric() { m_metric.Report(EnumName(mPrevTab), kCloseScreen); }
