#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

/// The built-in shapes of particles and ribbons. They are white, for the particle's colour to tint.
ENUM(ParticlePicture, Dot, Disc, Bubble, Star, Spark, Ring, Smoke, Droplet, Flame, Shard, Feather, Confetti, Heart,
     Bolt, Bone, Square);

/// One texture with every picture, drawn by code when it is first asked for.
const Ref<Texture>& ParticleAtlas();
/// Where a picture lies in the atlas, in texture coordinates.
Rect AtlasCell(ParticlePicture picture);

}  // namespace engine
