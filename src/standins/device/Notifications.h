#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standins {

/// A reminder as the game posted it to the device.
struct PostedNotification {
    std::string channel;
    std::string title;
    std::string text;
    int64_t fireTime = 0;  // Unix milliseconds
    std::optional<std::string> largeIcon;
    std::string intentData;
    bool showInForeground = false;
};

/// Plays the device's notification service: channels, posting with a fire time, cancelling, the permission to post
/// (the setting `device.notificationsPermission`) and the reminder that last opened the app. It keeps what is posted
/// and cancelled, and while the game runs writes each reminder to the log as shown once it is due. Nothing reaches the
/// desktop, and nothing outlives the game.
void InstallNotifications();

/// Those not yet due, and those shown and not dismissed.
const std::vector<PostedNotification>& ScheduledNotifications();
const std::vector<PostedNotification>& DisplayedNotifications();
/// As if the player opened the app by touching a reminder with this intent data.
void OpenAppFromNotification(std::string intentData);

}  // namespace standins
