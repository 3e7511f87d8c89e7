#pragma once

#include "run/areas/AreaTransitionManager.h"

/// In this area fish hang still and mind nobody.
inline bool IsInHyperspace() {
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    return areas && areas->currentArea() == Area::Hyperspace;
}
