/*
 * Gathers shark discounts from the news server and the remote config, keeps them in a common and a
 * new-user table, and picks the one to offer in a popup. Records from both sources pass through
 * ParseSharkDiscount to AddSharkDiscount, which holds one entry per shark in each table. The
 * finders settle the new-user mode before they read CurrentTable, and test time and progress on
 * each call, because ended entries stay until FlushExpiredDiscounts. That a popup was shown is
 * kept in the entry, while acceptance is also saved in Preferences.
 */
#include "offers/discounts/SharkDiscountsManager.h"

#include <algorithm>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "app/catalog/SharkStats.h"
#include "app/config/ABTestEntry.h"
#include "app/config/NestedDictionary.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "frontend/popups/Popup_SharkDiscountInfo_Screen.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/news/MorvaneNewsManager.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

using TarvoAnalytics::ESharkDiscountPopupPlacement;

// The cast cuts toward zero: with 0.9 seconds left this gives 0, and the discount already counts
// as over.
int SharkDiscount::GetSecondsLeft() const { return static_cast<int>((localEndDate - DateTime::Now()).TotalSeconds()); }

namespace {

/// The catalogue price less the fraction, in single precision and cut toward zero, unless a fixed price is given.
int PriceAfterDiscount(int fixedPrice, int catalogPrice, float fraction) {
    // The parser passes -1 when the record names no price, which leads to the calculation below.
    if (fixedPrice >= 1) return fixedPrice;
    const float price = static_cast<float>(catalogPrice);
    // A price of 999 with a fraction of 0.5 gives 499.5 and so 499.
    return static_cast<int>(price - price * fraction);
}

/// Seconds since 1970 as the local clock counts them.
int64_t LocalSecondsSince1970(DateTime localTime) {
    // No time zone conversion takes place. ParseSharkDiscount adds the saved count back to the
    // same epoch and compares the result with local dates, so a UTC count here would move the end
    // by the zone's offset.
    return static_cast<int64_t>((localTime - DateTime::FromTicks(DateTime::kUnixEpochTicks)).TotalSeconds());
}

/// The main menu may play the reveal of a secret shark again once its discount is gone.
void ForgetDiscovery(SharkType sharkType) {
    const std::vector<SharkType>& basics = SharkStats::basicTypes();
    const auto place = std::ranges::find(basics, sharkType);
    // The flags are indexed by the shark's place in basicTypes, so both must keep the same order.
    // A shark outside that list has no flag and is skipped.
    if (place != basics.end()) SharkDiscountsManager::SharkOffersAlreadyDiscovered.at(place - basics.begin()) = false;
}

}  // namespace

void SharkDiscountsManager::RequestDiscounts() {
    // With the news server on, the remote config is not applied here but in OnNewsDiscounts, after
    // the news entries. With the other server flag alone set, this call does nothing.
    if (mSharkDiscountsViaNewsServer) {
        RequestDiscountsFromNews();
    } else if (!mSharkDiscountsViaTarvoServer) {
        ApplyDiscountsFromRemoteConfig();
    }
}

void SharkDiscountsManager::RequestDiscountsFromNews() {
    // One request at a time: the flag stays up until OnNewsDiscounts has finished, and calls in
    // between are ignored.
    if (mRequestInProgress) return;
    mRequestInProgress = true;
    if (!Tarvo::TarvoUtilities::InternetReachable()) {
        // Lowered again, as no answer will come to do it; otherwise later calls would all be
        // turned away.
        mRequestInProgress = false;
        return;
    }
    MorvaneNewsManager::Instance()->RequestNewsDiscounts({this, &SharkDiscountsManager::OnNewsDiscounts});
}

void SharkDiscountsManager::OnNewsDiscounts(std::optional<std::vector<NestedDictionary>> entries) {
    // A missing answer counts as an empty list, so the remote config is still applied and the
    // request flag still cleared below.
    for (const NestedDictionary& entry : entries.value_or(std::vector<NestedDictionary>{})) {
        if (entry.Data().AsMap().empty()) {
            ZQ::SharkDiscount.Error("JSON content is emtpy!");
            continue;
        }
        const std::optional<DateTime> published = DateTime::TryParse(entry.GetString("publicationDate"));
        if (!published) {
            ZQ::SharkDiscount.Error("JSON not contains start/expiration dates");
            continue;
        }
        // Without a readable expiry the publication date serves as the end. If that is past, the
        // record can get in only with a later EndDate of its own.
        const DateTime end = DateTime::TryParse(entry.GetString("expirationDate")).value_or(*published);
        std::vector<Value> records;
        if (const Value* list = entry.Find("obj.Discounts"); list && list->IsList()) records = list->AsList();
        // A single record is taken as well as a list. It is parsed last, so it replaces a listed
        // one for the same shark in the same table.
        if (const Value* single = entry.Find("obj.Discount")) records.push_back(*single);
        for (const Value& record : records) {
            if (!record.IsMap()) continue;
            const std::string sku = NestedDictionary(record).GetString("Sku");
            ParseSharkDiscount(record, sku, end);
        }
    }
    // Runs after the news, so a config record replaces a news record for the same shark in the
    // same table.
    ApplyDiscountsFromRemoteConfig();
    mRequestInProgress = false;
}

void SharkDiscountsManager::ApplyDiscountsFromRemoteConfig() {
    const Value records = RemoteConfigManager::Instance().GetVariableObject("SharkDiscounts.Discounts");
    if (!records.IsMap()) return;
    for (const auto& [key, record] : records.AsMap()) {
        // The map key serves as the event id. Five days from now is just the default end: the
        // record's EndDate replaces it, and its Duration can bring it forward.
        if (record.IsMap()) ParseSharkDiscount(record, key, DateTime::Now() + TimeSpan::FromDays(5));
    }
}

bool SharkDiscountsManager::ParseSharkDiscount(const Value& data, const std::string& eventId, DateTime localEndDate) {
    // Works on a clone, so that changes made to the record here stay out of the feeder's data.
    const NestedDictionary record(data.Clone());
    // A record without a version counts as version 1; one newer than this code's JSONVersion is
    // refused.
    if (GameProgress::BizLogic::m_userInCleanGroup || record.GetInt("JSONVersion", 1) > JSONVersion) return false;
    // Has to come before the fields below are read, so that they are taken from the record as the
    // test leaves it.
    if (record.ContainsKey("AB-Test")) ABTestEntry::ApplyABTest(record, "", "AB-Test", std::nullopt, "SharkDiscount");
    if (record.GetBool("Disabled")) return false;
    if (const Value* criteria = record.Find("Criteria");
        criteria && !GameProgress::MeetsCriteria(*criteria, ZQ::SharkDiscount)) {
        return false;
    }
    const SharkType shark = SharkStats::ParseSharkType(record.GetString("Shark"));
    if (shark == SharkType::none) return false;
    const auto gemsDiscount = static_cast<float>(record.GetDouble("HardCurrencyDiscount"));
    const auto coinsDiscount = static_cast<float>(record.GetDouble("SoftCurrencyDiscount"));
    // One cut above 0 is enough. Written as a negated comparison, the test also refuses a fraction
    // that is not a number.
    if (!(gemsDiscount > 0) && !(coinsDiscount > 0)) return false;
    const int gemsPrice = record.GetInt("HardCurrencyPriceAfterDiscount", -1);
    const int coinsPrice = record.GetInt("SoftCurrencyPriceAfterDiscount", -1);
    const bool newUserOnly = record.GetBool("NewUserOnly");
    const bool disableLiveEvents = record.GetBool("DisableLiveEvents");
    const int priority = record.GetInt("Priority");

    if (const std::string start = record.GetString("StartDate"); !start.empty()) {
        try {
            // A discount that has not begun is dropped, not stored for later; it gets in when its
            // record is parsed again after the start.
            if (DateTime::Now() < MyUtils::ParseDateTime(start)) return false;
        } catch (const FormatError&) {
            // an unreadable start does not hold the discount back
        }
    }
    if (const std::string end = record.GetString("EndDate"); !end.empty()) {
        try {
            const DateTime parsed = MyUtils::ParseDateTime(end);
            // Ten characters are taken as a date without a time, and the discount then runs until
            // 23:59 of that day. Longer values are used as parsed.
            localEndDate = end.size() == 10 ? parsed + TimeSpan::FromMinutes(23 * 60 + 59) : parsed;
        } catch (const FormatError&) {
            // the feeder's end stands
        }
    }
    if (const std::string duration = record.GetString("Duration"); !duration.empty()) {
        int seconds = 0;
        try {
            // Unlike an unreadable date, which is passed over, an unreadable duration refuses the
            // whole discount.
            seconds = MyUtils::TimeToSeconds(duration);
        } catch (const std::exception& error) {
            ZQ::SharkDiscount.Error(Concat("Duration '", duration, "' of ", eventId, " is unreadable: ", error.what()));
            return false;
        }
        const std::string startedKey = Concat("SharkDiscountStartedAt", eventId);
        // The duration counts from the first time this event was parsed on the device, with 0
        // meaning not yet. The start is saved under the event id, so a restart or a new feed does
        // not begin the time again.
        int64_t started = engine::Preferences::GetInt(startedKey);
        if (started == 0) {
            started = LocalSecondsSince1970(DateTime::Now());
            engine::Preferences::SetInt(startedKey, static_cast<int>(started));
        }
        const DateTime durationEnd = DateTime::FromTicks(DateTime::kUnixEpochTicks) +
                                     TimeSpan::FromSeconds(static_cast<double>(started + seconds));
        // A duration can shorten the discount but not extend it. With 2 hours left until the end
        // date and a duration of 1 hour begun just now, 1 hour remains; with 3 hours, the end date
        // stands.
        if (durationEnd < localEndDate) localEndDate = durationEnd;
    }
    return AddSharkDiscount(shark, localEndDate, eventId, gemsPrice, coinsPrice, priority, newUserOnly, gemsDiscount,
                            coinsDiscount, disableLiveEvents, false);
}

bool SharkDiscountsManager::AddSharkDiscount(SharkType sharkType, DateTime localEndDate,
                                             const std::optional<std::string>& eventId, int fakeGemsPriceWithDiscount,
                                             int fakeCoinsPriceWithDiscount, int priority, bool newUserOnly,
                                             float gemsDiscount, float coinsDiscount, bool disableLiveEvents,
                                             bool isSimulated) {
    // Every refusal comes before a table is touched, so a false result leaves any earlier entry
    // for the shark in place.
    if (sharkType == SharkType::none || GameProgress::BizLogic::m_userInCleanGroup) return false;
    if (!(localEndDate > DateTime::Now())) return false;
    const Ref<SharkRecord> shark = SharkStats::OfRoot()->GetStats(sharkType);
    // Either lock is enough to be stored. This is looser than IsSharkDiscountValid, which wants
    // the play lock before the discount is offered.
    if (!shark->m_progress.buyLocked && !shark->m_progress.playLocked) return false;
    if (!(gemsDiscount > 0) && !(coinsDiscount > 0)) return false;

    auto discount = New<SharkDiscount>();
    discount->sharkType = sharkType;
    discount->eventID = eventId;
    discount->localEndDate = localEndDate;
    discount->priority = priority;
    discount->newUserOnly = newUserOnly;
    discount->disableLiveEvents = disableLiveEvents;
    discount->isSimulated = isSimulated;
    discount->gemsDiscount = gemsDiscount;
    discount->coinsDiscount = coinsDiscount;
    if (gemsDiscount > 0) {
        discount->gemsWithDiscount = PriceAfterDiscount(fakeGemsPriceWithDiscount, shark->PriceInGems(), gemsDiscount);
    }
    if (coinsDiscount > 0) {
        discount->coinsWithDiscount =
            PriceAfterDiscount(fakeCoinsPriceWithDiscount, shark->PriceInCoins(), coinsDiscount);
    }
    // A new object starts as not shown even when it replaces one that was. Acceptance is read back
    // from the key that OnNotificationPopupAccepted writes, so it outlives both a new feed and a
    // restart.
    discount->notificationPopupShown = false;
    discount->notificationPopupAccepted =
        engine::Preferences::GetInt(Concat("SharkDiscountNotified", eventId.value_or(""))) != 0;

    Table& table = newUserOnly ? mAllNewUserDiscounts : mAllCommonDiscounts;
    // Keeps one entry per shark in a table: the newest wins whatever its priority. It takes the
    // old one's position, which matters because position settles ties between equal priorities.
    const auto same = std::ranges::find_if(table, [&](const auto& entry) { return entry->sharkType == sharkType; });
    if (same != table.end()) {
        *same = discount;
    } else {
        table.push_back(discount);
    }
    return true;
}

bool SharkDiscountsManager::IsSharkDiscountValid(const SharkDiscount& discount,
                                                 bool excludeDiscountsAlreadyShownToUser) const {
    if (discount.GetSecondsLeft() <= 0) return false;
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const Ref<SharkRecord> shark = sharks->GetStats(discount.sharkType);
    if (!shark->m_progress.playLocked) return false;
    // An evolution is not offered while the shark it evolves from is still play-locked.
    if (shark->isEvolution() && shark->baseSharkType() != SharkType::none &&
        sharks->GetStats(shark->baseSharkType())->m_progress.playLocked) {
        return false;
    }
    // When asked to, leaves out a discount whose popup has been shown or accepted; either flag is
    // enough.
    return !excludeDiscountsAlreadyShownToUser ||
           (!discount.notificationPopupShown && !discount.notificationPopupAccepted);
}

void SharkDiscountsManager::SetNewUserMode(bool newUserMode) {
    if (newUserMode == mRunningInNewUserMode) return;
    mRunningInNewUserMode = newUserMode;
    engine::Preferences::SetInt("SharkDiscountNewUserMode", newUserMode ? 1 : 0);
}

// The mode can be entered only while at most one run has been completed; left after that, it never comes back.
void SharkDiscountsManager::RefreshSharkDiscountsNewUserMode() {
    if (!mRunningInNewUserMode && TarvoAnalytics::m_GameLoopDone > 1) return;
    // Passes false so that discounts already shown still count; otherwise seeing the popup of the
    // last one would end the mode.
    SetNewUserMode(std::ranges::any_of(mAllNewUserDiscounts, [this](const Ref<SharkDiscount>& discount) {
        return discount->newUserOnly && IsSharkDiscountValid(*discount, false);
    }));
}

// Also true for players in the clean group, whatever the tables hold, so the finders give them
// nothing. Empty tables count as not yet fed just while the live events manager is in its Init
// state.
bool SharkDiscountsManager::NothingFedYet() const {
    return GameProgress::BizLogic::m_userInCleanGroup ||
           (mAllCommonDiscounts.empty() && mAllNewUserDiscounts.empty() &&
            Tarvo::LiveEventsManager::Instance()->mState == Tarvo::LiveEventsManager::EState::Init);
}

std::vector<Ref<SharkDiscount>> SharkDiscountsManager::FindValidSharkDiscounts(
    bool excludeDiscountsAlreadyShownToUser) {
    if (NothingFedYet()) return {};
    // Comes before CurrentTable, so that the table is chosen with the mode up to date.
    RefreshSharkDiscountsNewUserMode();
    std::vector<Ref<SharkDiscount>> valid;
    for (const Ref<SharkDiscount>& discount : CurrentTable()) {
        if (IsSharkDiscountValid(*discount, excludeDiscountsAlreadyShownToUser)) valid.push_back(discount);
    }
    return valid;
}

bool SharkDiscountsManager::TryFindValidSharkDiscountOrderedByPriority(bool excludeDiscountsAlreadyShownToUser,
                                                                       Ref<SharkDiscount>& sharkDiscount) {
    std::vector<Ref<SharkDiscount>> valid = FindValidSharkDiscounts(excludeDiscountsAlreadyShownToUser);
    // Highest priority first. The sort is stable, so equal priorities keep their table order: of
    // 5, 9 and 9, the first 9 is picked.
    std::ranges::stable_sort(valid, std::greater{}, [](const auto& discount) { return discount->priority; });
    sharkDiscount = valid.empty() ? nullptr : valid.front();
    return sharkDiscount != nullptr;
}

// Looks at the time alone, not at the shark's locks, and does not refresh the new-user mode. With
// ignoreTimeExpiration an ended discount is found too, until it is flushed.
bool SharkDiscountsManager::HasDiscountAlive(SharkType sharkType, bool ignoreTimeExpiration) const {
    const Table& table = CurrentTable();
    const auto entry =
        std::ranges::find_if(table, [&](const auto& discount) { return discount->sharkType == sharkType; });
    return entry != table.end() && (ignoreTimeExpiration || (*entry)->GetSecondsLeft() > 0);
}

Ref<SharkDiscount> SharkDiscountsManager::GetSharkDiscountIfExists(SharkType sharkType,
                                                                   bool ignoreTimeExpiration) const {
    if (!HasDiscountAlive(sharkType, ignoreTimeExpiration)) return nullptr;
    // Searches the same table as the check above, which has just found an entry, so the result can
    // be dereferenced.
    return *std::ranges::find_if(CurrentTable(),
                                 [&](const auto& discount) { return discount->sharkType == sharkType; });
}

void SharkDiscountsManager::OnNotificationPopupShown(const std::optional<std::string>& liveEventId) {
    for (Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        for (const Ref<SharkDiscount>& discount : *table) {
            // Goes on after a match, as one event may discount several sharks. Two missing ids
            // compare equal, so a missing id marks the entries that have none.
            if (discount->eventID == liveEventId) discount->notificationPopupShown = true;
        }
    }
}

void SharkDiscountsManager::OnNotificationPopupAccepted(const std::optional<std::string>& liveEventId) {
    for (Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        for (const Ref<SharkDiscount>& discount : *table) {
            if (discount->eventID == liveEventId) discount->notificationPopupAccepted = true;
        }
    }
    // Saved even if no entry matched, so a discount fed later with this id starts out as accepted.
    engine::Preferences::SetInt(Concat("SharkDiscountNotified", liveEventId.value_or("")), 1);
}

// Chooses the best discount first and checks whether it was shown afterwards. If priority 9 was
// shown and priority 5 was not, excluding shown ones gives null here, while
// TryFindValidSharkDiscountOrderedByPriority gives the 5.
Ref<SharkDiscount> SharkDiscountsManager::FindSharkWithDiscountTarvo(bool excludeDiscountsAlreadyShownToUser) {
    if (NothingFedYet()) return nullptr;
    if (mRunningInNewUserMode || TarvoAnalytics::m_GameLoopDone <= 1) {
        // Looks at time alone, whereas RefreshSharkDiscountsNewUserMode also asks whether the
        // sharks can still be offered.
        SetNewUserMode(std::ranges::any_of(mAllNewUserDiscounts, [](const Ref<SharkDiscount>& discount) {
            return discount->newUserOnly && discount->GetSecondsLeft() > 0;
        }));
    }
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    Ref<SharkDiscount> pick;
    for (const Ref<SharkDiscount>& discount : CurrentTable()) {
        const Ref<SharkRecord> shark = sharks->GetStats(discount->sharkType);
        if (!shark->m_progress.playLocked || discount->GetSecondsLeft() <= 0) continue;
        // Novelty sharks are passed over until the laboratory is available.
        if (SharkStats::IsNoveltyShark(discount->sharkType) && !GameProgress::IsLaboratoyAvailable()) continue;
        if (shark->isEvolution() && shark->baseSharkType() != SharkType::none &&
            sharks->GetStats(shark->baseSharkType())->m_progress.playLocked) {
            continue;
        }
        // Strictly greater, so the earlier entry keeps its place among equal priorities.
        if (!pick || discount->priority > pick->priority) pick = discount;
    }
    if (pick && excludeDiscountsAlreadyShownToUser &&
        (pick->notificationPopupShown || pick->notificationPopupAccepted)) {
        return nullptr;
    }
    return pick;
}

bool SharkDiscountsManager::TryDisplayRandomSharkDiscountInfoPopup(ESharkDiscountPopupPlacement placement,
                                                                   Action<SharkType> callback, bool showDebugInfo) {
    if (mSharkDiscountPopupAlreadyShownInFrontend) return false;
    Ref<SharkDiscount> chosen;
    if (!TryFindValidSharkDiscountOrderedByPriority(true, chosen)) return false;
    // Takes the result of the attempt, so a popup that was refused does not use up the one
    // automatic showing.
    mSharkDiscountPopupAlreadyShownInFrontend =
        TryDisplaySharkDiscountInfoPopup(chosen, placement, std::move(callback), showDebugInfo);
    return mSharkDiscountPopupAlreadyShownInFrontend;
}

bool SharkDiscountsManager::TryDisplaySharkDiscountInfoPopup(const Ref<SharkDiscount>& sharkDiscount,
                                                             ESharkDiscountPopupPlacement placement,
                                                             Action<SharkType> callback, bool showDebugInfo) {
    if (TarvoAnalytics::m_GameLoopCount == 0) return false;
    // Comes before the null check, so the tables are logged even when there is no discount to
    // show. mShowDebugInfo, raised by DEV_ResetNotifications, works for one call.
    if (Tarvo::BuildPlatform::IsDevelopment() && (showDebugInfo || mShowDebugInfo)) {
        mShowDebugInfo = false;
        DEV_LogSharkDiscounts();
    }
    if (!sharkDiscount) return false;

    const Ref<SharkRecord> shark = SharkStats::OfRoot()->GetStats(sharkDiscount->sharkType);
    bool forGems = false;
    // Gems come first, for an evolution or a buy-locked shark with a gem cut and a gem price.
    // Otherwise the popup is for coins, which needs the play lock and a coin cut. A buy-locked,
    // play-locked shark with a coin cut of 0.2 and no gem cut opens for coins.
    if ((shark->isEvolution() || shark->m_progress.buyLocked) && sharkDiscount->gemsDiscount > 0 &&
        shark->PriceInGems() > 0) {
        forGems = true;
    } else if (!shark->m_progress.playLocked || !(sharkDiscount->coinsDiscount > 0)) {
        return false;
    }

    const SharkType sharkType = sharkDiscount->sharkType;
    PopupManager::Instance()
        ->OpenPopupSharkDiscount(forGems, sharkDiscount, placement)
        ->ShowPopup({this, [sharkType, callback](UIPopup::ECloseAction action) {
                         // The callback runs for every way of closing and tells acceptance by the
                         // shark it gets: the discounted one if accepted, none if not.
                         if (callback)
                             callback(action == UIPopup::ECloseAction::AcceptButton ? sharkType : SharkType::none);
                         // Brings the currency display back after the callback, however the popup
                         // was closed.
                         CurrencyManager::Instance()->ShowCurrencyBar();
                         CurrencyManager::Instance()->EnableUICurrency();
                     }});

    const Table& table = CurrentTable();
    const auto entry =
        std::ranges::find_if(table, [&](const auto& discount) { return discount->sharkType == sharkType; });
    // Marked once the popup has been requested, without waiting for it to close. A new feed may
    // have replaced the caller's discount, so the id is taken from the table's current entry for
    // the shark, with the caller's own as the fallback.
    OnNotificationPopupShown(entry != table.end() ? (*entry)->eventID : sharkDiscount->eventID);
    GUIRoot::Instance()->SetInteractableUI(true);
    return true;
}

void SharkDiscountsManager::FlushExpiredDiscounts() {
    for (Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        // Removes entries by time alone, so one for an unlocked shark stays until it ends. The
        // discovery flag is reset inside the predicate, once for each entry removed.
        std::erase_if(*table, [](const Ref<SharkDiscount>& discount) {
            if (discount->GetSecondsLeft() > 0) return false;
            ForgetDiscovery(discount->sharkType);
            return true;
        });
    }
}

// Searches both tables whatever the mode, common first, and returns ended discounts too.
Ref<SharkDiscount> SharkDiscountsManager::DEV_GetSharkDiscount(SharkType sharkType) const {
    for (const Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        const auto entry =
            std::ranges::find_if(*table, [&](const auto& discount) { return discount->sharkType == sharkType; });
        if (entry != table->end()) return *entry;
    }
    return nullptr;
}

void SharkDiscountsManager::DEV_RemoveSharkDiscount(SharkType sharkType) {
    for (Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        // The saved acceptance is left alone, so a discount added again with the same event id is
        // still accepted.
        std::erase_if(*table, [&](const Ref<SharkDiscount>& discount) { return discount->sharkType == sharkType; });
    }
}

void SharkDiscountsManager::DEV_ResetNotifications(const std::optional<std::string>& liveEventId) {
    for (Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        // Takes the first entry with this id in each table and clears its two flags, the saved
        // acceptance and the shark's discovery flag, so that its popup can be offered again.
        const auto entry =
            std::ranges::find_if(*table, [&](const auto& discount) { return discount->eventID == liveEventId; });
        if (entry == table->end()) continue;
        (*entry)->notificationPopupShown = false;
        (*entry)->notificationPopupAccepted = false;
        engine::Preferences::DeleteKey(Concat("SharkDiscountNotified", liveEventId.value_or("")));
        ForgetDiscovery((*entry)->sharkType);
    }
    // Makes the next popup attempt log the tables in a development build.
    mShowDebugInfo = true;
}

std::optional<std::pair<float, float>> SharkDiscountsManager::DEV_ifSimulatedReturnDiscounts(
    SharkType sharkType) const {
    for (const Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        for (const Ref<SharkDiscount>& discount : *table) {
            // Real or ended discounts do not count. The pair holds the gem fraction first, then
            // the coin fraction.
            if (discount->sharkType == sharkType && discount->isSimulated && discount->IsAlive()) {
                return std::pair(discount->gemsDiscount, discount->coinsDiscount);
            }
        }
    }
    return std::nullopt;
}

void SharkDiscountsManager::DEV_LogSharkDiscounts() const {
    for (const auto& [name, table] : {std::pair("common", &mAllCommonDiscounts), {"new user", &mAllNewUserDiscounts}}) {
        // Nothing is filtered out, so ended entries appear as well, with zero or negative seconds.
        for (const Ref<SharkDiscount>& discount : *table) {
            ZQ::SharkDiscount.Log(Format("{0} discount of {1} from {2}: {3} seconds left, shown {4}, accepted {5}",
                                         name, discount->sharkType, discount->eventID.value_or(""),
                                         discount->GetSecondsLeft(), discount->notificationPopupShown,
                                         discount->notificationPopupAccepted));
        }
    }
}
