#pragma once

#include "foundation/Prelude.h"

/// Ties balloons to the shark.
class BalloonSpawner : public Component {
public:
    void OnPlayerRevive() { PENDING(); }
    void BeginTransition() { PENDING(); }
    void EndTransition() { PENDING(); }
};
