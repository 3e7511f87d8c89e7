#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

class RemoteConfigManager;

namespace Tarvo {

ENUM(LocalNotificationCategories, None, Retention, Inactivity, DailyReward, LiveEvents, PromoOffers, SharkDiscounts,
     Seasons);
ENUM(LocalNotificationTimeStart, Unknown, AppStarted, AppClosed, Tomorrow, EventEnds, NotificationDate);
ENUM(LocalNotificationLocalizationKey, LiveEventName, LiveEventScore, LiveEventScoreUnit, SharkDiscountName,
     SharkDiscountPercent);

/// One reminder as remote configuration describes it.
class NotificationDefinition : public Object {
public:
    /// `prefix` is "LocalNotifications.Categories.{category}.{sku}.". Throws `FormatError` for a season whose date does
    /// not read as "yyyy-MM-dd HH:mm".
    static Ref<NotificationDefinition> FromRemoteConfig(RemoteConfigManager& provider,
                                                        LocalNotificationCategories category, std::string sku,
                                                        const std::string& prefix);

    /// "{category}_{sku}": how the engine and analytics know it.
    std::string CategoryAndSku() const;

    LocalNotificationCategories Category = LocalNotificationCategories::None;
    std::string Sku;
    bool Enabled = false;
    int32_t DelayedSeconds = 0;
    int32_t Priority = 1;  // the higher wins when two collide
    std::string Tid;       // the text of the message
    std::string Icon;      // empty for none
    LocalNotificationTimeStart TimeStart = LocalNotificationTimeStart::AppStarted;
    Value Criteria;  // a map, or null for none
    DateTime NotificationDate = DateTime::Now();
};

/// A reminder that may be handed to the device.
class NotificationEntry : public Object {
public:
    NotificationEntry(Ref<NotificationDefinition> definition, std::string title, std::string message)
        : m_definition(std::move(definition)), m_title(std::move(title)), m_message(std::move(message)) {}

    const Ref<NotificationDefinition>& Definition() const { return m_definition; }
    const std::string& Title() const { return m_title; }
    const std::string& Message() const { return m_message; }
    /// Never below zero.
    TimeSpan GetTimeLeftToNotify() const;

    bool Active = false;
    DateTime NotifyAt = DateTime::MaxValue();  // local time

private:
    Ref<NotificationDefinition> m_definition;
    std::string m_title;
    std::string m_message;
};

}  // namespace Tarvo
