/*
 * Schedules and shows local notifications through the platform's Java notification service.
 * CreateInstance makes the Android engine and registers its channel, after which scheduled and
 * immediate notifications both go through Post, which turns an entry into the map that the service
 * takes. Scheduling replaces whatever was scheduled before. Permission questions are put to the
 * service at each call, with nothing cached here. The iOS methods in this code only write to the
 * log.
 */
#include "services/notifications/LocalNotificationsEngine.h"

#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/platform/Bridge.h"
#include "foundation/logging/ZQ.h"
#include "services/notifications/NotificationDefinition.h"

namespace {

/// The service's permission states and channel importances.
enum class PermissionStatus { NotRequested = 0, Allowed = 1, Denied = 2, DeniedDontAskAgain = 3, RequestPending = 4 };
constexpr int kImportanceDefault = 3;
constexpr int kPresentDelaySeconds = 1;

JavaObject Service() { return Bridge::FindClass(Bridge::kNotificationsClass); }

// The service's number is cast unchecked, so the enum's values must match the service's. A number
// outside them counts neither as allowed nor as open to a request.
PermissionStatus Status() { return static_cast<PermissionStatus>(Service().Call("permissionStatus").ToInt()); }

/// Fire times cross the bridge as Unix milliseconds.
void Post(const Tarvo::NotificationEntry& entry, DateTime fireAt, bool showInForeground) {
    const Tarvo::NotificationDefinition& definition = *entry.Definition();
    Value notification = Value::NewMap();
    notification.Set("title", entry.Title());
    notification.Set("text", entry.Message());
    // The time is taken to UTC before the epoch is subtracted. Without that, a local time in UTC+2
    // would be sent two hours, or 7,200,000 milliseconds, too late.
    notification.Set("fireTime",
                     (fireAt.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond);
    // The key is left out altogether when the definition names no icon.
    if (!definition.Icon.empty()) notification.Set("largeIcon", definition.Icon);
    // The category and SKU travel with the notification, to identify it when it is opened.
    notification.Set("intentData", definition.CategoryAndSku());
    notification.Set("showInForeground", showInForeground);
    Service().Call("post", notification, MorvDrel::LocalNotificationsEngine_Android::ChannelId);
}

}  // namespace

Ref<LocalNotificationsEngine> LocalNotificationsEngine::CreateInstance() {
    platform = New<MorvDrel::LocalNotificationsEngine_Android>();
    // Registers the channel before the engine is handed out, since Post names that channel in
    // every notification and Android 8 and later drop those whose channel does not exist.
    platform->Initialize();
    return platform;
}

namespace MorvDrel {

void LocalNotificationsEngine_Android::Initialize() {
    Service().Call("registerChannel", ChannelId, "Default Channel", "Generic notifications", kImportanceDefault);
}

bool LocalNotificationsEngine_Android::HasAppNotificationsAllowed() { return Status() == PermissionStatus::Allowed; }

bool LocalNotificationsEngine_Android::CanAppNotificationsPermissionsBeRequested() {
    const PermissionStatus status = Status();
    // A request that is still pending counts as one that can be made; both kinds of denial do not.
    return status == PermissionStatus::NotRequested || status == PermissionStatus::RequestPending;
}

void LocalNotificationsEngine_Android::RequestAppNotificationsPermission() {
    // Asks only when the permission is missing. Nothing is returned, so the outcome has to be read
    // later through HasAppNotificationsAllowed.
    if (!Service().Call("hasPermission", NotificationsPermissions).AsBool()) {
        Service().Call("requestPermission", NotificationsPermissions);
    }
}

void LocalNotificationsEngine_Android::OpenAppSetting() { Service().Call("openSettings"); }

std::string LocalNotificationsEngine_Android::GetNotificationSkuThatLaunchedApp(bool /*resetValue*/) {
    const JavaValue data = Service().Call("lastIntentData");
    // An app that was not opened from a notification has no such data, and the null becomes an
    // empty string. The reset flag is ignored.
    return data.IsNull() ? std::string() : data.AsString();
}

void LocalNotificationsEngine_Android::ScheduleNotifications(const Entries& entries) {
    // Clearing first keeps repeated calls from piling up duplicates. It also means that the list
    // must be complete, and that an empty list leaves nothing scheduled.
    RemoveAllScheduledNotifications();
    for (const Ref<Tarvo::NotificationEntry>& entry : entries) {
        if (!entry->Active) continue;
        // Drops the fraction and adds one, so the notification comes up to a second late but not
        // early: 59.4 seconds become 60, and exactly 60 become 61.
        const double seconds = std::trunc(entry->GetTimeLeftToNotify().TotalSeconds()) + 1;
        Post(*entry, DateTime::Now().AddSeconds(seconds), false);
    }
}

void LocalNotificationsEngine_Android::PresentNotificationNow(const Tarvo::NotificationEntry& entry) {
    ZQ::LocalNotifications.Log(Format("Engine presenting notification {0}, in {1}s",
                                      entry.Definition()->CategoryAndSku(), kPresentDelaySeconds));
    // Takes the same path as a scheduled notification, one second ahead, but asks to be shown even
    // while the app is in the foreground, which scheduled ones do not.
    Post(entry, DateTime::Now().AddSeconds(kPresentDelaySeconds), true);
}

void LocalNotificationsEngine_Android::RemoveAllDeliveredNotifications() { Service().Call("cancelAllDisplayed"); }

void LocalNotificationsEngine_Android::RemoveAllScheduledNotifications() { Service().Call("cancelAllScheduled"); }

void LocalNotificationsEngine_iOS::ScheduleNotifications(const Entries& entries) {
    for (const Ref<Tarvo::NotificationEntry>& entry : entries) {
        if (!entry->Active) continue;
        // Inactive entries are skipped as on Android, but the rest are only logged: nothing is
        // scheduled, and nothing is cancelled first.
        ZQ::LocalNotifications.Log(Format("Engine scheduling notification {0}, in {1}",
                                          entry->Definition()->CategoryAndSku(), entry->GetTimeLeftToNotify()));
    }
}

void LocalNotificationsEngine_iOS::PresentNotificationNow(const Tarvo::NotificationEntry& entry) {
    // Writes the same line as the Android engine, but posts no notification.
    ZQ::LocalNotifications.Log(Format("Engine presenting notification {0}, in {1}s",
                                      entry.Definition()->CategoryAndSku(), kPresentDelaySeconds));
}

}  // namespace MorvDrel
