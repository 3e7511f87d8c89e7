/*
 * Passes its two sizes once, at start, to the SpawnedObject beside it, and does nothing where
 * there is none.
 */
#include "run/player/BoundsIncreaserComponent.h"

#include "engine/core/Register.h"
#include "run/spawning/SpawnedObject.h"

REGISTER(BoundsIncreaserComponent) {
    FIELD(IncreaseBoundsXSize);
    FIELD(IncreaseBoundsYSize);
}

void BoundsIncreaserComponent::Start() {
    if (const auto spawned = GetComponent<SpawnedObject>())
        spawned->IncreaseCullingSize(IncreaseBoundsXSize, IncreaseBoundsYSize);
}
