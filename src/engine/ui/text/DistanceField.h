#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The signed distance field of an antialiased picture of a shape, in one gray byte a pixel: 128 on the shape's edge,
/// rising by 128 for every `spread` pixels inwards and falling as fast outwards, down to 0 at `spread` pixels out and
/// up to 255 at as many in. The field is `spread` pixels larger than the picture on every side. Each partly covered
/// pixel places the edge within itself from its coverage and the way that coverage slopes about it, as do wholly
/// covered pixels that touch an empty one; every other pixel takes the nearest such place that its neighbours know of.
Bitmap DistanceFieldOf(const Bitmap& coverage, int spread);

}  // namespace engine
