/*
 * Rewrites a rectangle's corners in place, treating x and y independently. The clamping methods
 * expect ordered corners, with x0 and y0 the smaller ones.
 */
#include "foundation/utilities/FastBounds2D.h"

#include <algorithm>

#include "engine/core/Geometry.h"

namespace {

// Both edges move by the same amount, so the length is kept. Sliding 0..4 to cover 6..8 gives
// 4..8. To cover -1..8 it first becomes -1..3, then 4..8, so the high end wins.
void SlideToCover(float& low, float& high, float otherLow, float otherHigh) {
    if (otherLow < low) {
        high -= low - otherLow;
        low = otherLow;
    }
    if (otherHigh > high) {
        low += otherHigh - high;
        high = otherHigh;
    }
}

}  // namespace

void FastBounds2D::Set(const Bounds& bounds) { SetMinMax(bounds.Min(), bounds.Max()); }

void FastBounds2D::Set(float centreX, float centreY, float sizeX, float sizeY) {
    x0 = centreX - sizeX * 0.5f;
    y0 = centreY - sizeY * 0.5f;
    x1 = x0 + sizeX;
    y1 = y0 + sizeY;
}

void FastBounds2D::SetMinMax(float vx0, float vy0, float vx1, float vy1) {
    x0 = vx0;
    y0 = vy0;
    x1 = vx1;
    y1 = vy1;
}

Bounds FastBounds2D::ToBounds() const { return {GetCentre(), {w(), h(), 1}}; }

void FastBounds2D::CopyToBounds(Bounds& bounds) const { bounds = ToBounds(); }

// Measures to the nearest point of the box, so a point inside gives 0. For a box from (0, 0) to
// (2, 2), the point (5, 6) gives 9 + 16 = 25; compare it with a squared radius.
float FastBounds2D::GetSqDistanceToPoint(Vector2 point) const {
    return SqrMagnitude(point - Vector2(Clamp(point.x, x0, x1), Clamp(point.y, y0, y1)));
}

void FastBounds2D::Encapsulate(float x, float y) {
    SetMinMax(std::min(x0, x), std::min(y0, y), std::max(x1, x), std::max(y1, y));
}

void FastBounds2D::Encapsulate(const FastBounds2D& other) {
    SetMinMax(std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1));
}

void FastBounds2D::EncapsulateFixedSize(const FastBounds2D& other) {
    SlideToCover(x0, x1, other.x0, other.x1);
    SlideToCover(y0, y1, other.y0, other.y1);
}

// A box wholly outside collapses onto the nearest edge: 0..2 clipped to 5..9 becomes 5..5.
void FastBounds2D::ClipTo(const FastBounds2D& other) {
    SetMinMax(Clamp(x0, other.x0, other.x1), Clamp(y0, other.y0, other.y1), Clamp(x1, other.x0, other.x1),
              Clamp(y1, other.y0, other.y1));
}

// Expects inner to lie within outer. With inner 2..6 and outer 0..10, an extent of 3..4 becomes
// 2..6.
void FastBounds2D::ClampTo(const FastBounds2D& inner, const FastBounds2D& outer) {
    SetMinMax(Clamp(x0, outer.x0, inner.x0), Clamp(y0, outer.y0, inner.y0), Clamp(x1, inner.x1, outer.x1),
              Clamp(y1, inner.y1, outer.y1));
}

void FastBounds2D::ExpandBy(float dx, float dy) {
    (dx < 0 ? x0 : x1) += dx;
    (dy < 0 ? y0 : y1) += dy;
}
