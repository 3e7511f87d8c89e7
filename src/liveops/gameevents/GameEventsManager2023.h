#pragma once

#include "liveops/gameevents/GameEventManager.h"

/// The manager of the scripted yearly game events.
class GameEventsManager2023 : public GameEventManager {
public:
    void OnEventPointsCollected(int /*amount*/) { PENDING(); }
    /// Reports a step of the story once, as an analytics milestone.
    void OnNewStateActivated(const std::string& /*stepName*/, const std::string& /*actionName*/) { PENDING(); }

    int32_t TotalEventPointsCollected = 0;
    int32_t EventPointsPerSegment = 0;
    int32_t mSegmentIndex = 0;  // the segment being filled
};
