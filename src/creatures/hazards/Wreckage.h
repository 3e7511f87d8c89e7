#pragma once

#include "foundation/Prelude.h"
#include "run/eating/DeathCause.h"

/// The debris of things that blow up.
namespace Wreckage {

struct Burst {
    Handle<GameObject> piece;
    int count;
    float speedMin, speedMax;
    float spinMin, spinMax;
    int bubbleTrails;  // how many of the pieces trail bubbles
    float scale;
};

/// Throws pieces outwards from the rim of the object's collider.
void Throw(const GameObject& source, const Burst& burst);
/// An angular velocity about any axis, of at most so many degrees a second.
Vector3 RandomSpin(float maxDegrees);
/// Counts a hazard as killed, for the missions and the museum, and removes it.
void RemoveHazard(const Handle<GameObject>& hazard, DeathCause cause);

}  // namespace Wreckage
