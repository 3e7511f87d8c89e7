#pragma once

#include "foundation/Prelude.h"

/// Schedules one local notification while the game is away: for `pushTime`, or, once that has passed, one last time
/// after `delaySeconds`.
class NotificationManager : public Component {
public:
    void SetNotification();
    void CancelNotification();

    std::string pushTime;  // a local date and time
    std::string title;
    std::string message;
    int delaySeconds = 0;
    std::string notificationKey = "notificationKey";  // the preference that says when one was last scheduled

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    REGISTERED(NotificationManager, Component);
};
