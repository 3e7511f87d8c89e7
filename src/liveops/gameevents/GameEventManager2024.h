#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/GameEventManager.h"

/// The event that is played in four phases of a warming sea.
class GameEventManager2024 : public GameEventManager {
public:
    bool GameEventEnded() const {
        PENDING();
        return true;
    }
    int GetCurrentBatteriesAvailable() {
        PENDING();
        return 0;
    }
    void OnBatteryCollected() { PENDING(); }
    void InitializeIngame() override { PENDING(); }
};
