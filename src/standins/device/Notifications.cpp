#include "standins/device/Notifications.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Setting.h"

namespace standins {
namespace {

using namespace engine;

ENUM(PermissionStatus, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending);

const Setting kPermission{"device.notificationsPermission", "Allowed"};

struct Service {
    std::vector<std::string> channels;
    std::vector<PostedNotification> scheduled;
    std::vector<PostedNotification> displayed;
    std::optional<std::string> launchIntent;
    std::optional<PermissionStatus> status;  // once asked, what the player answered
};

Service& State() {
    static Service service;
    return service;
}

PermissionStatus CurrentStatus() {
    if (State().status) return *State().status;
    const auto configured = TryParseEnum<PermissionStatus>(kPermission.Text(), Casing::Ignore);
    if (!configured)
        Log::Warning("The device's notification permission is " + kPermission.Text() + ", no state it knows");
    return configured.value_or(PermissionStatus::Allowed);
}

int64_t NowInMilliseconds() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

PostedNotification Read(const Value& notification, std::string channel) {
    PostedNotification posted{.channel = std::move(channel),
                              .title = notification.At("title").AsString(),
                              .text = notification.At("text").AsString(),
                              .fireTime = notification.At("fireTime").AsInt64(),
                              .intentData = notification.At("intentData").AsString(),
                              .showInForeground = notification.At("showInForeground").AsBool()};
    if (notification.Contains("largeIcon")) posted.largeIcon = notification.At("largeIcon").AsString();
    return posted;
}

JavaValue Post(const JavaArguments& arguments) {
    std::string channel = arguments.at(1).AsString();
    if (std::ranges::find(State().channels, channel) == State().channels.end()) {
        throw JavaError("There is no notification channel " + channel);
    }
    State().scheduled.push_back(Read(arguments.at(0), std::move(channel)));
    return {};
}

/// Shows what has fallen due, in the order of posting.
void ShowDueNotifications() {
    auto& scheduled = State().scheduled;
    if (scheduled.empty()) return;
    const int64_t now = NowInMilliseconds();
    const auto due =
        std::ranges::stable_partition(scheduled, [now](const auto& entry) { return entry.fireTime > now; });
    for (auto it = due.begin(); it != due.end(); ++it) {
        Log::Info("The device shows a notification: " + it->text + " (" + it->intentData + ")");
        State().displayed.push_back(std::move(*it));
    }
    scheduled.erase(due.begin(), due.end());
}

FRAME_SYSTEM(Phase::Network, ShowDueNotifications);

}  // namespace

void InstallNotifications() {
    State() = {};
    const auto answerNothing = [](const JavaArguments&) -> JavaValue { return {}; };
    Bridge::DefineClass(Bridge::kNotificationsClass)
        .Define("schedule", answerNothing)
        .Define("cancel", answerNothing)
        .Define("registerChannel",
                [](const JavaArguments& arguments) -> JavaValue {
                    const std::string id = arguments.at(0).AsString();
                    if (std::ranges::find(State().channels, id) == State().channels.end())
                        State().channels.push_back(id);
                    return {};
                })
        .Define("post", Post)
        .Define("cancelAllScheduled",
                [](const JavaArguments&) -> JavaValue {
                    State().scheduled.clear();
                    return {};
                })
        .Define("cancelAllDisplayed",
                [](const JavaArguments&) -> JavaValue {
                    State().displayed.clear();
                    return {};
                })
        .Define("permissionStatus", [](const JavaArguments&) -> JavaValue { return static_cast<int>(CurrentStatus()); })
        .Define("hasPermission",
                [](const JavaArguments&) -> JavaValue { return CurrentStatus() == PermissionStatus::Allowed; })
        .Define("requestPermission",
                [](const JavaArguments&) -> JavaValue {
                    // The player is asked once, and accepts.
                    const PermissionStatus status = CurrentStatus();
                    if (status == PermissionStatus::NotRequested || status == PermissionStatus::RequestPending) {
                        State().status = PermissionStatus::Allowed;
                    }
                    return {};
                })
        .Define("openSettings",
                [](const JavaArguments&) -> JavaValue {
                    Log::Info("The device would open the game's notification settings");
                    return {};
                })
        .Define("lastIntentData", [](const JavaArguments&) -> JavaValue {
            if (!State().launchIntent) return {};
            return *State().launchIntent;
        });
}

const std::vector<PostedNotification>& ScheduledNotifications() { return State().scheduled; }
const std::vector<PostedNotification>& DisplayedNotifications() { return State().displayed; }

void OpenAppFromNotification(std::string intentData) { State().launchIntent = std::move(intentData); }

}  // namespace standins
