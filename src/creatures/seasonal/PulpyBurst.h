#pragma once

#include "foundation/Prelude.h"

/// Throws fifteen pieces out of a burst point, one a frame, cycling through the templates; each drifts, spins and fades
/// out within two seconds. The burst runs on the run's particle manager, so it finishes after the edible has gone.
void SpawnPulpyGibs(Vector3 position, const std::vector<Handle<GameObject>>& templates);

/// The chocolate egg's burst, thrown the same way as the pulpy one.
inline void SpawnChoccyGibs(Vector3 position, const std::vector<Handle<GameObject>>& templates) {
    SpawnPulpyGibs(position, templates);
}
