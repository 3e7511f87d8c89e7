#pragma once

#include "foundation/Prelude.h"

/// Asks the camera to frame its object while the shark is near.
class TriggerBossCam : public Component {
public:
    TriggerBossCam() { PENDING(); }
};
