#pragma once

#include <functional>
#include <vector>

#include "engine/models/terrain/Scatter.h"

namespace engine {

struct Frustum;

/// What a terrain keeps of its play plane once it is built. Copies of the object share it.
class TerrainMap : public Asset {
public:
    models::DepthField depths;
    models::Regions regions;
    /// Begins to mesh again on spare cores the ground's meshes that were let go of; empty for ground that keeps them.
    std::function<void()> makeAhead;
    /// Of ground kept for good, lets go of the meshes far from what the cameras see and meshes again those near it, for
    /// the terrain placed at the matrix; empty for ground that keeps them all.
    std::function<void(const Matrix4&, const std::vector<Frustum>&)> keepNear;

    REGISTERED(TerrainMap, Asset);
};

}  // namespace engine
