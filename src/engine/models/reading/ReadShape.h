#pragma once

#include "engine/models/geometry/Face.h"
#include "engine/models/geometry/Outline.h"
#include "engine/models/reading/Skeleton.h"

namespace engine::models {

/// The painted surface of a part's `shape`, in the part's own space. `detail` scales its numbers of sides and rings.
Surface ReadShape(const Recipe& part, const Ink& ink, float detail);

/// Points `[x, y]` or `[x, y, roundness]`.
std::vector<Corner> ReadCorners(const Recipe& points, float roundness, size_t least);

/// The keys `color`, `glow` and `dye` of a part or a coat of paint.
Ink ReadInk(const Recipe& owner, const Ink& fallback);

/// Applies a part's coats of `paint` in order. Returns the spots, which lie on top of the surface.
Surface ReadPaint(Surface& surface, const Recipe& coats);

Mouth ReadMouth(const Recipe& mouth, const Skeleton& skeleton);

}  // namespace engine::models
