#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// A model's bone, or a point to attach things to. Both become child objects.
struct Joint {
    std::string name;
    int parent = -1;                  // a bone's number, or -1 for the model itself
    Vector3 position{0};              // in the model's space
    Quaternion rotation = kIdentity;  // only points have one: bones rest unturned
    float scale = 1;                  // only points have one
};

}  // namespace engine
