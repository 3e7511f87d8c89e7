/*
 * Folds sequences of vectors into their smallest or largest components, and turns vectors in the
 * plane. Slerp builds on the rotation and treats angle and length separately.
 */
#include "foundation/extensions/Vector2Extensions.h"

#include <numeric>

#include "engine/core/Errors.h"

namespace Tarvo::Vector2Extensions {
namespace {

// The fold starts from the first vector and then meets it again, so `combine` must give back a
// value combined with itself. Minimum and maximum do, while a sum would count the first vector
// twice.
Vector2 Combine(std::span<const Vector2> vectors, Vector2 (*combine)(Vector2, Vector2)) {
    if (vectors.empty()) throw engine::StateError("The sequence is empty");
    return std::accumulate(vectors.begin(), vectors.end(), vectors.front(), combine);
}

}  // namespace

// The axes are handled apart: (1, 5) and (3, 2) give (1, 2), which is neither of them.
Vector2 MinComponents(std::span<const Vector2> vectors) { return Combine(vectors, MinElements); }
Vector2 MaxComponents(std::span<const Vector2> vectors) { return Combine(vectors, MaxElements); }

void Deconstruct(Vector2 v, float& x, float& y) {
    x = v.x;
    y = v.y;
}

Vector2 RotateRadians(Vector2 v, float radians) {
    return v * std::cos(radians) + PerpendicularCounterClockwise(v) * std::sin(radians);
}

// From (2, 0) to (0, 4) at 0.5, the vector turns 45 degrees and gets length 3, about (2.12, 2.12).
// Normalizing first removes the length of `a`, which would otherwise multiply the blended one.
Vector2 Slerp(Vector2 a, Vector2 b, float factor) {
    Vector2 turned = Rotate(a, engine::SignedAngle(a, b) * factor);
    return engine::Normalized(turned) * engine::Lerp(engine::Magnitude(a), engine::Magnitude(b), factor);
}

}  // namespace Tarvo::Vector2Extensions
