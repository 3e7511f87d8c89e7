#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"

namespace engine {

class Material;
class Texture;

/// The built-in shapes of particles and ribbons. They are white, for the particle's colour to tint.
ENUM(ParticlePicture, Dot, Disc, Bubble, Star, Spark, Ring, Smoke, Droplet, Flame, Shard, Feather, Confetti, Heart,
     Bolt, Bone, Square);

/// A part of a texture, in texture coordinates.
struct PictureSource {
    const Texture* texture;
    Rect cell;
};

/// The material's own texture if it has one, and else the picture's cell of an atlas that is drawn on first use.
PictureSource PictureFor(const Material& material, ParticlePicture picture);

inline std::string_view ParticleShader(bool additive) { return additive ? "Particles/Additive" : "Particles/Alpha"; }

/// Draws once ahead with each of the particles' shaders and the atlas of the built-in shapes, in every state that their
/// draws come in, into the screen and into a texture: every particle draws with a picture, in a variant of the shader
/// that nothing before a run draws with, and the driver makes that variant's code for this process as it first draws
/// with it. For a run's loading screen, where that wait is not seen.
void WarmUpParticleShaders();

}  // namespace engine
