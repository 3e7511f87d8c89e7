#pragma once

#include <functional>

#include "engine/models/terrain/Scatter.h"

namespace engine {

/// What a terrain keeps of its play plane once it is built. Copies of the object share it.
class TerrainMap : public Asset {
public:
    models::DepthField depths;
    models::Regions regions;
    /// Begins to mesh again on spare cores the ground's meshes that were let go of; empty for ground that keeps them.
    std::function<void()> makeAhead;

    REGISTERED(TerrainMap, Asset);
};

}  // namespace engine
