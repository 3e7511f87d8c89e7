/*
 * Runs the reminders from the start of the game through pause and resume, and keeps the user's
 * on-off choice. Initialize makes the engine, builds one entry per definition and starts the first
 * refresh; Tick then repeats the refresh at an interval. Definitions must be loaded before
 * Initialize, since the entries are built from them there. A null _engine means there are no
 * reminders, so the methods that need it test it first.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/timing/Timers.h"
#include "services/notifications/LocalNotificationsEngine.h"

namespace Tarvo {
namespace {

constexpr std::string_view kStateKey = "NotificationsState";
// SetNotificationEnabledByTheUser writes 1 or 0, so reading back -1 means that nothing was ever
// stored.
constexpr int kNeverChanged = -1;
constexpr float kPermissionRecheckSeconds = 0.3f;

}  // namespace

void LocalNotificationsManager::Initialize() {
    if (_initialised) return;
    _initialised = true;
    m_notificationUpdateOnPauseAndResumeEnabled = true;

    // A failing notification service must not stop the start: the game goes on without reminders.
    try {
        _engine = LocalNotificationsEngine::CreateInstance();
        _engine->RemoveAllDeliveredNotifications();
    } catch (const std::exception& error) {
        ZQ::LocalNotifications.Error(Format("The notification service failed, so there are no reminders: {0}", error));
        // The engine may already be made when clearing the delivered reminders throws, so it is
        // dropped here to leave one plain state for the null tests.
        _engine = nullptr;
    }
    TryRequestAppNotificationsPermissionAtStartup();

    m_notificationEnabledByTheUser = Preferences::GetInt(kStateKey, 1) != 0;
    if (HasAppNotificationsPermissionGranted() && !m_notificationEnabledByTheUser)
        SetNotificationEnabledByTheUser(true);

    TrySendSkuLaunchedAppAnalytic("NewStart");
    GenerateEntriesFromDefinitions();
    TaskExtensions::FireAndForget(RefreshActiveNotificationsAsync());
}

// Can turn the feature on but not off: once m_isEnabled is true the configuration is no longer
// asked.
void LocalNotificationsManager::ApplyRemoteConfig(RemoteConfigManager& provider) {
    if (!m_isEnabled) m_isEnabled = provider.GetVariableBoolean("LocalNotifications.Enabled", false);
}

void LocalNotificationsManager::SetNotificationEnabledByTheUser(bool value) {
    Preferences::SetInt(kStateKey, value ? 1 : 0);
    Preferences::Save();
    m_notificationEnabledByTheUser = value;
    ZQ::LocalNotifications.Log(Format("NotificationEnabledByTheUser set to {0}", value));
}

void LocalNotificationsManager::TryRequestAppNotificationsPermissionAtStartup() {
    // No build of this edition asks at start-up: the platform is unavailable.
    if (!IsAvailableForThisPlatform() || !m_askForUserPermissionAtBoot) return;
    OnStartupPermissionRequestCompleted();
}

void LocalNotificationsManager::OnStartupPermissionRequestCompleted() {
    TarvoAnalytics::ReportLocalNotificationOSPermissionQuery(AreNotificationsActive(),
                                                             ELocalNotifPermissionZone::App_Boot);
}

void LocalNotificationsManager::TrySendSkuLaunchedAppAnalytic(std::string_view appState) {
    if (!m_isEnabled || !_engine) return;
    // Asks for a reset because this runs at start and again on each resume, and one tap should be
    // reported once.
    const std::string sku = _engine->GetNotificationSkuThatLaunchedApp(true);
    if (sku.empty()) return;
    ZQ::LocalNotifications.Log(Format("App was launched by user click on LocalNotification: {0}", sku));
    for (const auto& [key, definition] : _allNotificationsDefinitions) {
        // Compares with CategoryAndSku and not the map key, which keeps the category as
        // configuration spells it: a category written "retention" gives the key "retention_x" but
        // the sku "Retention_x".
        if (definition->CategoryAndSku() == sku) TarvoAnalytics::ReportLocalNotificationReturn(*definition, appState);
    }
}

// Appends without emptying the list, so a second call would give each definition two entries; the
// guard in Initialize keeps it to one call from there.
void LocalNotificationsManager::GenerateEntriesFromDefinitions() {
    for (const auto& [key, definition] : _allNotificationsDefinitions) {
        _allNotifications.push_back(New<NotificationEntry>(definition, "", ResolveMessage(*definition)));
    }
}

std::string LocalNotificationsManager::ResolveMessage(const NotificationDefinition& definition) const {
    std::string message = Localization::instance()->Get(definition.Tid);
    for (const auto& [key, value] : _localizationKeys) {
        // Swaps each {key} in the text for its value, so with LiveEventScore at 500 "Eat
        // {LiveEventScore}" becomes "Eat 500". A placeholder without a value stays as it is.
        message = Text::Replace(message, Format("{{{0}}}", key), value);
    }
    return message;
}

void LocalNotificationsManager::Tick() { TryRefreshActiveNotifications(); }

void LocalNotificationsManager::TryRefreshActiveNotifications() {
    if (!_initialised || !_engine || !m_isEnabled || !m_notificationUpdateOnPauseAndResumeEnabled) return;
    if (!_updateNotificationsTimer) _updateNotificationsTimer = New<UnscaledVantorTimer>();
    if (!_updateNotificationsTimer->Started()) _updateNotificationsTimer->Start();
    if (!_updateNotificationsTimer->HasReached(_intervalToUpdateAllNotifications)) return;
    TaskExtensions::FireAndForget(RefreshActiveNotificationsAsync());
    // Restarts without waiting for the refresh; if one outlasts the interval, the next returns at
    // once on _updatingNotifications.
    _updateNotificationsTimer->Restart();
}

void LocalNotificationsManager::OnAppPausedOrResumed(bool paused) {
    ZQ::LocalNotifications.Log(Format("On App Paused Or Resumed: {0}", paused ? "paused" : "resumed"));
    if (!_engine || !m_isEnabled || !m_notificationUpdateOnPauseAndResumeEnabled) return;
    if (paused) {
        // Nothing is scheduled: this edition offers no reminders. The question stays, as the system may log it.
        if (m_notificationEnabledByTheUser) _engine->HasAppNotificationsAllowed();
        return;
    }
    TrySendSkuLaunchedAppAnalytic("Maximize");
    _engine->RemoveAllScheduledNotifications();
    _engine->RemoveAllDeliveredNotifications();
}

void LocalNotificationsManager::SubmitNotifications() {
    if (_engine) _engine->ScheduleNotifications(_allNotifications);
}

void LocalNotificationsManager::ToggleNotificationsEnabled(ELocalNotifPermissionZone location, Action<> onChanged) {
    const bool allowedBefore = HasAppNotificationsPermissionGranted();
    // With the system permission in place, only the stored choice flips and the callback runs at
    // once. Without it, the choice is set to on and the system is asked, which takes time.
    if (allowedBefore) {
        SetNotificationEnabledByTheUser(!m_notificationEnabledByTheUser);
        TarvoAnalytics::ReportLocalNotificationPermissionState(
            m_notificationEnabledByTheUser && HasAppNotificationsPermissionGranted(),
            ELocalNotifPermissionZone::Menu_Options);
        onChanged();
        return;
    }
    SetNotificationEnabledByTheUser(true);
    ToggleAppNotificationsByOpeningAppSettingsOrRequestingAppPermission();
    // The request returns no answer, so the permission is read again after 0.3 seconds.
    // allowedBefore is false on this path, so only a new grant is reported and calls onChanged.
    // The lambda keeps a bare this, so the manager must outlive the wait.
    Rozu::Wait(kPermissionRecheckSeconds, {kNoOwner, [this, allowedBefore, location, onChanged] {
                                               const bool allowed = HasAppNotificationsPermissionGranted();
                                               if (allowed == allowedBefore) return;
                                               TarvoAnalytics::ReportLocalNotificationPermissionState(allowed,
                                                                                                      location);
                                               onChanged();
                                           }});
}

void LocalNotificationsManager::ToggleAppNotificationsByOpeningAppSettingsOrRequestingAppPermission() {
    if (!_engine) return;
    // A permission already granted can be withdrawn only in the system's settings. One not granted
    // is requested while the system still allows a request, and otherwise the settings are the way
    // left.
    if (_engine->HasAppNotificationsAllowed()) return _engine->OpenAppSetting();
    if (_engine->CanAppNotificationsPermissionsBeRequested()) return _engine->RequestAppNotificationsPermission();
    _engine->OpenAppSetting();
}

// All gates must be open: remote configuration, the user's choice, the system permission and the
// platform. HasAppNotificationsPermissionsGrantedAndEnabledByTheUser tests only the choice and the
// permission.
bool LocalNotificationsManager::AreNotificationsActive() const {
    return m_isEnabled && m_notificationEnabledByTheUser && _engine && HasAppNotificationsPermissionGranted() &&
           IsAvailableForThisPlatform();
}

bool LocalNotificationsManager::HasAppNotificationsPermissionGranted() const {
    return _engine && _engine->HasAppNotificationsAllowed();
}

bool LocalNotificationsManager::HasAppNotificationsPermissionsGrantedAndEnabledByTheUser() const {
    return m_notificationEnabledByTheUser && HasAppNotificationsPermissionGranted();
}

bool LocalNotificationsManager::HasUserChangedNotificationSettings() const {
    return Preferences::GetInt(kStateKey, kNeverChanged) != kNeverChanged;
}

bool LocalNotificationsManager::IsGetScheduledNotificationsSupported() const {
    return _engine && _engine->IsGetScheduledNotificationsSupported();
}

std::vector<std::string> LocalNotificationsManager::GetScheduledNotifications() const {
    return _engine ? _engine->GetScheduledNotifications() : std::vector<std::string>();
}

// Empties the list of entries as well as the system's schedule, so later refreshes find nothing to
// activate until entries are generated again.
void LocalNotificationsManager::RemoveAllScheduledNotifications() {
    if (!_engine) return;
    DEV_NotifStatusLog.clear();
    _allNotifications.clear();
    _engine->RemoveAllScheduledNotifications();
}

LocalNotificationsManager::Entries LocalNotificationsManager::ActiveNotifications() const {
    Entries active;
    for (const auto& entry : _allNotifications) {
        if (entry->Active) active.push_back(entry);
    }
    return active;
}

std::vector<Ref<NotificationDefinition>> LocalNotificationsManager::DEV_GetAllNotifDefs() const {
    return _allNotificationsDefinitions.Values();
}

// Ignores Active and NotifyAt, so a reminder that is not due can be tried out; the first entry
// that matches is shown, and an unknown name does nothing.
void LocalNotificationsManager::DEV_FireNotificationNow(const std::string& categoryAndSku) {
    if (!_engine) return;
    for (const auto& entry : _allNotifications) {
        if (entry->Definition()->CategoryAndSku() != categoryAndSku) continue;
        ZQ::LocalNotifications.Log(Format("Firing notification {0} now", categoryAndSku));
        _engine->PresentNotificationNow(*entry);
        return;
    }
}

void LocalNotificationsManager::DEV_setDebugNotifStatus(const NotificationDefinition& definition, std::string message) {
    DEV_NotifStatusLog[definition.CategoryAndSku()] = std::move(message);
}

void LocalNotificationsManager::DEV_ClearAllDebugNotifStatus() {
    if (BuildPlatform::IsDevelopment()) DEV_NotifStatusLog.clear();
}

std::string LocalNotificationsManager::GetNotificationsStatusLogPretty() const {
    std::string pretty;
    for (const auto& [key, value] : DEV_NotifStatusLog) pretty += key + ": " + value + "\n";
    return pretty;
}

}  // namespace Tarvo
