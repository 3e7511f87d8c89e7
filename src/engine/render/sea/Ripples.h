#pragma once

#include "engine/render/Texture.h"

/// The moving net of light that waves throw, as a loop of tiling textures. Red is the distance from the nearest thread
/// of the net and green is the same one step later, so one look into a texture gives smooth motion. Blue is a still,
/// cloudy noise.
namespace engine::Ripples {

struct Moment {
    Ref<Texture> texture;
    float blend;  // from red to green
};

/// Starts painting the loop on other threads, so that the first `At` waits less or not at all.
void Prepare();
Moment At(float seconds);

}  // namespace engine::Ripples
