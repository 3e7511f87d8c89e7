/*
 * Schedules a local notification when the game is paused or quits, and withdraws it on return
 * while its date is still ahead. The preference under notificationKey is the state between runs:
 * it is filled when a notification is scheduled and emptied when one is cancelled. After pushTime
 * has passed, that preference decides whether another may be scheduled.
 */
#include "regional/identity/bindings/NotificationManager.h"

#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Register.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/Debug.h"

namespace {

// Scheduling and cancelling must use the same id, or the cancel would miss the pending
// notification.
constexpr int kNotificationId = 1;
constexpr int64_t kMillisecondsInSecond = 1000;
constexpr int64_t kColor = 0xFFFF4444;  // alpha, red, green, blue

JavaObject Service() { return Bridge::FindClass(Bridge::kNotificationsClass); }

TimeSpan TimeUntil(const std::string& date) { return DateTime::Parse(date) - DateTime::Now(); }

}  // namespace

REGISTER(NotificationManager) {
    FIELD(pushTime);
    FIELD(title);
    FIELD(message);
    FIELD(delaySeconds);
    FIELD(notificationKey);
}

void NotificationManager::Awake() {
    CancelNotification();
    KeepAcrossScenes(GetGameObject());
}

void NotificationManager::OnApplicationPause(bool paused) { paused ? SetNotification() : CancelNotification(); }

void NotificationManager::OnApplicationQuit() {
    CancelNotification();
    SetNotification();
}

// Does nothing once pushTime has passed: the preference then stays filled, which keeps
// SetNotification from scheduling again.
void NotificationManager::CancelNotification() {
    if (TimeUntil(pushTime).Ticks() <= 0) return;
    Preferences::SetString(notificationKey, "");
    Service().Call("cancel", kNotificationId);
}

void NotificationManager::SetNotification() {
    const TimeSpan untilDue = TimeUntil(pushTime);
    const bool isAhead = untilDue.Ticks() > 0;
    // The service gets milliseconds: a pushTime 90 seconds ahead gives 90000, and a passed one
    // with delaySeconds of 60 gives 60000.
    const int64_t delay = (isAhead ? std::llrint(untilDue.TotalSeconds()) : delaySeconds) * kMillisecondsInSecond;
    Debug::Log(Concat("Notification delay: ", delay));
    if (!isAhead) {
        if (!Preferences::GetString(notificationKey).empty()) return;
        Service().Call("cancel", kNotificationId);
    }
    Preferences::SetString(notificationKey, DateTime::Now().ToString());
    const ValueMap style{{"color", kColor}, {"sound", true},           {"vibrate", true},
                         {"lights", true},  {"largeIcon", "app_icon"}, {"channel", "default"}};
    Service().Call("schedule", kNotificationId, delay, title, message, Value(style));
}
