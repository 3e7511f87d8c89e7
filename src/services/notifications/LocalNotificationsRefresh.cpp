/*
 * Works out which reminders are active and when each is due, and loads their definitions and the
 * permitted hours from remote configuration. A refresh switches the entries off one by one, and
 * for each enabled one ActivateByCategory checks the state of the game and TryActivateNotification
 * sets the time. RefreshEntriesAsync runs last and switches off entries that crowd the same day.
 * The result lives in the entries themselves, as Active and NotifyAt, so code that reads them
 * while a refresh is yielding can see it half finished.
 */
#include <algorithm>
#include <cmath>

#include "analytics/consent/AgeGateManager.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "foundation/profiling/Profiling.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "services/notifications/LocalNotificationsManager.h"

namespace Tarvo {
namespace {

using enum LocalNotificationCategories;

constexpr int kMaxDaysForDailyReward = 1000;
constexpr int kSecondsPerDay = 86400;
constexpr double kMinSecondsAhead = 10;
constexpr double kMinCloudGamingMinutesAhead = 60;
constexpr std::string_view kTimeOfDayPattern = "HH:mm";
constexpr std::string_view kCategoriesKey = "LocalNotifications.Categories";

// Drops the seconds: 08:30:45 gives 8 * 3600 + 30 * 60 = 30600.
int SecondsOfDay(DateTime time) { return time.Hour() * 3600 + time.Minute() * 60; }

/// Clears the flag however the refresh ends, so that a failed one does not stop every later refresh.
struct UpdatingFlag {
    explicit UpdatingFlag(bool& flag) : flag(flag) { flag = true; }
    ~UpdatingFlag() { flag = false; }
    // A copy would clear the flag when it went out of scope, while the refresh was still running.
    UpdatingFlag(const UpdatingFlag&) = delete;
    UpdatingFlag& operator=(const UpdatingFlag&) = delete;
    bool& flag;
};

}  // namespace

Task<> LocalNotificationsManager::RefreshActiveNotificationsAsync() {
    // Yields let other code run in the middle of a refresh, so Tick may ask for another; that one
    // returns at once and is not queued.
    if (_updatingNotifications) co_return;
    const UpdatingFlag updating(_updatingNotifications);
    const Ref<IProfilingBuilder> profiling = ProfilingUtils::GetBuilder("Update All Notifications Async");
    profiling->Next("All");
    DEV_ClearAllDebugNotifStatus();

    // Walks a copy, because RemoveAllScheduledNotifications may empty _allNotifications during a
    // yield and break the loop's iterators.
    const Entries entries = _allNotifications;
    for (const Ref<NotificationEntry>& entry : entries) {
        entry->Active = false;
        if (!entry->Definition()->Enabled) continue;
        ActivateByCategory(*entry);
        co_await Yield();
    }
    co_await RefreshEntriesAsync();
    co_await Yield();
    profiling->Complete();
    ZQ::LocalNotifications.Log(Format("Notifications updated. {0}", profiling->Build().ToString()));
}

/// Groups the active entries by day, then keeps each day's within the cooldown and the cap.
Task<> LocalNotificationsManager::RefreshEntriesAsync() {
    OrderedMap<int, Entries> days;
    // Taken once, so that passing midnight during a yield does not shift the groups. A reminder
    // due tomorrow at 09:00 is one day and nine hours from today's midnight, so it falls in day 1.
    const DateTime today = DateTime::Today();
    for (const Ref<NotificationEntry>& entry : Entries(_allNotifications)) {
        if (!entry->Active) continue;
        days[(entry->NotifyAt - today).Days()].push_back(entry);
        co_await Yield();
    }
    for (auto& [day, list] : days) {
        if (list.size() >= 2) co_await ApplyCooldownAndCapAsync(list);
    }
}

// The list is a copy that can be sorted freely, but its entries are shared, so clearing Active
// reaches the manager's own.
Task<> LocalNotificationsManager::ApplyCooldownAndCapAsync(Entries day) {
    // Higher priority first; among equals the first listed stays first.
    std::ranges::stable_sort(
        day, [](const auto& a, const auto& b) { return a->Definition()->Priority > b->Definition()->Priority; });
    for (size_t a = 0; a < day.size(); ++a) {
        if (!day[a]->Active) continue;
        for (size_t b = a + 1; b < day.size(); ++b) {
            if (!day[b]->Active) continue;
            const double apart = std::trunc(std::abs((day[a]->NotifyAt - day[b]->NotifyAt).TotalSeconds()));
            // Say the cooldown is 3600 and the entries, by priority, are due at 10:00, 10:30 and
            // 11:15. The first drops the second, 1800 seconds away, and keeps the third at 4500.
            // The dropped one is then skipped, so it cannot drop the third, although only 2700
            // seconds separate them. A gap of exactly the cooldown is kept.
            if (apart < _mCooldownTime) {
                day[b]->Active = false;
                co_await Yield();
            }
        }
        co_await Yield();
    }
    // Still in order of priority, so the cap takes the lowest ones: with a cap of 2 and three
    // left, the third goes.
    int active = 0;
    for (const Ref<NotificationEntry>& entry : day) {
        if (!entry->Active) continue;
        if (active >= _mMaxDailyNotifications)
            entry->Active = false;
        else
            ++active;
    }
    co_await Yield();
}

void LocalNotificationsManager::ActivateByCategory(NotificationEntry& entry) {
    switch (entry.Definition()->Category) {
        case Retention:
        case Inactivity:
        case Seasons: TryActivateNotification(entry); break;
        case DailyReward:
            if (DailyRewardManager::Instance()->CalculateDailyRewardDaysPassed() <= kMaxDaysForDailyReward) {
                TryActivateNotification(entry);
            }
            break;
        case LiveEvents: {
            const auto liveEvents = LiveEventsManager::Instance();
            const Ref<LiveEvent> event = liveEvents->CurrentLiveEvent();
            if (!event || !event->Active() || event->ScoreToPost() < 1) break;
            using enum LocalNotificationLocalizationKey;
            _localizationKeys[LiveEventName] = event->GetLocalisedEventName();
            _localizationKeys[LiveEventScore] = std::to_string(event->ScoreToPost());
            _localizationKeys[LiveEventScoreUnit] = event->GetLocalisedEatTarget();
            // The end date is on the server's clock, while due times are compared with local time.
            // BaseTimeOf uses it only for a TimeStart without a base of its own, such as
            // EventEnds.
            TryActivateNotification(entry, liveEvents->ServerTimeToClientTime(event->m_endDate));
            break;
        }
        case PromoOffers: {
            const AgeGateManager* ageGate = AgeGateManager::Instance();
            if (ageGate->IsUserAChild() || ageGate->IsAdultWithAnalyticsOUT()) break;
            const Ref<NewsOffer> offer = NewsOfferManager::Instance()->GetOfferToShow(false);
            if (offer && offer->numberOfViews >= 1) TryActivateNotification(entry, offer->endDateTime);
            break;
        }
        case SharkDiscounts: {
            const Ref<SharkDiscount> discount = SharkDiscountsManager::Instance()->FindSharkWithDiscount(false);
            if (!discount || !discount->IsAlive() || !discount->notificationPopupShown) break;
            const auto shark = SharkStats::OfRoot()->GetStats(discount->sharkType);
            // A shark that is buyLocked takes the gems discount, any other the coins discount; a
            // cut of 0.25 is stored as "25".
            const float cut = shark->m_progress.buyLocked ? discount->gemsDiscount : discount->coinsDiscount;
            using enum LocalNotificationLocalizationKey;
            _localizationKeys[SharkDiscountName] = shark->LocalisedName();
            _localizationKeys[SharkDiscountPercent] = std::to_string(static_cast<int>(cut * 100));
            TryActivateNotification(entry, discount->localEndDate);
            break;
        }
        default: break;
    }
}

bool LocalNotificationsManager::MeetsChestCriteria(const Value& criteria) const {
    const int daysPassed = DailyRewardManager::Instance()->CalculateDailyRewardDaysPassed();
    if (criteria.GetOr("mustOwnTodaysChest", false) && daysPassed > 0) return false;
    // Whole days are compared with the wanted time: for 129600 seconds one day is too little
    // (86400) and two are enough (172800).
    if (criteria.Contains("uncollectedChestTime") &&
        daysPassed * kSecondsPerDay < MyUtils::TimeToSeconds(criteria["uncollectedChestTime"].ToString())) {
        return false;
    }
    return true;
}

DateTime LocalNotificationsManager::BaseTimeOf(const NotificationDefinition& definition, DateTime baseTime) const {
    switch (definition.TimeStart) {
        using enum LocalNotificationTimeStart;
        case AppStarted: return GameProgress::BizLogic::m_AppStartedOrResumedAt;
        // The moment of the refresh stands for closing, so this due time moves on with every
        // refresh while the game runs.
        case AppClosed: return DateTime::Now();
        case Tomorrow: return DailyRewardManager::Instance()->CalculateDailyRewardDateTimeBaseTomorrow();
        case NotificationDate: return definition.NotificationDate;
        default: return baseTime;
    }
}

// A refusal leaves the entry untouched, so it stays inactive as the refresh set it. Active and
// NotifyAt change together, after the last check.
bool LocalNotificationsManager::TryActivateNotification(NotificationEntry& entry, DateTime baseTime) {
    const NotificationDefinition& definition = *entry.Definition();
    if (definition.Criteria.IsMap()) {
        if (!MeetsChestCriteria(definition.Criteria)) return false;
        if (!GameProgress::MeetsCriteria(definition.Criteria, ZQ::LocalNotifications)) return false;
    }
    const DateTime notifyAt = BaseTimeOf(definition, baseTime).AddSeconds(definition.DelayedSeconds);
    const int timeOfDay = SecondsOfDay(notifyAt);
    // The start is included and the end is not: with 08:00 to 22:00, or 28800 to 79200, 21:59
    // passes as 79140 and 22:00 is refused. A time outside is dropped, not moved into the range.
    if (timeOfDay < _arrivalTimeRangeStart || timeOfDay >= _mArrivalTimeRangeEnd) return false;
    const DateTime now = DateTime::Now();
    if (notifyAt <= now.AddSeconds(kMinSecondsAhead)) return false;
    if (BuildPlatform::IsCloudGaming() && notifyAt <= now.AddMinutes(kMinCloudGamingMinutesAhead)) return false;

    ZQ::LocalNotifications.Log(Format("SetNotification {0} due in {1} seconds", definition.Category, notifyAt));
    entry.Active = true;
    entry.NotifyAt = notifyAt;
    return true;
}

void LocalNotificationsManager::PopuplateNotificationsDefinitionsFromRemoteConfig(RemoteConfigManager& provider) {
    // Emptied first, so a configuration without categories leaves no definitions. Entries already
    // built keep their own reference to the old ones.
    _allNotificationsDefinitions.clear();
    const auto categories = provider.GetVariableObjectKeys(kCategoriesKey);
    if (!categories) return;
    for (const std::string& categoryKey : *categories) {
        const auto category = TryParseEnum<LocalNotificationCategories>(categoryKey, Casing::Ignore).value_or(None);
        if (category == None) continue;
        const std::string categoryPath = std::string(kCategoriesKey) + "." + categoryKey;
        const auto skus = provider.GetVariableObjectKeys(categoryPath);
        if (!skus) continue;
        for (const std::string& sku : *skus) {
            // One definition that cannot be read is left out, and the others still come.
            try {
                _allNotificationsDefinitions.insert_or_assign(
                    categoryKey + "_" + sku,
                    NotificationDefinition::FromRemoteConfig(provider, category, sku, categoryPath + "." + sku + "."));
            } catch (const FormatError& error) {
                ZQ::LocalNotifications.Error(Format("Notification {0}_{1} left out: {2}", categoryKey, sku, error));
            }
        }
    }
}

// Both limits are set only at the end, so a value that fails on the way keeps the range that was
// there. "09:30,21:00" gives 34200 and 75600.
void LocalNotificationsManager::PopuplateArrivalTimeRangeFromRemoteConfig(RemoteConfigManager& provider) {
    constexpr std::string_view key = "LocalNotifications.ArrivalTimeRange";
    if (!provider.HasVariable(key)) return;
    const std::string value = provider.GetVariableString(key, "empty");
    if (BuildPlatform::IsDevelopment()) DEV_ArrivalTimeRange = value;
    const std::string malformed = "ArrivalTimeRange: '" + value + "' is not correctly formated [HH:ss,HH:ss]";
    const std::vector<std::string> parts = Text::Split(value, ',');
    if (parts.size() != 2) return ZQ::LocalNotifications.Error(malformed);
    int seconds[2];
    for (size_t i = 0; i < 2; ++i) {
        try {
            const DateTime time = DateTime::ParseExact(parts[i], kTimeOfDayPattern);
            seconds[i] = SecondsOfDay(time);
        } catch (const FormatError& error) {
            return ZQ::LocalNotifications.Error(malformed + " " + error.what());
        }
    }
    // Equal times are refused too, since no time could fall in that range; a range over midnight,
    // such as 22:00 to 06:00, is refused as well.
    if (seconds[0] >= seconds[1]) {
        return ZQ::LocalNotifications.Error("ArrivalTimeRange: '" + value + "' Start-time must be lower than End-time");
    }
    _arrivalTimeRangeStart = seconds[0];
    _mArrivalTimeRangeEnd = seconds[1];
}

}  // namespace Tarvo
