#pragma once

#include "liveops/gameevents/GameEventManager.h"

/// The manager of the scripted yearly game events.
class GameEventsManager2023 : public GameEventManager {
public:
    void OnEventPointsCollected(int /*amount*/) { PENDING(); }

    bool CanGetEventPoints = true;
};
