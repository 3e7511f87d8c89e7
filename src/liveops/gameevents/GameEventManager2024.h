#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/GameEventManager.h"

/// The event that is played in four phases of a warming sea.
class GameEventManager2024 : public GameEventManager {
public:
    void InitializeIngame() override { PENDING(); }
};
