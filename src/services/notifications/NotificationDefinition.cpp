/*
 * Turns the remote configuration of one reminder into a NotificationDefinition, with defaults for
 * what is absent, and works out the time an entry has left.
 */
#include "services/notifications/NotificationDefinition.h"

#include "app/config/RemoteConfigManager.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"

namespace Tarvo {
namespace {

constexpr std::string_view kSeasonDatePattern = "yyyy-MM-dd HH:mm";

}  // namespace

Ref<NotificationDefinition> NotificationDefinition::FromRemoteConfig(RemoteConfigManager& provider,
                                                                     LocalNotificationCategories category,
                                                                     std::string sku, const std::string& prefix) {
    const auto key = [&prefix](std::string_view name) { return prefix + std::string(name); };
    Ref<NotificationDefinition> definition = New<NotificationDefinition>();
    definition->Category = category;
    // The sku is moved away here, so the keys are built from prefix, which already contains it.
    definition->Sku = std::move(sku);
    definition->Enabled = provider.GetVariableBoolean(key("Enabled"), false);
    definition->DelayedSeconds = MyUtils::TimeToSeconds(provider.GetVariableString(key("DelayTime"), "0s"));
    definition->Priority = provider.GetVariableInt(key("Priority"), 1);
    definition->Tid = provider.GetVariableString(key("TID"), "");
    definition->Icon = provider.GetVariableString(key("Icon"), "");
    if (category == LocalNotificationCategories::Seasons) {
        // A season counts from a fixed date, so its TimeStart is not read from configuration. A
        // date that does not parse throws, and the caller leaves out this one definition.
        definition->TimeStart = LocalNotificationTimeStart::NotificationDate;
        definition->NotificationDate =
            DateTime::ParseExact(provider.GetVariableString(key("NotificationDate"), "2022-02-22 22:22"),
                                 kSeasonDatePattern, DateStyle::Local, Culture::Invariant());
    } else {
        // An unknown name falls back to AppStarted, the same as an absent one.
        definition->TimeStart = TryParseEnum<LocalNotificationTimeStart>(
                                    provider.GetVariableString(key("TimeStart"), "AppStarted"), Casing::Ignore)
                                    .value_or(LocalNotificationTimeStart::AppStarted);
    }
    if (provider.HasVariable(key("Criteria"))) {
        Value criteria = provider.GetVariableObject(key("Criteria"));
        // Anything but a map is ignored, so Criteria stays null and TryActivateNotification skips
        // its criteria checks.
        if (criteria.IsMap()) definition->Criteria = std::move(criteria);
    }
    return definition;
}

std::string NotificationDefinition::CategoryAndSku() const { return Format("{0}_{1}", Category, Sku); }

TimeSpan NotificationEntry::GetTimeLeftToNotify() const {
    const TimeSpan left = NotifyAt - DateTime::Now();
    // A due time already past gives zero, so callers need not handle a negative span.
    return left < TimeSpan() ? TimeSpan() : left;
}

}  // namespace Tarvo
