#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/GameEventManager.h"

/// The manager of the jam event.
class DAZManager : public GameEventManager {
public:
    float GetBarProgress() const {
        PENDING();
        return 0;
    }
    void OnGarbageCollected(int /*amount*/) { PENDING(); }
    void SetIngameBackgroundSaturation() { PENDING(); }
    bool TryDisplayGreenGameJam() {
        PENDING();
        return false;
    }

    bool HasToShowInfoPopup = false;
    bool mIs4Roviz = false;  // the ocean variant
};
