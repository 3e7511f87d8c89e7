/*
 * Tests reminders from their remote definitions to the notifications that the device shows. Most
 * tests write a configuration as JSON, let the manager build definitions from it and refresh, and
 * then read which entries are active: a reminder has to be far enough ahead, inside the arrival
 * window and clear of the cooldown. The engine is tested on its own with hand-made entries, and
 * other tests cover failures of the service, the dates and the permission. Refreshing is
 * asynchronous, so results count only after frames have run.
 */
#include <gmock/gmock.h>

#include "app/progress/BizLogic.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "services/notifications/LocalNotificationsEngine.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "standins/device/Notifications.h"
#include "support/Game.h"
#include "support/LogLines.h"
#include "support/RemoteValues.h"

using Tarvo::LocalNotificationsManager;
using Tarvo::NotificationEntry;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

Ref<LocalNotificationsManager> Manager() { return LocalNotificationsManager::Instance(); }

/// Retention reminders named by their delays, each due that long after the app started; `extra` adds settings.
std::string Reminders(const std::vector<std::pair<std::string, std::string>>& delays, const std::string& extra = "") {
    std::string skus;
    for (const auto& [sku, delay] : delays) {
        if (!skus.empty()) skus += ",";
        skus += "\"" + sku + R"(": {"Enabled": true, "DelayTime": ")" + delay + R"(", "TID": "MGS_ERROR_NO_INTERNET"})";
    }
    // `extra` goes straight after a value, so it has to begin with a comma of its own, as the
    // ArrivalTimeRange setting below does.
    return R"({"LocalNotifications": {"Enabled": true)" + extra + R"(, "Categories": {"Retention": {)" + skus + "}}}}";
}

std::vector<std::string> ActiveSkus() {
    std::vector<std::string> skus;
    for (const auto& entry : Manager()->ActiveNotifications()) skus.push_back(entry->Definition()->Sku);
    return skus;
}

/// Initialises the manager over these definitions, refreshes once with the feature on, and runs that refresh out.
void RefreshOver(const std::string& json) {
    RemoteConfigManager& config = RemoteValues(json);
    Manager()->ApplyRemoteConfig(config);
    Manager()->PopuplateNotificationsDefinitionsFromRemoteConfig(config);
    Manager()->PopuplateArrivalTimeRangeFromRemoteConfig(config);
    // The delays count from this moment, so it is set right before Initialize; an older time would
    // shift every reminder towards the past.
    GameProgress::BizLogic::m_AppStartedOrResumedAt = DateTime::Now();
    Manager()->Initialize();
    // The refresh runs over many frames; with too few, the active list would be read while it is
    // still being built.
    RunFrames(200);
}

}  // namespace

TEST(LocalNotifications, ThisEditionStartsWithNothingAndAPhonesPauseOnlyLogs) {
    // The log is opened before the game is made, so that the lines written during the start are
    // caught.
    LogLines log;
    Game game({.device = standins::DeviceKind::Phone});
    game.GoToTitle();
    EXPECT_THAT(Manager()->AllNotifications(), IsEmpty());
    EXPECT_FALSE(Manager()->AreNotificationsActive());
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Notifications updated.")));

    Application::SetPaused(true);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("On App Paused Or Resumed: paused")));
    // No reminder is active in this edition, so pausing writes its log line but hands nothing to
    // the device.
    EXPECT_THAT(standins::ScheduledNotifications(), IsEmpty());
    Application::SetPaused(false);
}

TEST(LocalNotifications, AFailingServiceLeavesTheGameWithoutReminders) {
    // The exception comes from the first step with the service, registering the channel. The
    // manager has to treat that as no permission and still finish its update, which the log line
    // at the end proves.
    Bridge::FindClass(Bridge::kNotificationsClass).Define("registerChannel", [](const JavaArguments&) -> JavaValue {
        throw JavaError("the notification service is gone");
    });
    ExpectError("the notification service is gone");
    LogLines log;
    Manager()->Initialize();
    RunFrames(3);
    EXPECT_FALSE(Manager()->HasAppNotificationsPermissionGranted());
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Notifications updated.")));
}

TEST(LocalNotifications, AnUnreadableSeasonDateLeavesOutOnlyItsOwnReminder) {
    ExpectError("Notification Seasons_Bad left out");
    // Each entry tries one case: a readable date, an unreadable one, no date at all, a category in
    // lower case without "Enabled", and an unknown category. Only the unreadable date is reported
    // as an error, while the unknown category is dropped without one.
    RemoteConfigManager& config = RemoteValues(R"({"LocalNotifications": {"Categories": {
        "Seasons": {"First": {"Enabled": true, "NotificationDate": "2030-01-02 10:00"},
                    "Bad": {"Enabled": true, "NotificationDate": "2 January 2030"},
                    "Last": {"Enabled": true}},
        "retention": {"Back": {"Priority": 4, "TimeStart": "tomorrow"}},
        "Nonsense": {"X": {}}}}})");
    Manager()->PopuplateNotificationsDefinitionsFromRemoteConfig(config);
    std::vector<std::string> keys;
    for (const auto& definition : Manager()->DEV_GetAllNotifDefs()) keys.push_back(definition->CategoryAndSku());
    // CategoryAndSku writes the category by its proper name, "Retention_Back", whereas the map
    // below is keyed by the spelling in the configuration, "retention_Back".
    EXPECT_THAT(keys, ElementsAre("Seasons_First", "Seasons_Last", "Retention_Back"));
    const auto& definitions = Manager()->AllNotificationsDefinitions();
    // A season without a date gets this fixed default and keeps its definition.
    EXPECT_EQ(definitions.at("Seasons_Last")->NotificationDate, DateTime(2022, 2, 22, 22, 22));
    EXPECT_EQ(definitions.at("retention_Back")->TimeStart, Tarvo::LocalNotificationTimeStart::Tomorrow);
    EXPECT_EQ(definitions.at("retention_Back")->Priority, 4);
}

TEST(LocalNotifications, AReminderFiresMoreThanTenSecondsAheadWithinTheWindow) {
    // The limit is strict: at exactly 10 s the reminder is left out, at 11 s it stays.
    RefreshOver(Reminders({{"Ten", "10s"}, {"Eleven", "11s"}, {"Hour", "1h"}}));
    EXPECT_THAT(ActiveSkus(), ElementsAre("Eleven", "Hour"));
}

TEST(LocalNotifications, TheCooldownKeepsTheHigherPriority) {
    // One hour from now, then 1799 and 1800 seconds later; the later ones have the higher priority.
    std::string json = Reminders({{"A", "3600s"}, {"B", "5399s"}, {"C", "5400s"}});
    // The priority is added by replacing text: `"A": {"Enabled": true,` becomes `"A": {"Priority":
    // 1, "Enabled": true,`. The search text must match what Reminders writes to the letter,
    // otherwise nothing is replaced and all three keep the same default.
    for (const auto& [sku, priority] : {std::pair("A", 1), {"B", 2}, {"C", 3}}) {
        const std::string from = "\"" + std::string(sku) + R"(": {"Enabled": true,)";
        const std::string to =
            "\"" + std::string(sku) + R"(": {"Priority": )" + std::to_string(priority) + ", \"Enabled\": true,";
        json = Text::Replace(json, from, to);
    }
    // The expected result holds when all three fall on one calendar day, so the test is skipped
    // when midnight lies between the first and the last.
    if (DateTime::Now().AddSeconds(5400).Date() != DateTime::Now().AddSeconds(3600).Date()) GTEST_SKIP();
    RefreshOver(json);
    // The gaps are 1799 s from A to B, 1 s from B to C and 1800 s from A to C; a gap of exactly
    // 1800 s is long enough.
    EXPECT_THAT(ActiveSkus(), ElementsAre("A", "C"));  // B falls within C's cooldown, A is 1800 s from C
}

namespace {

/// Reminders every hour for a day, in the window that `range` gives; returns those that fall from 09:00 to 20:59.
std::vector<std::string> RefreshHourlyIn(const std::string& range) {
    std::vector<std::pair<std::string, std::string>> delays;
    std::vector<std::string> inside;
    const DateTime now = DateTime::Now();
    for (int hours = 1; hours <= 24; ++hours) {
        const std::string sku = "H" + std::to_string(hours);
        delays.emplace_back(sku, std::to_string(hours) + "h");
        const int hour = now.AddHours(hours).Hour();
        // The end is exclusive: a reminder at 20:59 is inside, one at 21:00 is not. The minutes
        // can be ignored because both limits are whole hours.
        if (hour >= 9 && hour < 21) inside.push_back(sku);
    }
    RefreshOver(Reminders(delays, R"(, "ArrivalTimeRange": ")" + range + "\""));
    return inside;
}

}  // namespace

TEST(LocalNotifications, OnlyRemindersWithinTheWindowCome) {
    const std::vector<std::string> inside = RefreshHourlyIn("09:00,21:00");
    // The comparison includes the order: the expected names were collected by rising delay, and
    // the active entries have to come in that order too.
    EXPECT_EQ(ActiveSkus(), inside);
}

TEST(LocalNotifications, AMalformedWindowIsRefusedAndKeepsTheWholeDay) {
    ExpectError("ArrivalTimeRange: '9 o'clock,21:00' is not correctly formated [HH:ss,HH:ss] ");
    RefreshHourlyIn("9 o'clock,21:00");
    // The refused range leaves no window at all, so all 24 hourly reminders come, and the list
    // that the helper returns does not matter here.
    EXPECT_EQ(ActiveSkus().size(), 24u);
}

TEST(LocalNotifications, AFailedRefreshDoesNotStopTheNextOne) {
    AllowError("The date lies outside the years");
    // Its date lies so late that the delay leaves the calendar, and every refresh fails.
    RefreshOver(R"({"LocalNotifications": {"Enabled": true, "Categories": {"Seasons": {
        "End": {"Enabled": true, "DelayTime": "2w", "NotificationDate": "9999-12-31 10:00"}}}}})");
    // The definition did become an entry, so the failure lies in the refresh itself and the second
    // one has something to fail on.
    ASSERT_EQ(Manager()->AllNotifications().size(), 1u);
    const Task<> again = Manager()->RefreshActiveNotificationsAsync();
    RunFrames(10);
    EXPECT_TRUE(again.IsFailed());  // it ran, rather than finding the failed one still under way
    static_cast<void>(again.Exception());
}

TEST(NotificationEngine, SchedulingReplacesWhatWaitsByTheActiveEntriesAndTheDeviceShowsThemWhenDue) {
    const Ref<LocalNotificationsEngine> engine = LocalNotificationsEngine::CreateInstance();
    // Makes an entry without the manager, so the test alone decides whether it is active and when
    // it is due.
    const auto entry = [](std::string sku, std::string icon, bool active, double secondsAhead) {
        const Ref<Tarvo::NotificationDefinition> definition = New<Tarvo::NotificationDefinition>();
        definition->Category = Tarvo::LocalNotificationCategories::Retention;
        definition->Sku = std::move(sku);
        definition->Icon = std::move(icon);
        const Ref<NotificationEntry> made = New<NotificationEntry>(definition, "", "Come back");
        made->Active = active;
        made->NotifyAt = DateTime::Now().AddSeconds(secondsAhead);
        return made;
    };
    engine->ScheduleNotifications({entry("Old", "", true, 100)});
    // This call must drop "Old", which still waits from the call before, and leave out "Off",
    // which is inactive. Two of the four entries remain.
    engine->ScheduleNotifications(
        {entry("Soon", "", true, 0.4), entry("Off", "", false, 5), entry("Later", "shark", true, 59.9)});

    const auto& scheduled = standins::ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 2u);
    // The entries are due in local time while the device counts milliseconds since the Unix epoch
    // in UTC, so the present is converted the same way. The exact comparisons below rely on the
    // clock standing still between scheduling and this line.
    const int64_t nowMs = (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
    EXPECT_EQ(scheduled[0].intentData, "Retention_Soon");
    // Delays come out in whole seconds: 0.4 s becomes 1000 ms and not 0, and 59.9 s becomes 60000
    // ms.
    EXPECT_EQ(scheduled[0].fireTime - nowMs, 1000);
    // An empty icon name has to arrive as no icon, not as an icon with an empty name.
    EXPECT_FALSE(scheduled[0].largeIcon);
    EXPECT_EQ(scheduled[1].fireTime - nowMs, 60000);
    EXPECT_EQ(scheduled[1].largeIcon, "shark");
    EXPECT_EQ(scheduled[1].channel, "default");
    EXPECT_FALSE(scheduled[1].showInForeground);

    LogLines log;
    // This passes the mark of 1 s but stays far from 60 s, so one notification is shown and one
    // keeps waiting.
    RunSeconds(1.1);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("The device shows a notification: Come back (Retention_Soon)")));
    EXPECT_EQ(standins::ScheduledNotifications().size(), 1u);
    engine->RemoveAllDeliveredNotifications();
    EXPECT_THAT(standins::DisplayedNotifications(), IsEmpty());
}

TEST(LocalNotifications, TogglingWithoutThePermissionAsksTheSystem) {
    // The permission state has to be in place before the game starts and reads it.
    Setting::Override("device.notificationsPermission", "NotRequested");
    Game game;
    game.GoToTitle();
    // Reminders start switched off, so the first toggle below turns them on and the second turns
    // them off again.
    Preferences::SetInt("NotificationsState", 0);
    int changed = 0;
    Manager()->ToggleNotificationsEnabled(TarvoAnalytics::ELocalNotifPermissionZone::Menu_Options,
                                          {kNoOwner, [&] { ++changed; }});
    // The player's own switch changes at once, while the callback waits for the system's answer,
    // which needs time to pass.
    EXPECT_TRUE(Manager()->NotificationEnabledByTheUser());
    EXPECT_EQ(changed, 0);
    RunSeconds(0.4);
    EXPECT_EQ(changed, 1);  // the player allowed it meanwhile
    EXPECT_TRUE(Manager()->HasAppNotificationsPermissionGranted());

    Manager()->ToggleNotificationsEnabled(TarvoAnalytics::ELocalNotifPermissionZone::Menu_Options,
                                          {kNoOwner, [&] { ++changed; }});
    // The permission is there by now, so this toggle is answered before the call returns and no
    // frames are needed.
    EXPECT_EQ(changed, 2);
    EXPECT_FALSE(Manager()->NotificationEnabledByTheUser());
    // The fallback of -1 differs from the stored 0, so a missing preference could not pass for a
    // switched-off one.
    EXPECT_EQ(Preferences::GetInt("NotificationsState", -1), 0);
}
