#pragma once

#include <map>
#include <string>

#include "engine/models/reading/Recipe.h"
#include "engine/models/terrain/Ground.h"

namespace engine::models {

using Regions = std::map<std::string, Outline, std::less<>>;

struct ScatteredPlace {
    Vector3 position;
    Quaternion rotation;
    float scale = 1;
};

/// The places that one entry of a terrain's `scatter` asks for: always the same ones for the same seed.
std::vector<ScatteredPlace> Scatter(const Recipe& entry, const Ground& ground,
                                    const std::vector<DepthField::Edge>& surface, const Regions& regions);

}  // namespace engine::models
