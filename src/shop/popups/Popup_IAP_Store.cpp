/*
 * Runs the in-app store, with tabs for coin packs, gem packs, rewarded videos and the advert-free
 * offer. Awake builds the pack cards once, and Setup then switches tabs: it chooses the visible
 * buttons and area, the scroll row that the arrows move, and the focus for pad or keyboard. Clicks
 * pass a click guard before they reach Setup or a purchase, while focus moves skip it. Update
 * keeps the arrows, the reward clock and the focused tab current. Results of purchases and videos
 * arrive later in callbacks, which pay out, refresh or report.
 */
#include "shop/popups/Popup_IAP_Store.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilScene.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/widgets/Tween.h"
#include "regional/store/PackButtons.h"
#include "run/input/TarvoControllerMapper.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "shop/popups/Popup_AdsFreeOffer.h"
#include "shop/popups/Popup_IAP_Store_Screen.h"
#include "shop/popups/ShopViews.h"
#include "shop/popups/UIIAPInfoView.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"
#include "ui/widgets/UIColorFX.h"

using Tarvo::IAP::CoinsLocalStoreProduct;
using Tarvo::IAP::CurrencyLocalStoreProduct;
using Tarvo::IAP::GemsLocalStoreProduct;
using TarvoAnalytics::EIAPStoreAction;
using TarvoAnalytics::EIAPStoreKey;
using TarvoAnalytics::EUpsellAction;

namespace {

constexpr float kSelectedTabScale = 1.2f;
constexpr float kSelectedTabSaturation = 0.9f;
constexpr float kSelectedTabBrightness = 0.32f;
constexpr float kRowStartEdge = 0.01f;  // of the row's normalised position
constexpr const char* kCloseScreen = "main_menu";

// An Android PC counts as keyboard-driven even without a joypad or a controller mapper.
bool UsesPadOrKeys() {
    const Handle<TarvoControllerMapper> mapper = TarvoControllerMapper::Instance();
    return (mapper && mapper->HasJoypadConnected()) || PlatformUtils::Instance().IsAndroidPC;
}

bool PlayerIsAdsFree() { return GameProgress::BizLogic::IsAdsFree(); }

void ReportProduct(EIAPStoreAction action, EIAPStoreKey key, std::string_view productId = {}) {
    TarvoAnalytics::ReportIAPStoreProductAction(action, key, productId);
}

// Accepts a null object, and touches the object only when its state differs. Update can therefore
// call it every frame without switching anything needlessly.
void ShowChanged(const Handle<GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

REGISTER(Popup_IAP_Store) {
    FIELD_AS(m_cardTemplate, "cardTemplate");
    FIELD(m_tabCoinsButtonAddon);
    FIELD(m_tabGemsButtonAddon);
    FIELD(m_tabVideoAdsButtonAddon);
    FIELD(m_tabNoAdsButtonAddon);
    FIELD(m_areaIapCoins);
    FIELD(m_areaIapGems);
    FIELD(m_areaVideoAds);
    FIELD(m_areaNoAds);
    FIELD(m_IAPCoinsContainer);
    FIELD(m_IAPGemsContainer);
    FIELD(m_coinsScroll);
    FIELD(m_gemsScroll);
    FIELD(m_coinsTween);
    FIELD(m_gemsTween);
    FIELD(m_arrowLeft);
    FIELD(m_arrowRight);
    FIELD(m_coinsAdsButtonView);
    FIELD(m_gemsAdsButtonView);
    FIELD(m_coinsVideoButton);
    FIELD(m_gemsVideoButton);
    FIELD(m_VideoCoinsText);
    FIELD(m_VideoGemsText);
    FIELD(m_areaNoAdsButtonBuy);
    FIELD(m_areaNoAdsLeftSide);
    FIELD(m_areaNoAdsButtonClaim);
    FIELD(m_adsFreeButtonPrice);
    FIELD(m_clockLabel);
    FIELD(m_claimText);
    FIELD(m_claimAdsFreeButton);
    // An optional field may be null, so its uses in this class test it first. The same holds for
    // m_popupOpeningAnim.
    OPTIONAL_FIELD(m_claimButtonAnimator);
    FIELD(m_coinsReward);
    FIELD(m_coinsIcon);
    FIELD(m_gemsReward);
    FIELD(m_gemsIcon);
    FIELD(m_ticks);
    FIELD(m_plus);
    OPTIONAL_FIELD(m_popupOpeningAnim);
    FIELD(m_vfxShines);
    MESSAGE(OnButton_TabCoins);
    MESSAGE(OnButton_TabGems);
    MESSAGE(OnButton_TabVideoAds);
    MESSAGE(OnButton_TabNoAds);
    MESSAGE(OnButton_WatchVideoCoinsClicked);
    MESSAGE(OnButton_WatchVideoGemsClicked);
    MESSAGE(OnButton_AdsFreeOfferBuy);
    MESSAGE(OnButton_ClaimReward);
    MESSAGE(OnButton_InfoAdsFree);
    MESSAGE(OnButton_ArrowLeft);
    MESSAGE(OnButton_ArrowRight);
    MESSAGE(OnScrollChange);
}

void Popup_IAP_Store::Awake() {
    // Creates an empty map when the stored value is missing or of another kind, and leaves an
    // existing map alone. This is done before the cards below are set up.
    if (!QRV::QRVTool::getUserDataDictionaryByKey(UIIAPInfoView::DOUBLE_REWARD_TO_FIRST_CHARGE).IsMap()) {
        QRV::QRVTool::setUserDataDictionaryByKey(UIIAPInfoView::DOUBLE_REWARD_TO_FIRST_CHARGE, Value::NewMap());
    }
    UIPopup::Awake();
    // Gems go first, so the card width used for scrolling is normally measured on a gem card. The
    // coin row supplies it only if no gem card gave a width.
    mFirstIAPGemsButton = SetIAPPanel(m_IAPGemsContainer, ShopViews::ProductIds(true));
    mFirstIAPCoinsButton = SetIAPPanel(m_IAPCoinsContainer, ShopViews::ProductIds(false));
    // OnDestroy removes this same handler, so the manager does not go on calling a popup that is
    // gone. Both lines must name the same method.
    AdsFreeOfferPackManager::Instance()->OnRefreshReward += {this, &Popup_IAP_Store::RefreshAdsFreeArea};
    // The arrows start hidden, and Update shows them once a pack tab is open and its row can move.
    ShowChanged(m_arrowLeft, false);
    ShowChanged(m_arrowRight, false);
    m_coinsScroll->SetHorizontalNormalizedPosition(0);
    m_gemsScroll->SetHorizontalNormalizedPosition(0);
    // The opening animation is switched off while a run is in progress.
    if (m_popupOpeningAnim && Rozu::_Instance->_FlowManager &&
        Rozu::_Instance->_FlowManager->State == FlowManager::EState::InGame) {
        m_popupOpeningAnim->SetEnabled(false);
    }
    if (Tarvo::DevicePerformanceManager::Instance().DeviceQuality() == Tarvo::DeviceQuality::Ultra) {
        for (const Handle<GameObject>& shine : m_vfxShines) shine->SetActive(true);
    }

    const Handle<QRV::PopupIAP> regional = QRV::PopupIAP::createOn(Content()->GetTransform());
    // The tip is moved beside the video tab button, so it belongs to the tab bar and not to the
    // regional popup that created it.
    regional->Tip()->GetTransform()->SetParent(m_tabVideoAdsButtonAddon->GetTransform()->Parent(), false);
    for (const char* pill : {"LeftPill", "RightPill"}) {
        const Handle<GameObject> side = Util::FindSubObject(m_areaVideoAds, pill);
        // A pill or label that is not found is skipped, so a layout without one of them still
        // opens.
        if (const auto watch = side ? Util::FindSubObject<Label>(side, "TxtWatch") : nullptr) {
            watch->SetText(Localization::instance()->Get("TID_SHOP_WATCH_AD"));
        }
    }
}

void Popup_IAP_Store::OnDestroy() {
    AdsFreeOfferPackManager::Instance()->OnRefreshReward -= {this, &Popup_IAP_Store::RefreshAdsFreeArea};
    QRV::QRVManager::Instance()->RefreshTotalRechargeCount();
}

// Creates one card for each product the store knows and returns the first card shown, or null if
// there is none. Setup gives that card the initial focus for pad or keyboard.
Handle<GameObject> Popup_IAP_Store::SetIAPPanel(const Handle<Transform>& container,
                                                const std::vector<std::string>& productIds) {
    std::vector<int> order(productIds.size());
    for (size_t index = 0; index < order.size(); ++index) order[index] = static_cast<int>(index);
    // Paying players see the list from its far end. Only the order of creation changes: of three
    // products the cards are made as 2, 1, 0, and each still receives its original index.
    if (GameProgress::IAP_IsPayer()) std::ranges::reverse(order);

    // Devices of medium quality or below get a ClipMask in place of the SoftMask.
    if (Tarvo::DevicePerformanceManager::Instance().DeviceQuality() <= Tarvo::DeviceQuality::Medium) {
        if (const Handle<SoftMask> soft = container->GetComponentInParent<SoftMask>(Inactive::Include)) {
            // The holder is fetched first, because the mask can no longer be asked for it once
            // destroyed. Immediate destruction means the two masks never sit on the object
            // together.
            const Handle<GameObject> holder = soft->GetGameObject();
            DestroyImmediate(soft);
            holder->AddComponent<ClipMask>();
        }
    }

    Handle<GameObject> first;
    for (const int index : order) {
        const auto product = Tarvo::InAppPurchase::Instance()->GetByProductId(productIds[index]);
        // A product the store does not know leaves no card and no empty place in the row, but the
        // later cards keep their own indices.
        if (!product) {
            ZQ::Iap.Warn("The store sells no product " + productIds[index]);
            continue;
        }
        const Handle<UIIAPInfoView> card = Instantiate(m_cardTemplate, container);
        card->Setup(product, this, index);
        if (first) continue;
        first = card->GetGameObject();
        // Measured once and shared by both rows. MoveRowToItem and OnScrollChange turn card
        // indices into distances with it, which presumes cards of one width.
        if (m_pillWidth == 0) m_pillWidth = RectTransform::Require(*card)->Width();
    }
    return first;
}

Handle<ButtonAddOns> Popup_IAP_Store::AddOnsOf(EIAPTab tab) const {
    switch (tab) {
        case EIAPTab::Coins: return m_tabCoinsButtonAddon;
        case EIAPTab::Gems: return m_tabGemsButtonAddon;
        case EIAPTab::Ads: return m_tabVideoAdsButtonAddon;
        case EIAPTab::AdsFree: return m_tabNoAdsButtonAddon;
        default: return nullptr;
    }
}

// Opens a tab, and serves both the first opening and each later switch. It may run many times on
// one popup, so it resets whatever the previous tab left behind.
void Popup_IAP_Store::Setup(EIAPTab tab, bool showThisTabOnly, TarvoAnalytics::EIAPStoreOrigin origin) {
    m_showOneTabOnly = showThisTabOnly;
    mPrevTab = m_currentTab;
    m_currentTab = tab;
    // The old tab's figures are reported before Reset clears them. On a first opening the previous
    // tab is None, and there is nothing to report.
    if (mPrevTab != EIAPTab::None) m_metric.Report(EnumName(mPrevTab), EnumName(m_currentTab));
    m_metric.Reset();
    TarvoAnalytics::mIAPStoreOrigin = origin;
    // Tab switches raise this count too, since ShowTab comes through here.
    ++TarvoAnalytics::mIAPStoreOpennedCount;

    AdsFreeOfferPackManager& adsFree = *AdsFreeOfferPackManager::Instance();
    const bool adsFreeShown = adsFree.IsAvailableForThisPlatform() && (adsFree.Enabled() || PlayerIsAdsFree());
    // Rewarded videos are not offered to a player whose adverts are switched off.
    const bool videosShown = VideoAdsManager::Instance()->IsAvailableForThisPlatform() && !PlayerIsAdsFree();
    struct TabPart {
        EIAPTab tab;
        Handle<ButtonAddOns> addOns;
        Handle<GameObject> area;
        bool available;
    };
    const TabPart parts[] = {{EIAPTab::Coins, m_tabCoinsButtonAddon, m_areaIapCoins, true},
                             {EIAPTab::Gems, m_tabGemsButtonAddon, m_areaIapGems, true},
                             {EIAPTab::Ads, m_tabVideoAdsButtonAddon, m_areaVideoAds, videosShown},
                             {EIAPTab::AdsFree, m_tabNoAdsButtonAddon, m_areaNoAds, adsFreeShown}};
    for (const TabPart& part : parts) {
        // A one-tab store shows just the button of the requested tab: opened for gems, it hides
        // the coins button although coins are available. The area below depends on the tab alone.
        ShowChanged(part.addOns->GetGameObject(), part.available && (!m_showOneTabOnly || part.tab == tab));
        ShowChanged(part.area, part.tab == tab);
    }
    // These have to be set before the focus code below, which passes them on as the cards' upward
    // neighbour. FollowFocusedTab also compares the focused button with them.
    m_tabCoins = m_tabCoinsButtonAddon->GetButton();
    m_tabGems = m_tabGemsButtonAddon->GetButton();
    m_tabVideos = m_tabVideoAdsButtonAddon->GetButton();
    m_tabNoAds = m_tabNoAdsButtonAddon->GetButton();

    const bool packTab = tab == EIAPTab::Coins || tab == EIAPTab::Gems;
    if (tab == EIAPTab::Ads || tab == EIAPTab::AdsFree) {
        ShowChanged(m_arrowLeft, false);
        ShowChanged(m_arrowRight, false);
    } else if (packTab) {
        // Both rows return to the start together with the index. If only one were reset, the next
        // arrow press would move to the wrong card.
        m_coinsScroll->SetHorizontalNormalizedPosition(0);
        m_gemsScroll->SetHorizontalNormalizedPosition(0);
        m_itemIndex = 0;
        // The arrows, OnScrollChange and Update work on this row and tween, so they need not know
        // which pack tab is open.
        m_currentScrollRect = tab == EIAPTab::Gems ? m_gemsScroll : m_coinsScroll;
        m_currenTween = tab == EIAPTab::Gems ? m_gemsTween : m_coinsTween;
    }

    if (UsesPadOrKeys()) {
        if (packTab) {
            const bool gems = tab == EIAPTab::Gems;
            const Handle<GameObject> first = gems ? mFirstIAPGemsButton : mFirstIAPCoinsButton;
            // There is no first card if the store knows none of the products, and then the focus
            // is left alone.
            if (first) SetButtonSelectedForJoystick(first->GetComponentInChildren<Button>()->GetGameObject());
            SetUpArrowNavigate(gems ? m_IAPGemsContainer : m_IAPCoinsContainer, gems ? m_tabGems : m_tabCoins);
            // Marks the tab as already handled, so that FollowFocusedTab does not open it again
            // when the focus returns to its button.
            m_currentTabBtn = gems ? m_tabGems : m_tabCoins;
        }
        if (packTab || tab == EIAPTab::Ads || tab == EIAPTab::AdsFree) {
            // AddOnsOf returns null for anything but the four tabs, which the condition above
            // ensures. The old tab is drawn normal before the new one is highlighted, so reopening
            // the same tab ends highlighted.
            m_prevTabAddOns = std::exchange(m_currentTabAddOns, AddOnsOf(tab));
            if (m_prevTabAddOns) m_prevTabAddOns->RenderAs_Normal();
            m_currentTabAddOns->RenderAs_Highlighted();
        }
    } else {
        // With touch or mouse the selected tab is marked by size and colour. All four are visited,
        // so that the former one goes back to normal.
        for (const TabPart& part : parts) SelectTabButton(part.addOns, part.tab == tab);
    }

    if (tab == EIAPTab::Ads) SetupVideoArea();
    ReportTabView(tab);
    RefreshAdsFreeArea();
    if (packTab) TarvoAnalytics::ReportUpsellAction(EUpsellAction::PopupShown);
    // These lines overrule the visibility that the loop above worked out, so they must stay after
    // it. The advert-free tab button is hidden at every setup, whatever adsFreeShown says.
    ShowChanged(m_tabNoAdsButtonAddon->GetGameObject(), false);
    if (QRV::ChannelFeatureManager::isActive(QRV::ChannelFeature::noAd)) {
        ShowChanged(m_tabVideoAdsButtonAddon->GetGameObject(), false);
    }
}

void Popup_IAP_Store::SelectTabButton(const Handle<ButtonAddOns>& addOns, bool selected) {
    addOns->GetTransform()->SetLocalScale(
        Vector3(selected ? kSelectedTabScale : 1, selected ? kSelectedTabScale : 1, 1));
    // The colour effect is optional, and a button without it shows its selection by scale alone.
    if (const auto effect = addOns->GetComponent<UIColorFX>()) {
        effect->SetSaturation(selected ? kSelectedTabSaturation : 0);
        effect->SetBrightness(selected ? kSelectedTabBrightness : 0);
    }
}

void Popup_IAP_Store::SetupVideoArea() {
    VideoAdsManager& ads = *VideoAdsManager::Instance();
    m_coinsAdsButtonView->Setup(ads.GetAdsLeftForCoins(), ads.GetSecondsLeftForNextAdforCoins());
    m_gemsAdsButtonView->Setup(ads.GetAdsLeftForGems(), ads.GetSecondsLeftForNextAdforGems());
    m_VideoCoinsText->SetText(std::to_string(ads.GetCoinRewardX(AdLocationName::v4vcCoins)));
    m_VideoGemsText->SetText(std::to_string(ads.GetGemRewardX(AdLocationName::v4vcGems)));
}

// Reports the contents of a tab the first time it is shown. The exchange reads the old flag and
// sets it in one step, so going back to a tab of the same popup reports nothing more.
void Popup_IAP_Store::ReportTabView(EIAPTab tab) {
    switch (tab) {
        case EIAPTab::Ads:
            if (!std::exchange(mVideoAdsTabShown, true))
                ReportProduct(EIAPStoreAction::View, EIAPStoreKey::VideoAds_Reward);
            break;
        case EIAPTab::AdsFree:
            if (!std::exchange(mAdsFreeTabShown, true)) {
                // The key depends on the player's state at the first view. Buying the pack
                // afterwards does not add a second view.
                ReportProduct(EIAPStoreAction::View, PlayerIsAdsFree() ? EIAPStoreKey::AdsFreeOffer_Claim
                                                                       : EIAPStoreKey::AdsFreeOffer_Purchase);
            }
            break;
        case EIAPTab::Gems:
            if (!std::exchange(mGemsTabShown, true)) {
                for (const std::string& id : ShopViews::ProductIds(true))
                    ReportProduct(EIAPStoreAction::View, EIAPStoreKey::Gems, id);
            }
            break;
        case EIAPTab::Coins:
            if (!std::exchange(mCoinsTabShown, true)) {
                for (const std::string& id : ShopViews::ProductIds(false))
                    ReportProduct(EIAPStoreAction::View, EIAPStoreKey::Coins, id);
            }
            break;
        default: break;
    }
}

// The click guard sits here and not in ShowTab, because FollowFocusedTab calls ShowTab directly
// for a mere change of focus.
void Popup_IAP_Store::SwitchTab(EIAPTab tab) {
    if (!Rozu::ShouldIgnoreButtonClick()) ShowTab(tab);
}

// The pack tabs keep a one-tab store to its one tab; the others are not offered in it.
void Popup_IAP_Store::ShowTab(EIAPTab tab) {
    const bool packTab = tab == EIAPTab::Coins || tab == EIAPTab::Gems;
    if (!packTab && m_showOneTabOnly) return;
    // The origin with which the store was first opened is passed on, so a switch of tab does not
    // overwrite it. The entry report below names the tab button instead.
    Setup(tab, packTab && m_showOneTabOnly, TarvoAnalytics::mIAPStoreOrigin);
    TarvoAnalytics::ReportIAPStoreEntry(TarvoAnalytics::EIAPStoreOrigin::StoreTabButton, EnumName(tab));
}

void Popup_IAP_Store::OnButton_TabCoins() { SwitchTab(EIAPTab::Coins); }

void Popup_IAP_Store::OnButton_TabGems() { SwitchTab(EIAPTab::Gems); }

void Popup_IAP_Store::OnButton_TabVideoAds() { SwitchTab(EIAPTab::Ads); }

void Popup_IAP_Store::OnButton_TabNoAds() { SwitchTab(EIAPTab::AdsFree); }

void Popup_IAP_Store::OnButton_IAPClicked(const Handle<UIIAPInfoView>& card, Action<> callback) {
    if (Rozu::ShouldIgnoreButtonClick()) {
        tovi_test::SendLog(tovi_test::MsgLevel::Error, "Popup_IAP_Store", "OnButton_IAPClicked", "ignored click");
        return;
    }
    const auto product = card->m_iapProduct;
    const bool gemsPack = static_cast<bool>(product.As<GemsLocalStoreProduct>());
    const EIAPStoreKey key = gemsPack ? EIAPStoreKey::Gems : EIAPStoreKey::Coins;
    const std::string id = product->ProductIdentifier();
    // The purchase is answered later, so the identifier and the start point of the currency
    // animation are taken from the card now and captured by value.
    const Vector3 from = card->m_currencyIcon->GetTransform()->Position();
    TarvoAnalytics::ReportUpsellAction(EUpsellAction::PurchaseStart);
    BuyingProgress::Instance()->BuyIAP(
        product, TarvoAnalytics::EIAPOrigin::IAP_ShopPopup,
        {this, [this, product, gemsPack, key, id, from, callback](BuyingProgress::Result result) {
             using Result = BuyingProgress::Result;
             // A pending purchase is neither a success nor a failure: it is logged, but no result
             // is reported and the caller's callback is not run.
             if (result == Result::PendingPurchase) return ZQ::Iap.Error("Store purchase pending: " + id);
             if (result != Result::Purchased) {
                 ZQ::Iap.Error("Store purchase not made: " + id);
                 return ReportProduct(EIAPStoreAction::PurchaseFailed, key, id);
             }
             ZQ::Iap.Log("Store purchase made: " + id);
             const SharkStats& wallet = *SharkStats::OfRoot();
             int amount = 0;
             if (const auto pack = product.As<CurrencyLocalStoreProduct>()) {
                 amount = pack->GetUIShowNum();
                 // The amount is read and then cleared, so the same gain is not animated again
                 // after a later purchase.
                 pack->SetUIShowNum(0);
             }
             const ECurrencyType currency = gemsPack ? ECurrencyType::Gems : ECurrencyType::Coins;
             const int balance = gemsPack ? wallet.PremiumCurrency : wallet.Currency;
             const Handle<CurrencyManager> bar = CurrencyManager::Instance();
             // A one-tab store closes on success and the bar jumps to the new balance. The full
             // store stays open and, if an amount is known, animates it or runs the waiting gem
             // handler.
             if (m_showOneTabOnly) {
                 CloseNow(ECloseAction::AcceptButton);
                 bar->SetCurrency(balance, currency);
             } else if (amount > 0) {
                 if (OnGemsPurchased) {
                     bar->SetCurrency(wallet.PremiumCurrency, ECurrencyType::Gems);
                     // The handler is cleared before it is called, so it runs for one purchase
                     // only, even if it leads to another.
                     std::exchange(OnGemsPurchased, nullptr)();
                 } else {
                     bar->PlayCurrencies(from, amount, currency);
                 }
             }
             ReportProduct(EIAPStoreAction::PurchaseSuccess, key, id);
             TarvoAnalytics::ReportUpsellAction(EUpsellAction::PurchaseCompleted);
             if (callback) callback();
         }});
    // Reported for every accepted press, whatever the outcome of the purchase turns out to be.
    ReportProduct(EIAPStoreAction::Click, key, id);
}

void Popup_IAP_Store::OnButton_WatchVideoCoinsClicked() { WatchVideo(false); }

void Popup_IAP_Store::OnButton_WatchVideoGemsClicked() { WatchVideo(true); }

void Popup_IAP_Store::WatchVideo(bool gems) {
    VideoAdsManager& ads = *VideoAdsManager::Instance();
    if (Rozu::ShouldIgnoreButtonClick()) return;
    // The daily or other allowance counts only while the limit is enabled, and separately for
    // coins and gems. With the limit off, a count of 0 does not stop the video.
    if (VideoAdsManager::m_adLimitEnabled && (gems ? ads.GetAdsLeftForGems() : ads.GetAdsLeftForCoins()) <= 0) return;
    SetPopupSpinner(true);
    const AdLocationName location = gems ? AdLocationName::v4vcGems : AdLocationName::v4vcCoins;
    ads.ShowAd(location, {this, [this, gems](const AdResult& result) {
                              // The spinner goes first, before the result is examined, so that no
                              // outcome leaves it turning.
                              SetPopupSpinner(false);
                              if (result.Type == AdResultType::Failure)
                                  return PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed();
                              // A result that is neither failure nor success, such as a video left
                              // early, pays nothing and shows no message.
                              if (result.Type != AdResultType::Success) return;
                              ShopViews::PayVideoReward(gems, gems ? m_gemsVideoButton : m_coinsVideoButton,
                                                        gems ? m_gemsAdsButtonView : m_coinsAdsButtonView);
                          }});
    ReportProduct(EIAPStoreAction::Click, EIAPStoreKey::VideoAds_Reward);
}

// Brings the advert-free area in line with the manager. Setup, the manager's refresh event, a
// purchase and a change seen by the clock lead here, so it sets both sides of each choice and can
// be repeated freely.
void Popup_IAP_Store::RefreshAdsFreeArea() {
    AdsFreeOfferPackManager& adsFree = *AdsFreeOfferPackManager::Instance();
    const bool adsOff = PlayerIsAdsFree();
    // The buying parts and the claiming parts exclude each other: ticks and the claim button
    // appear once adverts are off, and the plus and the buy button disappear.
    ShowChanged(m_areaNoAdsButtonBuy, !adsOff);
    ShowChanged(m_areaNoAdsLeftSide, !adsOff);
    ShowChanged(m_areaNoAdsButtonClaim, adsOff);
    for (const Handle<GameObject>& tick : m_ticks) ShowChanged(tick, adsOff);
    ShowChanged(m_plus, !adsOff);
    // An unknown price empties the label, so an old one does not remain.
    m_adsFreeButtonPrice->SetText(adsFree.GetPrice().value_or(""));
    if (adsFree.IsRewardClaimable()) {
        ShowChanged(m_clockLabel->GetGameObject(), false);
        m_claimText->SetText(Localization::instance()->Get("TID_SHOP_DAILY_REWARD_CLAIM"));
        m_claimAdsFreeButton->RenderAs_Normal();
        if (m_claimButtonAnimator) m_claimButtonAnimator->SetTrigger("PlayAnim");
    } else {
        ShowChanged(m_clockLabel->GetGameObject(), true);
        m_claimAdsFreeButton->RenderAs_Disabled();
        // Clearing the remembered timer makes UpdateAdsFreeClock write its texts anew at the next
        // differing value. If the timer stands at 12, then 12 differs from 0 and the label is
        // rewritten.
        m_adsFreeTimer = 0;
        if (m_claimButtonAnimator) m_claimButtonAnimator->SetTrigger("StopAnim");
    }
    // Any reward type other than coins is shown as gems.
    const bool coins = adsFree.GetRewardType() == AdsFreeOfferPackManager::TYPE_COINS;
    ShowChanged(m_coinsReward, coins);
    ShowChanged(m_coinsIcon, coins);
    ShowChanged(m_gemsReward, !coins);
    ShowChanged(m_gemsIcon, !coins);
}

void Popup_IAP_Store::OnButton_AdsFreeOfferBuy() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    ShopViews::BuyAdsFreePack(this, {this, [this] {
                                         // Follows the rule in Setup that videos are not offered
                                         // once adverts are off, without waiting for the next
                                         // change of tab.
                                         ShowChanged(m_tabVideoAdsButtonAddon->GetGameObject(), false);
                                         RefreshAdsFreeArea();
                                     }});
}

void Popup_IAP_Store::OnButton_ClaimReward() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    AdsFreeOfferPackManager& adsFree = *AdsFreeOfferPackManager::Instance();
    if (!adsFree.IsRewardClaimable()) return;
    int amount = 0;
    // ClaimReward writes the size of the reward into amount, and its return value tells coins from
    // gems.
    const bool coins = adsFree.ClaimReward(amount);
    m_claimAdsFreeButton->RenderAs_Disabled();
    m_adsFreeTimer = 0;
    // Saved right after the claim and before the animation, so the reward does not depend on the
    // animation being seen to its end.
    Rozu::SaveGame();
    CurrencyManager::Instance()->PlayCurrencies(m_claimAdsFreeButton->GetTransform()->Position(), amount,
                                                coins ? ECurrencyType::Coins : ECurrencyType::Gems);
    if (m_claimButtonAnimator) m_claimButtonAnimator->SetTrigger("StopAnim");
    ReportProduct(EIAPStoreAction::Click, EIAPStoreKey::AdsFreeOffer_Claim);
}

void Popup_IAP_Store::OnButton_InfoAdsFree() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_AdsFreeOffer>(EPopupType::AdsFreeOffer);
    // The last argument hides the buy button, which makes this popup information only. It is set
    // up before it is shown.
    popup->Setup(AdsFreeOfferPackManager::Instance()->mIAP, TarvoAnalytics::EIAPOrigin::IAP_ShopPopup, false);
    popup->ShowPopup();
}

void Popup_IAP_Store::OnButton_ArrowLeft() {
    if (m_itemIndex == 0) return;
    --m_itemIndex;
    MoveRowToItem();
}

void Popup_IAP_Store::OnButton_ArrowRight() {
    // A position of 1 is the end of the row. Stopping there keeps the index from rising past the
    // last reachable card, which would leave the left arrow without effect for some presses.
    if (!m_currentScrollRect || m_currentScrollRect->HorizontalNormalizedPosition() >= 1) return;
    ++m_itemIndex;
    MoveRowToItem();
}

void Popup_IAP_Store::MoveRowToItem() {
    if (!m_currentScrollRect || !m_currenTween) return;
    const Vector2 position = m_currentScrollRect->content->AnchoredPosition();
    // The content moves left as the index grows, hence the minus sign. With cards 300 wide, index
    // 2 gives x = -600, and the height stays as it is.
    const Vector3 to{-m_pillWidth * static_cast<float>(m_itemIndex), position.y, 0};
    m_currenTween->Begin(Vector3(position, 0), to, m_currenTween->m_tweenDuration, m_currenTween->m_tweentype,
                         m_currenTween->m_tweenEffect);
}

void Popup_IAP_Store::OnScrollChange(Vector2 /*position*/) {
    if (!m_currentScrollRect || m_pillWidth <= 0) return;
    // Keeps the index in step when the player drags the row. The division is cut down to a whole
    // card: at x = -450 with cards 300 wide, 1.5 becomes 1, and the right arrow then goes to card
    // 2. The check above also prevents a division by zero.
    m_itemIndex = static_cast<int>(std::abs(m_currentScrollRect->content->AnchoredPosition().x) / m_pillWidth);
}

void Popup_IAP_Store::Update() {
    UIPopup::Update();
    // The base update may have ended the popup, so nothing below may touch its widgets after that.
    if (IsDestroyed() || m_state == EState::Over) return;
    if (m_currentTab == EIAPTab::AdsFree && PlayerIsAdsFree()) UpdateAdsFreeClock();
    if ((m_currentTab == EIAPTab::Coins || m_currentTab == EIAPTab::Gems) && m_currentScrollRect) {
        const float position = m_currentScrollRect->HorizontalNormalizedPosition();
        // The left arrow needs a small distance from the start, so a row resting at 0.005 does not
        // show it, while one at 0.02 does.
        ShowChanged(m_arrowLeft, position > kRowStartEdge);
        ShowChanged(m_arrowRight, position < 1);
    }
    if (UsesPadOrKeys()) FollowFocusedTab();
}

void Popup_IAP_Store::UpdateAdsFreeClock() {
    AdsFreeOfferPackManager& adsFree = *AdsFreeOfferPackManager::Instance();
    const bool claimable = adsFree.IsRewardClaimable();
    // The area is rebuilt only when the reward becomes claimable or stops being so. Without this
    // test its animation triggers would fire every frame.
    if (claimable != wasLastRewardClaimable) {
        wasLastRewardClaimable = claimable;
        RefreshAdsFreeArea();
    }
    if (claimable) return;
    const int timer = adsFree.GetClaimTimer();
    // The texts are formatted only when the timer has changed, not on every frame.
    if (timer == m_adsFreeTimer) return;
    m_clockLabel->SetText(Localization::instance()->Get("TID_BUTTON_REWARDS_REMAINING", adsFree.GetClaimableTime()));
    m_claimText->SetText(adsFree.GetClaimableTime());
    m_adsFreeTimer = timer;
    ShowChanged(m_clockLabel->GetGameObject(), true);
}

void Popup_IAP_Store::FollowFocusedTab() {
    const Handle<EventSystem> events = EventSystem::Current();
    const Handle<GameObject> focused = events ? events->Selected() : nullptr;
    const Handle<Button> button = focused ? focused->GetComponent<Button>() : nullptr;
    // The button last handled is remembered, so a focus that stays on one tab does not run Setup
    // again every frame.
    if (!button || button == m_currentTabBtn) return;
    // The focus resting on a tab is no click: it neither waits for the click guard nor arms it, so neither a tab
    // passed over quickly nor a buy button pressed right after moving off the tabs is dropped.
    const std::array<std::pair<Handle<Button>, EIAPTab>, 4> tabs{{{m_tabCoins, EIAPTab::Coins},
                                                                  {m_tabGems, EIAPTab::Gems},
                                                                  {m_tabVideos, EIAPTab::Ads},
                                                                  {m_tabNoAds, EIAPTab::AdsFree}}};
    const auto found = std::ranges::find(tabs, button, &std::pair<Handle<Button>, EIAPTab>::first);
    // Focus on a card or another button changes nothing, and the remembered tab stays the same.
    if (found == tabs.end()) return;
    ShowTab(found->second);
    // Set even if ShowTab refused the tab in a one-tab store. Otherwise the refused tab would be
    // tried again on each frame.
    m_currentTabBtn = button;
}

// Links the cards of a row for pad and keyboard: up leads to the tab button, left and right to the
// neighbours. Of three cards, the first has no left neighbour and the last no right one, so the
// focus does not wrap round.
void Popup_IAP_Store::SetUpArrowNavigate(const Handle<Transform>& container, const Handle<Button>& tabButton) {
    std::vector<Handle<Button>> cards;
    for (const auto& card : container->GetComponentsInChildren<UIIAPInfoView>()) {
        if (const auto button = card->GetComponentInChildren<Button>()) cards.push_back(button);
    }
    for (size_t index = 0; index < cards.size(); ++index) {
        // The existing navigation is copied and written back whole, so directions not set here,
        // such as down, keep their values.
        Navigation navigation = cards[index]->navigation;
        navigation.mode = NavigationMode::Explicit;
        navigation.up = tabButton;
        navigation.left = index > 0 ? cards[index - 1] : nullptr;
        navigation.right = index + 1 < cards.size() ? cards[index + 1] : nullptr;
        cards[index]->navigation = navigation;
    }
}

void Popup_IAP_Store::LateUpdate() { m_metric.Sample(); }

// Reports the last tab against the closing screen, since no further Setup call will do it. Setup
// covers the changes between tabs in the same way.
void Popup_IAP_Store::SendCloseMetric() { m_metric.Report(EnumName(m_currentTab), kCloseScreen); }
