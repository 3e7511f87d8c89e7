#pragma once

#include "engine/render/Texture.h"

/// Prepares RGBA pictures for an atlas.
namespace engine::AtlasPictures {

Bitmap Crop(const Bitmap& source, Vector2Int corner, Vector2Int size);
/// Half as wide and high, rounded up.
Bitmap Halve(const Bitmap& source);
/// Repeats the outermost pixels once on every side, so that filtering never reads a neighbour.
Bitmap Extrude(const Bitmap& source);
/// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
void BleedColors(Bitmap& picture);

}  // namespace engine::AtlasPictures
