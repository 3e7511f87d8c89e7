#pragma once

#include "foundation/Prelude.h"

namespace engine {
struct Bounds;
}

/// A rectangle of the play plane, stored as its corners so that per-frame culling compares four floats. The z of every
/// vector is ignored, and the edges count as inside. Swapped corners stay swapped.
struct FastBounds2D {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static const FastBounds2D Empty;

    constexpr FastBounds2D() = default;
    explicit FastBounds2D(const Bounds& bounds) { Set(bounds); }
    FastBounds2D(const Vector3& centre, const Vector3& size) { Set(centre, size); }
    FastBounds2D(float centreX, float centreY, float sizeX, float sizeY) { Set(centreX, centreY, sizeX, sizeY); }

    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    Vector3 GetCentre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0}; }
    void GetCentre(Vector3& centre) const { centre = GetCentre(); }

    void Set(const FastBounds2D& other) { *this = other; }
    void Set(const Bounds& bounds);
    void Set(const Vector3& centre, const Vector3& size) { Set(centre.x, centre.y, size.x, size.y); }
    void Set(float centreX, float centreY, float sizeX, float sizeY);
    void SetMinMax(const Vector3& vmin, const Vector3& vmax) { SetMinMax(vmin.x, vmin.y, vmax.x, vmax.y); }
    void SetMinMax(float vx0, float vy0, float vx1, float vy1);
    void UpdateCentre(const Vector3& centre) { UpdateCentre(centre.x, centre.y); }
    void UpdateCentre(float cx, float cy) { Set(cx, cy, w(), h()); }
    void UpdateSize(const Vector3& size) { Set(GetCentre(), size); }
    void UpdateSize(float sx, float sy) { UpdateSize({sx, sy, 0}); }
    void ApplyScale(float factor) { UpdateSize(w() * factor, h() * factor); }

    /// A box of depth 1 around z = 0.
    Bounds ToBounds() const;
    void CopyToBounds(Bounds& bounds) const;

    bool Intersects(const FastBounds2D& other) const {
        return !(x1 < other.x0 || y1 < other.y0 || x0 > other.x1 || y0 > other.y1);
    }
    bool Contains(float x, float y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
    bool Contains(const Vector3& point) const { return Contains(point.x, point.y); }
    bool Contains(const FastBounds2D& other) const {
        return other.x0 >= x0 && other.x1 <= x1 && other.y0 >= y0 && other.y1 <= y1;
    }
    float GetSqDistanceToPoint(Vector2 point) const;

    void Encapsulate(float x, float y);
    void Encapsulate(const Vector3& point) { Encapsulate(point.x, point.y); }
    void Encapsulate(const FastBounds2D& other);
    /// Slides, without resizing, to cover `other`. When that is larger, the right and top edges win.
    void EncapsulateFixedSize(const FastBounds2D& other);
    void ClipTo(const FastBounds2D& other);
    /// Grows to cover `inner` and shrinks to lie within `outer`.
    void ClampTo(const FastBounds2D& inner, const FastBounds2D& outer);
    /// On each axis, moves out the edge that the delta points to.
    void ExpandBy(float dx, float dy);
    void ExpandBy(const Vector3& delta) { ExpandBy(delta.x, delta.y); }

    bool operator==(const FastBounds2D&) const = default;
};

inline constexpr FastBounds2D FastBounds2D::Empty{};
