#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <array>

#include "engine/physics/dynamics/BulletMath.inc"
#include "engine/physics/dynamics/Convex.h"

namespace engine::dynamics {
namespace {

/// Cores nearer than this give no direction to trust.
constexpr float kCoresTouch = 1e-3f;
/// In radii of the smaller shape's bounding sphere.
constexpr float kPieceReach = 4;

/// A Convex as Bullet's distance and penetration solvers see it.
class RoundedBoxShape final : public btConvexInternalShape {
public:
    explicit RoundedBoxShape(const Convex& convex) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_implicitShapeDimensions = ToBullet(convex.core);
        m_collisionMargin = convex.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return m_implicitShapeDimensions * btVector3(Sign(direction.x()), Sign(direction.y()), Sign(direction.z()));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "RoundedBox"; }
};

struct CorePoints {
    Vector3 onFirst, onSecond;

    float Gap() const { return Distance(onFirst, onSecond); }
};

/// `pose` places `second` relative to the first's centre: single precision is too coarse for world positions.
std::optional<CorePoints> SolveNearest(const Convex& first, const btConvexShape& second, const btTransform& pose) {
    const RoundedBoxShape shape(first);
    btGjkEpaSolver2::sResults results;
    if (!btGjkEpaSolver2::Distance(&shape, ToBullet(kZero3, first.rotation), &second, pose, {1, 0, 0}, results)) {
        return std::nullopt;
    }
    return CorePoints{FromBullet(results.witnesses[0]), FromBullet(results.witnesses[1])};
}

/// The piece of `box` that lies around `other`, and is as near to it and as deep in it as the whole. The solvers lose
/// their accuracy on shapes of very different sizes, such as a fish and the wall round the sea.
Convex PieceAround(Convex box, const Convex& other) {
    const float reach = kPieceReach * (Magnitude(other.core) + other.radius + box.radius);
    if (std::max({box.core.x, box.core.y, box.core.z}) <= reach) return box;
    const Vector3 nearest = glm::clamp(glm::conjugate(box.rotation) * (other.center - box.center), -box.core, box.core);
    const Vector3 low = glm::max(nearest - reach, -box.core), high = glm::min(nearest + reach, box.core);
    box.center += box.rotation * ((low + high) * 0.5f);
    box.core = (high - low) * 0.5f;
    return box;
}

/// Relative to the first's centre. Nothing when the cores cross.
std::optional<CorePoints> NearestCorePoints(const Convex& first, Convex second) {
    second.center -= first.center;
    if (first.IsSphere()) return CorePoints{kZero3, second.NearestCorePoint(kZero3)};
    if (second.IsSphere()) {
        const Convex centered{kZero3, first.rotation, first.core, first.radius};
        return CorePoints{centered.NearestCorePoint(second.center), second.center};
    }
    return SolveNearest(first, RoundedBoxShape(second), ToBullet(second.center, second.rotation));
}

/// From the centre to the corner of the core that lies farthest along `direction`.
Vector3 FarthestCorner(const Convex& convex, Vector3 direction) {
    if (convex.IsSphere()) return kZero3;
    const Vector3 local = glm::conjugate(convex.rotation) * direction;
    return convex.rotation * (convex.core * Vector3(Sign(local.x), Sign(local.y), Sign(local.z)));
}

bool LiesOver(Vector3 point, const Triangle& face) {
    const auto inside = [&](Vector3 from, Vector3 to) { return Dot(Cross(to - from, point - from), face.normal) >= 0; };
    return inside(face.a, face.b) && inside(face.b, face.c) && inside(face.c, face.a);
}

Vector3 NearestOnSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 along = to - from;
    const float squared = Dot(along, along);
    return squared > 0 ? from + along * Clamp01(Dot(point - from, along) / squared) : from;
}

Vector3 NearestOnTriangle(Vector3 point, const Triangle& face) {
    if (LiesOver(point, face)) return point - face.normal * Dot(point - face.a, face.normal);
    Vector3 nearest = face.a;
    for (const auto& [from, to] : {std::pair(face.a, face.b), std::pair(face.b, face.c), std::pair(face.c, face.a)}) {
        const Vector3 onEdge = NearestOnSegment(point, from, to);
        if (Distance(point, onEdge) < Distance(point, nearest)) nearest = onEdge;
    }
    return nearest;
}

/// The nearest points of two segments, the first's first.
CorePoints NearestOnSegments(Vector3 start, Vector3 end, Vector3 otherStart, Vector3 otherEnd) {
    const Vector3 along = end - start, otherAlong = otherEnd - otherStart, between = start - otherStart;
    const float length = Dot(along, along), otherLength = Dot(otherAlong, otherAlong);
    const float towardsOther = Dot(along, between), otherTowards = Dot(otherAlong, between);
    if (length <= 0 || otherLength <= 0) {
        if (length > 0) return {start + along * Clamp01(-towardsOther / length), otherStart};
        return {start, NearestOnSegment(start, otherStart, otherEnd)};
    }
    const float cosine = Dot(along, otherAlong), across = length * otherLength - cosine * cosine;
    float share = across > 0 ? Clamp01((cosine * otherTowards - towardsOther * otherLength) / across) : 0;
    float otherShare = (cosine * share + otherTowards) / otherLength;
    if (otherShare < 0 || otherShare > 1) {
        otherShare = Clamp01(otherShare);
        share = Clamp01((cosine * otherShare - towardsOther) / length);
    }
    return {start + along * share, otherStart + otherAlong * otherShare};
}

/// The exact nearest points of a core and a triangle that it does not cross, both relative to the core's centre: a
/// corner of one against the other, or an edge of each. The general solver drifts on a triangle much larger than the
/// shape, and a sweep that trusts its gap passes through the triangle's edge.
CorePoints NearestToTriangle(const Convex& first, const Triangle& face) {
    std::array<Vector3, 8> corners;
    for (int bits = 0; bits < 8; ++bits) {
        const Vector3 signs(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        corners[bits] = first.rotation * (first.core * signs);
    }
    CorePoints best{corners[0], NearestOnTriangle(corners[0], face)};
    const auto consider = [&](const CorePoints& points) {
        if (points.Gap() < best.Gap()) best = points;
    };
    for (Vector3 corner : corners) consider({corner, NearestOnTriangle(corner, face)});
    const Quaternion toLocal = glm::conjugate(first.rotation);
    for (Vector3 corner : {face.a, face.b, face.c}) {
        consider({first.rotation * glm::clamp(toLocal * corner, -first.core, first.core), corner});
    }
    const std::array<std::pair<Vector3, Vector3>, 3> faceEdges{{{face.a, face.b}, {face.b, face.c}, {face.c, face.a}}};
    for (int axis = 0; axis < 3; ++axis) {
        if (first.core[axis] <= 0) continue;
        const int bit = 1 << axis;
        for (int bits = 0; bits < 8; ++bits) {
            if (bits & bit) continue;
            for (const auto& [from, to] : faceEdges) {
                consider(NearestOnSegments(corners[bits], corners[bits | bit], from, to));
            }
        }
    }
    return best;
}

std::optional<CorePoints> NearestCorePoints(const Convex& first, const Triangle& second) {
    const Triangle face{second.a - first.center, second.b - first.center, second.c - first.center, second.normal};
    const btTriangleShape shape(ToBullet(face.a), ToBullet(face.b), ToBullet(face.c));
    // The solver tells whether they cross; where they do not, its points are replaced by exact ones.
    if (!SolveNearest(first, shape, btTransform::getIdentity())) return std::nullopt;
    return NearestToTriangle(first, face);
}

Separation Penetration(const Convex& first, const Convex& second) {
    const RoundedBoxShape firstShape(first), secondShape(second);
    btGjkEpaSolver2::sResults results;
    if (btGjkEpaSolver2::Penetration(&firstShape, ToBullet(kZero3, first.rotation), &secondShape,
                                     ToBullet(second.center - first.center, second.rotation), {0, 1, 0}, results)) {
        return {results.distance, first.rotation * FromBullet(results.normal),
                first.center + FromBullet(results.witnesses[1])};
    }
    return {-(first.radius + second.radius), kUp, first.center};
}

}  // namespace

std::optional<Separation> Separate(const Convex& wholeFirst, const Convex& wholeSecond, float within) {
    const Convex first = PieceAround(wholeFirst, wholeSecond), second = PieceAround(wholeSecond, wholeFirst);
    const std::optional<CorePoints> nearest = NearestCorePoints(first, second);
    const float gap = nearest ? nearest->Gap() : 0;
    if (gap - first.radius - second.radius > within) return std::nullopt;
    if (gap < kCoresTouch) return Penetration(first, second);
    const Vector3 normal = (nearest->onFirst - nearest->onSecond) / gap;
    return Separation{gap - first.radius - second.radius, normal,
                      first.center + nearest->onSecond + normal * second.radius};
}

std::optional<Separation> Separate(const Convex& first, const Triangle& second, float within) {
    const float centerHeight = Dot(first.center - second.a, second.normal);
    if (centerHeight < 0) return std::nullopt;
    const Vector3 lowestCorner = FarthestCorner(first, -second.normal);
    const float cornerHeight = centerHeight + Dot(lowestCorner, second.normal);
    if (cornerHeight - first.radius > within) return std::nullopt;
    const Separation fromFace{cornerHeight - first.radius, second.normal,
                              first.center + lowestCorner - second.normal * cornerHeight};
    if (LiesOver(fromFace.point, second)) return fromFace;

    const std::optional<CorePoints> nearest = NearestCorePoints(first, second);
    const float gap = nearest ? nearest->Gap() : 0;
    if (gap - first.radius > within) return std::nullopt;
    if (gap < kCoresTouch) return fromFace;  // the only way out of a one-sided face is through its front
    const Vector3 normal = (nearest->onFirst - nearest->onSecond) / gap;
    if (Dot(normal, second.normal) < 0) return std::nullopt;
    return Separation{gap - first.radius, normal, first.center + nearest->onSecond};
}

bool Overlaps(const Convex& first, const Convex& second) {
    const std::optional<CorePoints> nearest = NearestCorePoints(PieceAround(first, second), PieceAround(second, first));
    return !nearest || nearest->Gap() <= first.radius + second.radius;
}

bool Overlaps(const Convex& first, const Triangle& second) {
    const float reach = Dot(FarthestCorner(first, second.normal), second.normal) + first.radius;
    if (std::abs(Dot(first.center - second.a, second.normal)) > reach) return false;
    const std::optional<CorePoints> nearest = NearestCorePoints(first, second);
    return !nearest || nearest->Gap() <= first.radius;
}

}  // namespace engine::dynamics
