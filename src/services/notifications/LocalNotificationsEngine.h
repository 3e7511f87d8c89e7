#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {
class NotificationEntry;
}

/// The platform side of the reminders: the channel, posting and cancelling, the permission to post, and which
/// reminder opened the app. The manager holds one and never talks to the system itself.
class LocalNotificationsEngine : public Object {
public:
    using Entries = std::vector<Ref<Tarvo::NotificationEntry>>;

    /// Makes this build's engine, keeps it in `platform` and initialises it.
    static Ref<LocalNotificationsEngine> CreateInstance();

    virtual bool IsGetScheduledNotificationsSupported() const = 0;
    virtual void Initialize() = 0;
    virtual bool HasAppNotificationsAllowed() = 0;
    virtual bool CanAppNotificationsPermissionsBeRequested() = 0;
    virtual void RequestAppNotificationsPermission() = 0;
    virtual void OpenAppSetting() = 0;
    /// Empty when no reminder opened the app.
    virtual std::string GetNotificationSkuThatLaunchedApp(bool resetValue) = 0;
    /// Replaces every pending reminder by the active entries.
    virtual void ScheduleNotifications(const Entries& entries) = 0;
    virtual void PresentNotificationNow(const Tarvo::NotificationEntry& entry) = 0;
    virtual void RemoveAllDeliveredNotifications() = 0;
    virtual void RemoveAllScheduledNotifications() = 0;
    virtual std::vector<std::string> GetScheduledNotifications() = 0;

    static inline Ref<LocalNotificationsEngine> platform;  // the engine made last
};

namespace MorvDrel {

/// Through the system's notification service. Its failures reach the caller.
class LocalNotificationsEngine_Android : public LocalNotificationsEngine {
public:
    static constexpr std::string_view ChannelId = "default";
    static constexpr std::string_view NotificationsPermissions = "android.permission.POST_NOTIFICATIONS";

    bool IsGetScheduledNotificationsSupported() const override { return false; }
    void Initialize() override;
    bool HasAppNotificationsAllowed() override;
    bool CanAppNotificationsPermissionsBeRequested() override;
    void RequestAppNotificationsPermission() override;
    void OpenAppSetting() override;
    std::string GetNotificationSkuThatLaunchedApp(bool resetValue) override;
    void ScheduleNotifications(const Entries& entries) override;
    void PresentNotificationNow(const Tarvo::NotificationEntry& entry) override;
    void RemoveAllDeliveredNotifications() override;
    void RemoveAllScheduledNotifications() override;
    std::vector<std::string> GetScheduledNotifications() override { return {}; }
};

/// Only says what it would do.
class LocalNotificationsEngine_iOS : public LocalNotificationsEngine {
public:
    bool IsGetScheduledNotificationsSupported() const override { return true; }
    void Initialize() override {}
    bool HasAppNotificationsAllowed() override { return false; }
    bool CanAppNotificationsPermissionsBeRequested() override { return false; }
    void RequestAppNotificationsPermission() override {}
    void OpenAppSetting() override {}
    std::string GetNotificationSkuThatLaunchedApp(bool) override { return {}; }
    void ScheduleNotifications(const Entries& entries) override;
    void PresentNotificationNow(const Tarvo::NotificationEntry& entry) override;
    void RemoveAllDeliveredNotifications() override {}
    void RemoveAllScheduledNotifications() override {}
    std::vector<std::string> GetScheduledNotifications() override { return {}; }
};

/// Allows everything and does nothing.
class LocalNotificationsEngine_Editor : public LocalNotificationsEngine {
public:
    bool IsGetScheduledNotificationsSupported() const override { return true; }
    void Initialize() override {}
    bool HasAppNotificationsAllowed() override { return true; }
    bool CanAppNotificationsPermissionsBeRequested() override { return true; }
    void RequestAppNotificationsPermission() override {}
    void OpenAppSetting() override {}
    std::string GetNotificationSkuThatLaunchedApp(bool) override { return {}; }
    void ScheduleNotifications(const Entries&) override {}
    void PresentNotificationNow(const Tarvo::NotificationEntry&) override {}
    void RemoveAllDeliveredNotifications() override {}
    void RemoveAllScheduledNotifications() override {}
    std::vector<std::string> GetScheduledNotifications() override { return {}; }
};

}  // namespace MorvDrel
