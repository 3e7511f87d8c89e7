#pragma once

#include "engine/models/terrain/Scatter.h"

namespace engine {

/// What a terrain keeps of its play plane once it is built. Copies of the object share it.
class TerrainMap : public Asset {
public:
    models::DepthField depths;
    models::Regions regions;

    REGISTERED(TerrainMap, Asset);
};

}  // namespace engine
