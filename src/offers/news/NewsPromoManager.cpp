/*
 * Keeps the news promotions: reads them from JSON once the store products are known, tracks their
 * state, shows their popup and records views and purchases. Promotions live in m_currentPromos
 * under their key, while view counts, last display times and the list of known keys live in the
 * preferences, so all of these have to change together. The state rules come from NewsOfferRules
 * and the field reading from NewsOfferFields. Queries go through GetAllNewsPromos, which refreshes
 * the states before it answers. Pending purchases are handed to NewsOfferManager.
 */
#include "offers/news/NewsPromoManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/config/ABTestEntry.h"
#include "app/config/NestedDictionary.h"
#include "app/logging/TarvoLogger.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "offers/news/NewsEntryRules.h"
#include "offers/news/NewsOfferFields.h"
#include "offers/news/NewsOfferRules.h"
#include "services/device/PlatformUtils.h"
#include "shop/catalog/ShopItem.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_NewsOffer.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr float kStoreWait = 1;  // seconds

bool IsConsole() { return PlatformUtils::Instance().IsConsole; }

// Display times are kept in UTC, unlike the start and end dates, which are compared with the local
// clock; the two must not be mixed.
int32_t UtcNowSeconds() { return static_cast<int32_t>(DateTime::UtcNow().ToUnixSeconds()); }

void LogError(std::string_view text) { Tarvo::TarvoLogger::LogError(Concat(NewsPromoManager::DEBUG_TAG, text)); }

}  // namespace

// promosAlreadyPurchased is shared with the manager, whose availability check searches it for the
// key. A key entered twice does no harm to that search.
void NewsPromoManager::PromoOfferProduct::AddToPurchased() const { promosAlreadyPurchased.push_back(m_promoKey); }

// Opens both locks, after which a shark pack for this shark no longer passes as on sale and packs
// for its evolved form can.
void NewsPromoManager::PromoOfferProduct::BuyShark(SharkType shark) const {
    SharkProgress& progress = SharkStats::OfRoot()->GetStats(shark)->m_progress;
    progress.buyLocked = progress.playLocked = false;
}

void NewsPromoManager::RequestPromoOffersTarvo() {
    if (IsConsole() || mRequestInProgress) return;
    mRequestInProgress = true;
    m_lastGameLoopChecked = TarvoAnalytics::m_GameLoopCount;
    if (!Tarvo::TarvoUtilities::InternetReachable()) mRequestInProgress = false;
}

// Reading has to wait for the store, because NewsOfferFields::Read rejects a promotion whose
// product has no remote information. The lists are taken by value so that they outlive the
// suspensions.
Routine NewsPromoManager::WaitUntilStoreProductsAreLoaded(std::vector<std::string> texts,
                                                          std::vector<DateTime> startDates,
                                                          std::vector<DateTime> endDates) {
    while (!Tarvo::InAppPurchase::Instance()->IsRemoteInfoLoaded()) co_await Seconds(kStoreWait);
    // The three lists run in parallel; the shortest one sets how many texts are read.
    for (size_t index = 0; index < texts.size() && index < startDates.size() && index < endDates.size(); ++index) {
        ParseJson(texts[index], startDates[index], endDates[index]);
    }
    // Must come after the parsing: keys not in m_currentPromos count as stale, so running it
    // earlier would delete the view counts of promotions about to be read.
    ClearUpOldData();
    mRequestInProgress = false;
}

// Each list in the document is read as promotions whatever its name is; the name only appears in
// the log when the member is no list.
void NewsPromoManager::ParseJson(std::string_view text, const DateTime& startDate, const DateTime& endDate) {
    const Value document = Json::Parse(text);
    for (const auto& [name, member] : document.AsMap()) {
        if (!member.IsList()) {
            Debug::Log(Concat("Json is incorrect cannot case to list object ", name));
            continue;
        }
        for (const Value& promo : member.AsList()) {
            // The try sits inside the loop, so one malformed promotion is logged and the next is
            // still read.
            try {
                ReadPromo(NestedDictionary(promo.Clone()), startDate, endDate);
            } catch (const std::exception& error) {
                LogError(Concat("Something is wrong with the json couldn't parse it: ", error.what()));
            }
        }
    }
}

// Follows the same steps as NewsOfferManager::ReadOffer, with stricter field rules and the dates
// handed in by the caller.
void NewsPromoManager::ReadPromo(const NestedDictionary& promo, const DateTime& startDate, const DateTime& endDate) {
    if (promo.ContainsKey("AB-Test")) ABTestEntry::ApplyABTest(promo, "", "AB-Test", std::nullopt, "NewsPromo");
    const std::string key = promo.GetString("PromotionKey");
    // The first promotion under a key wins, and one for a newer JSON version than m_jsonVersion is
    // skipped.
    if (key.empty() || m_currentPromos.contains(key) || promo.GetInt("JSONVersion") > m_jsonVersion) return;
    if (!NewsEntryRules::PassesReadingRules(promo, ZQ::NewsOffer, false)) return;

    const Ref<NewsPromo> record = New<NewsPromo>();
    record->promoKey = key;
    record->startDateTime = startDate;
    record->endDateTime = endDate;
    // Promotions accept no bool for the paying user and must name a display zone. The pointer
    // leads into the record, which outlives the call to Read.
    const NewsOfferFields::Flavour flavour{
        .payingUserMayBeBool = false,
        .displayAndRewardsRequired = true,
        .onUnknownReward =
            [](const std::string& promoKey, const std::string& itemKey) {
                LogError(Concat(promoKey, " DISCARTED: reward SKU: '", itemKey, "' is unknown!"));
            },
        .specialSharksAvailable = &record->specialSharksAvailableRequired};
    if (!NewsOfferFields::Read(promo, *record, flavour)) return;
    // Needs the dates, view count and segments that Read has just filled in.
    record->availableState = GetAvailabilityState(*record, true);
    m_currentPromos.emplace(key, record);
    if (record->availableState == AvailabilityState::Active) {
        TarvoAnalytics::ReportLiveOpsCalendar(TarvoAnalytics::ELiveOpsEventType::NewsPromotion, key);
    }
}

void NewsPromoManager::OnResultsScreenShown() {
    const int runs = TarvoAnalytics::m_GameLoopCount;
    if (runs - m_lastGameLoopChecked >= m_numGameLoopsToDelayCheck) m_lastGameLoopChecked = runs;
}

// Also rewrites the two analytics strings with the first key and with all active keys, a side
// effect shared by the callers below. On a console it returns early and leaves them as they were.
std::vector<Ref<NewsPromo>> NewsPromoManager::GetAllNewsPromos(bool dontDebugLog) {
    if (IsConsole()) return {};
    return NewsOfferRules::Listing<NewsPromo>(
        m_currentPromos, [&](NewsPromo& promo) { return GetAvailabilityState(promo, dontDebugLog); },
        mAnaltyics_firstPromosId, mAnaltyics_allPromosIds);
}

// The list is already sorted by priority, so this is its first entry, or null if the list is empty
// or its best priority is negative.
Ref<NewsPromo> NewsPromoManager::GetPromoToShow(bool dontDebugLog) {
    if (IsConsole()) return nullptr;
    return NewsOfferRules::Highest(GetAllNewsPromos(dontDebugLog));
}

// The result is 0 when no promotion is active, which includes consoles; otherwise it is at least
// 1.
int NewsPromoManager::GetMinimumTimeLeftOfAllPromos() {
    return NewsOfferRules::MinimumTimeLeft(GetAllNewsPromos(true));
}

// True means that the popup was opened. The popup gets no promotion passed to it; the loop only
// decides whether the zone has one due and counts the views.
bool NewsPromoManager::TryDisplayPopup(Zones zone, TarvoAnalytics::EOfferOrigin /*origin*/, bool dontDebugLog,
                                       Action<> callback) {
    if (IsConsole()) return false;
    const std::vector<Ref<NewsPromo>> promos = GetAllNewsPromos(dontDebugLog);
    if (promos.empty()) return false;
    // Zones::any skips the zone and frequency checks, and counts no view here.
    if (zone != Zones::any) {
        const int32_t now = UtcNowSeconds();
        bool counted = false;
        for (const Ref<NewsPromo>& promo : promos) {
            if (promo->zone != EnumName(zone)) continue;
            // Zero means never shown. With a frequency of 3600 seconds, a promotion shown 3000
            // seconds ago is passed over, while one shown 3600 seconds ago is due again.
            if (promo->timeLastShown != 0 && now - promo->timeLastShown < promo->frequency) continue;
            // Counts a view for each promotion due in this zone, not just for the one with the
            // highest priority.
            SetPromoHasBeenShown(promo->promoKey);
            counted = true;
        }
        if (!counted) return false;
    }
    const Handle<Popup_NewsPromotion> popup =
        PopupManager::Instance()->GetPopup<Popup_NewsPromotion>(EPopupType::NewsPromotion);
    if (!popup) return false;
    popup->ShowPopup({this, [this, callback](ECloseAction) {
                          // The caller's callback runs first; a shark or skin noted by then is
                          // dealt with right after it.
                          if (callback) callback();
                          CheckSharkOrSkinPurchased();
                      }});
    return true;
}

void NewsPromoManager::SetPromoHasBeenShown(std::string_view promoKey) {
    const auto found = m_currentPromos.find(promoKey);
    if (found == m_currentPromos.end()) return Log::Error(Concat("Trying change data on an invalid promo ", promoKey));
    NewsPromo& promo = *found->second;
    ++promo.numberOfViews;
    promo.timeLastShown = UtcNowSeconds();
    // Has to follow the increment: with maxViews 3, the third view makes 3 >= 3 and the promotion
    // expires at once.
    promo.availableState = GetAvailabilityState(promo, true);
    Preferences::SetInt(Concat(promo.promoKey, m_numViewsPrefKey), promo.numberOfViews);
    Preferences::SetInt(Concat(promo.promoKey, m_timeSinceShownPrefKey), promo.timeLastShown);
}

void NewsPromoManager::SetPromoToPurchased(std::string_view promoKey) {
    const auto found = m_currentPromos.find(promoKey);
    if (found == m_currentPromos.end()) return Log::Error(Concat("Trying change data on an invalid promo ", promoKey));
    // Listing does not work out a purchased state again, so the promotion stays out of later
    // lists.
    found->second->availableState = AvailabilityState::Purchased;
    // The key is added, and the game saved, only if it is not in the list yet.
    if (std::ranges::find(promosAlreadyPurchased, promoKey) == promosAlreadyPurchased.end()) {
        promosAlreadyPurchased.emplace_back(promoKey);
        Rozu::SaveGame();
    }
    Preferences::DeleteKey(Concat(promoKey, m_numViewsPrefKey));
    Preferences::DeleteKey(Concat(promoKey, m_timeSinceShownPrefKey));
    // The purchased promotion stays in m_currentPromos, so its key remains in the saved list.
    SaveListOfPromos();
}

void NewsPromoManager::CheckSharkOrSkinPurchased() {
    // A bought shark takes precedence over a bought skin. The skin is equipped before the jump to
    // the shark that it belongs to.
    if (mSharkbought == SharkType::none && SkinBought) {
        const SharkType shark = SkinBought->sharkExclusivityID;
        Rozu::_Instance->_InventoryManager->SetEquipped(shark, SkinBought->id, true);
        GoToShark(shark);
    } else if (mSharkbought != SharkType::none) {
        GoToShark(mSharkbought);
    }
    // Both are cleared so that closing the next popup does not repeat the jump.
    mSharkbought = SharkType::none;
    SkinBought = nullptr;
}

// May do more than answer: for a promotion past its end, the shared rule deletes its view history
// and calls SaveListOfPromos.
NewsPromoManager::AvailabilityState NewsPromoManager::GetAvailabilityState(NewsPromo& promo, bool dontDebugLog) {
    return NewsOfferRules::Availability(
        promo, promosAlreadyPurchased, [this] { SaveListOfPromos(); },
        [&] { return GetHasMetCriteriaToShow(promo, dontDebugLog); });
}

// An unmet criterion leaves the promotion pending, not expired, so it can become active later.
bool NewsPromoManager::GetHasMetCriteriaToShow(const NewsPromo& promo, bool /*dontDebugLog*/) const {
    if (!NewsOfferManager::MeetsSegments(promo, false)) return false;
    // True while too few sessions have been played and the laboratory is not available. With 5
    // sessions needed, a player at 3 without the laboratory passes the special shark condition
    // only by having unlocked a novelty shark.
    const bool beforeTheSecretArea =
        TarvoAnalytics::m_GameLoopCount < GameProgress::BizLogic::m_playedSessionsNeededToUnlockSecretArea &&
        !GameProgress::IsLaboratoyAvailable();
    return !promo.specialSharksAvailableRequired || !beforeTheSecretArea ||
           SharkStats::OfRoot()->HasUnlockedAnyNoveltyShark();
}

void NewsPromoManager::UpdateAllPromoStates() {
    // Unlike GetAllNewsPromos, this also works out purchased and expired states again; a purchased
    // promotion past its end turns to expired. SaveListOfPromos may run during the loop and must
    // therefore not change the map.
    for (const auto& [key, promo] : m_currentPromos) promo->availableState = GetAvailabilityState(*promo, true);
}

void NewsPromoManager::SaveListOfPromos() {
    std::vector<std::string> keys;
    for (const auto& [key, promo] : m_currentPromos) keys.push_back(key);
    // The comma separates the keys when ClearUpOldData splits the list, so a key must not contain
    // one.
    Preferences::SetString(m_activePromoListPrefKey, Text::Join(",", keys));
}

void NewsPromoManager::ClearUpOldData() {
    // The saved list is the only record of keys from earlier sessions; a key that is no longer
    // current loses its view count and display time.
    for (const std::string& key : Text::Split(Preferences::GetString(m_activePromoListPrefKey), ',')) {
        if (m_currentPromos.contains(key)) continue;
        Preferences::DeleteKey(Concat(key, m_numViewsPrefKey));
        Preferences::DeleteKey(Concat(key, m_timeSinceShownPrefKey));
    }
    SaveListOfPromos();
}

// Wraps the product only when a pending purchase was stored for this same product id; otherwise,
// and for null, the argument comes back unchanged. The wrapper carries the rewards as stored with
// the purchase, so it does not depend on the promotion still being listed.
Ref<Tarvo::IAP::ILocalStoreProduct> NewsPromoManager::CheckIfPromoProduct(
    const Ref<Tarvo::IAP::ILocalStoreProduct>& product) const {
    if (!product) return product;
    const PendingPurchasePromoInfo info = GetPendingPurchasePromoInfo(product->ProductIdentifier());
    if (info.promoKey.empty() || info.productId != product->ProductIdentifier()) return product;
    return New<PromoOfferProduct>(product, info.promoKey, info.rewards, info.sharkOfferedForIAP,
                                  info.gemsOfferedForIAP);
}

NewsPromoManager::PendingPurchasePromoInfo NewsPromoManager::GetPendingPurchasePromoInfo(
    std::string_view productId) const {
    return NewsOfferManager::ReadPendingPurchasePromoInfo(productId, [](const std::string& message) {
        LogError(Concat("PendingPurchasePromoInfo parsing error: ", message));
    });
}

// Offers and promotions share one store of pending purchases, kept by NewsOfferManager.
void NewsPromoManager::SavePendingPurchasePromoInfo(const NewsPromo& promo, std::string_view productId) const {
    NewsOfferManager::Instance()->SavePendingPurchasePromoInfo(promo, productId);
}

void NewsPromoManager::DeletePendingPurchasePromoInfo(std::string_view productId) const {
    NewsOfferManager::Instance()->DeletePendingPurchasePromoInfo(productId);
}
