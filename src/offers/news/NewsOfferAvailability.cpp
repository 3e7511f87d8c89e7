/*
 * Fetches the news offers, decides which of them the player may see, opens their popup and keeps
 * their view records. RequestOffers asks MorvaneNewsManager for the entries, and a coroutine
 * parses them once the store has its remote information, then drops the stored data of offers that
 * are gone. mRequestInProgress stays set for that whole path, so a second request in the meantime
 * returns at once. The listing, the popup and the state updates all judge an offer through
 * GetAvailabilityState, which can call on the segment tests in MeetsSegments. View counts and
 * times live both in the offer and in Preferences, under keys that begin with the sku.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/config/NestedDictionary.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/CoroutineUtils.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "offers/news/MorvaneNewsManager.h"
#include "offers/news/NewsEntryRules.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/NewsOfferRules.h"
#include "services/device/PlatformUtils.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/popups/Popup_NewsOffer.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/PopupManager.h"

namespace {

// The gap between two looks at the store, not a limit: the coroutine goes on waiting for as long
// as the store has no remote information.
constexpr float kStoreWait = 1;  // seconds

// Narrowed to 32 bits because timeLastShown is stored with Preferences::SetInt.
int32_t UtcNowSeconds() { return static_cast<int32_t>(DateTime::UtcNow().ToUnixSeconds()); }

bool IsConsole() { return PlatformUtils::Instance().IsConsole; }

std::string WithoutSpacesLower(std::string_view text) { return Text::ToLower(Text::Replace(text, " ", "")); }

/// The shop item that a segment names, ignoring case and spaces; none for a name that is no item.
Ref<ShopItem> ShopItemNamed(std::string_view name) {
    const std::string wanted = WithoutSpacesLower(name);
    for (const Ref<ShopItem>& item : Rozu::_Instance->_ShopManager->m_shopItems) {
        if (WithoutSpacesLower(item->id) == wanted) return item;
    }
    return nullptr;
}

// A name that matches no shop item passes whichever way `bought` is set, so an unknown item cannot
// block an offer. An empty list passes too.
bool ItemsBoughtAre(const std::vector<std::string>& names, bool bought) {
    return std::ranges::all_of(names, [bought](const std::string& name) {
        const Ref<ShopItem> item = ShopItemNamed(name);
        return !item || item->IsPurchased() == bought;
    });
}

/// Whether every shark named holds the test; a name that is no shark fails it.
bool AllSharks(const std::vector<std::string>& names, bool (*test)(const SharkRecord&)) {
    return std::ranges::all_of(names, [test](const std::string& name) {
        const auto type = TryParseEnum<SharkType>(name);
        if (!type || *type == SharkType::none) return false;
        return test(*Rozu::_Instance->_SharkStats->GetStats(*type));
    });
}

// Both ends belong to the range, and a missing range accepts any value. With 100 to 500, the
// balances 100 and 500 pass and 501 does not.
bool InRange(const std::optional<std::pair<int32_t, int32_t>>& range, int value) {
    return !range || (range->first <= value && value <= range->second);
}

}  // namespace

void NewsOfferManager::Initialize() {
    if (IsConsole() || GameProgress::BizLogic::m_userInCleanGroup) return;
    RequestOffers();
}

void NewsOfferManager::RequestOffers() {
    if (IsConsole() || mRequestInProgress) return;
    mRequestInProgress = true;
    // Stored before the network test, so an attempt made offline also starts the delay of
    // OnResultsScreenShown anew.
    m_lastGameLoopChecked = TarvoAnalytics::m_GameLoopCount;
    if (!Tarvo::TarvoUtilities::InternetReachable()) {
        mRequestInProgress = false;
        return;
    }
    MorvaneNewsManager::Instance()->RequestNewsOffers(
        {this, [this](std::optional<std::vector<NestedDictionary>> entries) {
             // No answer and an empty answer end the request in the same way: the current offers
             // and their stored view data stay as they are.
             if (!entries || entries->empty()) {
                 mRequestInProgress = false;
                 return;
             }
             CoroutineUtils::StartCoroutine("NewsOfferManager.ReadWhenStoreIsReady",
                                            ReadWhenStoreIsReady(std::move(*entries)));
         }});
}

// Takes the entries by value because the coroutine outlives the callback that starts it; a
// reference would dangle after the first wait.
Routine NewsOfferManager::ReadWhenStoreIsReady(std::vector<NestedDictionary> entries) {
    while (!Tarvo::InAppPurchase::Instance()->IsRemoteInfoLoaded()) co_await Seconds(kStoreWait);
    for (const NestedDictionary& entry : entries) ParseJson(entry);
    // Must follow the parsing: it deletes the view data of each stored sku that is not in
    // m_currentOffers by then.
    ClearUpOldData();
    mRequestInProgress = false;
}

// Asks again only after enough game loops. With a last check at loop 10 and a delay of 3, loop 12
// returns and loop 13 requests.
void NewsOfferManager::OnResultsScreenShown() {
    const int runs = TarvoAnalytics::m_GameLoopCount;
    if (runs - m_lastGameLoopChecked < m_numGameLoopsToDelayCheck) return;
    // RequestOffers stores the same count, but not when it returns early because a request is
    // still running, so it is stored here as well.
    m_lastGameLoopChecked = runs;
    RequestOffers();
}

// Saving and the segment tests are handed over as callbacks, so NewsOfferRules::Availability
// decides whether and when either of them runs.
NewsOfferManager::AvailabilityState NewsOfferManager::GetAvailabilityState(NewsOffer& offer, bool dontDebugLog) {
    return NewsOfferRules::Availability(
        offer, offersAlreadyPurchased, [this] { SaveListOfOffers(); },
        [&] { return GetHasMetCriteriaToShow(offer, dontDebugLog); });
}

bool NewsOfferManager::GetHasMetCriteriaToShow(const NewsOffer& offer, bool /*dontDebugLog*/) const {
    return MeetsSegments(offer, true);
}

// Every condition must hold. Numeric fields are lower bounds, maxSharkTier included, and the two
// balances are tested against ranges. With withOfferPurchases false, minPromoIAP is left out of
// the test.
bool NewsOfferManager::MeetsSegments(const NewsOffer& offer, bool withOfferPurchases) {
    using namespace TarvoAnalytics;
    const SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    const bool noveltyOk = offer.sharkOfferedForIAP == SharkType::none ||
                           !SharkStats::IsNoveltyShark(offer.sharkOfferedForIAP) ||
                           GameProgress::IsLaboratoyAvailable();
    // Below 1 the condition is off. Otherwise the player needs at least one purchase: with 7 days
    // asked for, somebody who never bought fails, and so does somebody whose last purchase was 6
    // days ago.
    const bool sincePurchaseOk =
        offer.daysSinceLastIAP < 1 ||
        (m_TotalPurchaseCount != 0 && GetDaysSince(GameProgress::BizLogic::m_lastIAPDone) >= offer.daysSinceLastIAP);
    return NewsEntryRules::MeetsPayingUser(offer.payingUser, m_TotalPurchaseCount) && noveltyOk &&
           m_TimeSpentInGame >= offer.appTime && m_TotalDollarsPurchased >= offer.totalSpend &&
           GetMaxSharkProgression() >= offer.maxSharkTier && ItemsBoughtAre(offer.itemsOwned, true) &&
           ItemsBoughtAre(offer.itemsNotOwned, false) &&
           AllSharks(offer.sharksOwned,
                     [](const SharkRecord& s) { return !s.m_progress.buyLocked && !s.m_progress.playLocked; }) &&
           AllSharks(offer.sharksNotOwned, [](const SharkRecord& s) { return s.m_progress.playLocked; }) &&
           AllSharks(offer.sharksUnlocked, [](const SharkRecord& s) { return !s.m_progress.buyLocked; }) &&
           AllSharks(offer.sharksLocked, [](const SharkRecord& s) { return s.m_progress.buyLocked; }) &&
           m_SessionNum >= offer.minSessionNumber &&
           (offer.daysSinceInstall <= 0 ||
            GetDaysSince(GameProgress::BizLogic::m_firstGame) >= offer.daysSinceInstall) &&
           m_GameLoopCount >= offer.minGameLoops && InRange(offer.coinsBalanceRange, sharks.Currency) &&
           InRange(offer.gemsBalanceRange, sharks.PremiumCurrency) && sincePurchaseOk &&
           m_TotalPurchaseCount >= offer.minIAP &&
           (!withOfferPurchases || m_TotalOfferPurchaseCount >= offer.minPromoIAP);
}

std::vector<Ref<NewsOffer>> NewsOfferManager::GetAllNewsOffers(bool dontDebugLog) {
    if (IsConsole()) return {};
    return NewsOfferRules::Listing<NewsOffer>(
        m_currentOffers, [&](NewsOffer& offer) { return GetAvailabilityState(offer, dontDebugLog); },
        mAnaltyics_firstOffersId, mAnaltyics_allOffersIds);
}

Ref<NewsOffer> NewsOfferManager::GetOfferToShow(bool dontDebugLog) {
    if (IsConsole()) return nullptr;
    return NewsOfferRules::Highest(GetAllNewsOffers(dontDebugLog));
}

bool NewsOfferManager::TryDisplayPopup(Zones zone, TarvoAnalytics::EOfferOrigin origin, bool dontDebugLog,
                                       Action<> callback) {
    if (IsConsole()) return false;
    const std::vector<Ref<NewsOffer>> offers = GetAllNewsOffers(dontDebugLog);
    if (offers.empty()) return false;
    int focus = 0;
    // Zones::any opens on the first offer of the list without looking at zone or frequency. A
    // given zone takes the first offer that belongs to it and is due again.
    if (zone != Zones::any) {
        const int32_t now = UtcNowSeconds();
        const auto chosen = std::ranges::find_if(offers, [&](const Ref<NewsOffer>& offer) {
            // A timeLastShown of 0 means not shown yet and passes at once. With a frequency of
            // 3600 and a last view at 1000, the offer is due from 4600 on.
            return offer->zone == EnumName(zone) &&
                   (offer->timeLastShown == 0 || now - offer->timeLastShown >= offer->frequency);
        });
        if (chosen == offers.end()) return false;
        focus = static_cast<int>(chosen - offers.begin());
    }
    const Handle<Popup_NewsOffer> popup = PopupManager::Instance()->GetPopup<Popup_NewsOffer>(EPopupType::NewsOffer);
    if (!popup) return false;
    // The popup gets the whole list, and `focus` is an index into it, so the list must not be
    // reordered or filtered between the search and this call.
    popup->Setup(offers, focus, origin);
    // The callback runs only after a popup has closed; on every path that returns false it is not
    // called.
    popup->ShowPopup({this, [this, callback](ECloseAction) { OnPopupClosed(callback); }});
    return true;
}

// The purchase flow leaves a bought shark or skin in mSharkbought and SkinBought; the menu moves
// to it here, after the caller's own callback.
void NewsOfferManager::OnPopupClosed(Action<> callback) {
    if (callback) callback();
    CheckSharkOrSkinPurchased();
}

void NewsOfferManager::SetOfferHasBeenShown(std::string_view sku) {
    const auto found = m_currentOffers.find(sku);
    if (found == m_currentOffers.end()) return Log::Error(Concat("Trying change data on an invalid offer ", sku));
    NewsOffer& offer = *found->second;
    ++offer.numberOfViews;
    offer.timeLastShown = UtcNowSeconds();
    // Count and time are updated first, so the availability rule is given the offer as it stands
    // after this view.
    offer.availableState = GetAvailabilityState(offer, true);
    Preferences::SetInt(Concat(offer.sku, m_numViewsPrefKey), offer.numberOfViews);
    Preferences::SetInt(Concat(offer.sku, m_timeSinceShownPrefKey), offer.timeLastShown);
}

void NewsOfferManager::UpdateAllOfferStates() {
    // The availability rule may call SaveListOfOffers during this loop. That is possible because
    // the save only reads m_currentOffers; erasing an offer there would break the iteration.
    for (const auto& [sku, offer] : m_currentOffers) offer->availableState = GetAvailabilityState(*offer, true);
}

// Writes the skus as one comma-separated text, which ClearUpOldData splits again, so a sku must
// not contain a comma.
void NewsOfferManager::SaveListOfOffers() {
    std::vector<std::string> keys;
    for (const auto& [sku, offer] : m_currentOffers) keys.push_back(sku);
    Preferences::SetString(m_activeOfferListPrefKey, Text::Join(",", keys));
}

void NewsOfferManager::ClearUpOldData() {
    for (const std::string& sku : Text::Split(Preferences::GetString(m_activeOfferListPrefKey), ',')) {
        if (m_currentOffers.contains(sku)) continue;
        Preferences::DeleteKey(Concat(sku, m_numViewsPrefKey));
        Preferences::DeleteKey(Concat(sku, m_timeSinceShownPrefKey));
    }
    // The old list is overwritten only after the loop has read it; saved earlier, it would no
    // longer name the offers whose keys have to go.
    SaveListOfOffers();
}

int NewsOfferManager::GetMinimumTimeLeftOfAllOffers() {
    return NewsOfferRules::MinimumTimeLeft(GetAllNewsOffers(true));
}
