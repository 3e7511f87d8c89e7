#pragma once

#include <optional>

#include "engine/render/Texture.h"

/// Prepares RGBA pictures for an atlas.
namespace engine::AtlasPictures {

/// Whole pixels of a picture, from its first row.
struct PixelBox {
    Vector2Int corner;
    Vector2Int size;
};

Bitmap Crop(const Bitmap& source, Vector2Int corner, Vector2Int size);
/// The smallest rectangle that holds every pixel that is not wholly clear, grown by `margin` pixels on each side
/// within the picture; nothing when every pixel is clear.
std::optional<PixelBox> VisibleBounds(const Bitmap& picture, int margin);
/// The box about the picture's centre in which every pixel is wholly opaque, found by narrowing the opaque runs of the
/// centre's row and column on every side alike until nothing in it is clear; nothing when the centre pixel is not
/// opaque.
std::optional<PixelBox> OpaqueCenter(const Bitmap& picture);
/// Half as wide and high, rounded up.
Bitmap Halve(const Bitmap& source);
/// Repeats the outermost pixels once on every side, so that filtering never reads a neighbour.
Bitmap Extrude(const Bitmap& source);
/// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
void BleedColors(Bitmap& picture);

}  // namespace engine::AtlasPictures
