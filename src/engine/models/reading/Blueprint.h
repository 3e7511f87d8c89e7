#pragma once

#include "engine/models/reading/Skeleton.h"

namespace engine::models {

/// A model's shape and skeleton at their final scale, before they become a mesh and objects.
struct Blueprint {
    Surface surface;
    Skeleton skeleton;
    std::vector<Joint> points;
    float scale = 1;

    /// Builds the `bones`, `parts` and `points` of a model. `nesting` counts the models that this one is a part of.
    static Blueprint Read(const Recipe& model, int nesting = 0);
};

}  // namespace engine::models
