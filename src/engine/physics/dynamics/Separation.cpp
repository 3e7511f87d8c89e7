#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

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

std::optional<CorePoints> NearestCorePoints(const Convex& first, const Triangle& second) {
    const btTriangleShape shape(ToBullet(second.a - first.center), ToBullet(second.b - first.center),
                                ToBullet(second.c - first.center));
    return SolveNearest(first, shape, btTransform::getIdentity());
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
