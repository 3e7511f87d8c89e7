#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animation;
}

/// One frame of the bomb doors and the bomb clock of a flying boss: over its target it opens the doors, and a bomb is
/// due one `frequency` after they opened and once every `frequency` after that; away from it, the doors close.
/// Returns true on the frames when a bomb is due.
bool StepBombBay(bool overTarget, float frequency, float& timer, bool& doorsOpen, const Handle<Animation>& animation,
                 Vector3 position);
