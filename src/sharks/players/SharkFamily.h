#pragma once

#include "foundation/Prelude.h"

#include "creatures/ai/AnimControl.h"
#include "engine/core/Errors.h"

namespace engine {
class ParticleSystem;
}

/// Pieces of animation that several sharks of the roster share.
namespace SharkFamily {

/// A shot fired on land: `custom1` while the shark walks, `custom3` while it stands.
void LoopShotOnLand(AnimControl& animControl, Vector3 desiredVelocity);
/// The kraken's and the luminite's guard on a hit reaction: none in one, while dying (whose clip must end for the
/// save-me offer), while unstoppable, or while sawing or whipping.
bool HitReactAllowed(AnimControl& animControl, bool unstoppable);

/// The entry of a step's effects that a clip's mark names by its value; a mark beyond the list is a content error.
template <class T>
const T& StepEffect(const std::vector<T>& effects, float mark) {
    const auto index = static_cast<size_t>(mark);
    if (mark < 0 || index >= effects.size()) throw RangeError("A step mark names no effect");
    return effects[index];
}

}  // namespace SharkFamily
