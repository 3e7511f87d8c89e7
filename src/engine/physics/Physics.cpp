/*
 * Answers ray, overlap and sweep queries about the world's colliders, and ties the world's step
 * and interpolation to the frame. A query asks the world for candidates near its ray or bounds,
 * `Sift` runs the exact test on each and sorts the impacts, and the public functions convert those
 * into hits or collider handles. The impacts lie in one list that all queries share, so they must
 * be converted before another query starts, and two threads must not query at once.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/World.h"
#include "engine/scene/GameObject.h"

namespace engine::Physics {
namespace {

using dynamics::Convex;
using dynamics::Impact;
using dynamics::Proxy;
using dynamics::World;

/// Stands in for an endless reach; far beyond any scene.
constexpr float kLongestCast = 1e5f;
/// Bodies take their in-between poses before anything else that follows the steps can read them.
constexpr int kBeforeOtherSystems = -1000;

// Borrows the proxy from the world, so it serves only within the query that made it; callers
// receive handles instead.
struct Found {
    const Proxy* proxy;
    Impact impact;
};

/// Keeps the candidates for which `test` gives an impact, in order. The result is valid until the next query.
template <class Test>
std::span<const Found> Sift(std::span<Proxy* const> candidates, QueryTriggers triggers, Test test) {
    // Static so that its memory is reused: once it has grown enough, further queries add to it
    // without allocating.
    static std::vector<Found> found;
    found.clear();
    for (const Proxy* proxy : candidates) {
        // `UseGlobal` passes here just as `Collide` does, which is what makes finding triggers the
        // global rule.
        if (proxy->isTrigger && triggers == QueryTriggers::Ignore) continue;
        if (const std::optional<Impact> impact = test(*proxy)) found.push_back({proxy, *impact});
    }
    // The id settles equal distances, so the order does not hang on that of the candidates: two
    // impacts at distance 2 with ids 7 and 4 come out as 4, then 7.
    std::ranges::sort(found, {}, [](const Found& one) { return std::pair(one.impact.distance, one.proxy->id); });
    return found;
}

std::span<const Found> FindAlong(Vector3 origin, Vector3 direction, float length, int mask, QueryTriggers triggers) {
    const Ray ray(origin, direction);
    // One check of the sum covers both vectors, since a NaN or an infinity in either leaves the
    // sum not finite. Writing `!(length > 0)` refuses a NaN length along with zero and negative
    // ones, which `length <= 0` would let through.
    if (!dynamics::IsFinite(origin + direction) || ray.direction == kZero3 || !(length > 0)) return {};
    // The default reach is infinite; cutting it to 1e5 gives the search and the shape test a
    // finite number.
    length = std::min(length, kLongestCast);
    return Sift(World::Get().Colliders().Find(ray, length, mask), triggers,
                [&](const Proxy& proxy) { return proxy.shape.Raycast(ray, length); });
}

std::span<const Found> FindIn(const Convex& region, int mask, QueryTriggers triggers) {
    if (!region.IsFinite()) return {};
    const Bounds bounds = region.WorldBounds();
    return Sift(World::Get().Colliders().Find(bounds, mask), triggers, [&](const Proxy& proxy) {
        // The cheap comparison of bounds comes first and spares most distant shapes the exact
        // test. An overlap has no distance along a path, so the gap between the centres takes its
        // place and serves only to sort.
        const bool inside = proxy.bounds.Intersects(bounds) && proxy.shape.Overlaps(region);
        return inside ? std::optional(Impact{Distance(proxy.bounds.center, region.center)}) : std::nullopt;
    });
}

RaycastHit ToHit(const Found& found) {
    const Proxy& proxy = *found.proxy;
    // The proxy points to the simulation's body, whose owner is the component that callers know. A
    // static collider has none, so the hit keeps an empty body and takes the collider's own
    // transform.
    const Handle<RigidBody> body = proxy.body ? &proxy.body->Owner() : nullptr;
    return {found.impact.point,
            found.impact.normal,
            found.impact.distance,
            proxy.collider,
            body,
            body ? body->GetTransform() : proxy.collider->GetTransform()};
}

Handle<Collider> ToCollider(const Found& found) { return found.proxy->collider; }

template <class Result>
int Fill(std::span<Result> results, std::span<const Found> found, Result (*convert)(const Found&)) {
    // The list is already sorted, so cutting its tail keeps the nearest: five found with room for
    // three writes the first three and returns 3, not 5. An empty span gives 0.
    found = found.first(std::min(found.size(), results.size()));
    std::ranges::transform(found, results.begin(), convert);
    return static_cast<int>(found.size());
}

template <class Result>
std::vector<Result> All(std::span<const Found> found, Result (*convert)(const Found&)) {
    // Sized to what was found, so that `Fill` drops nothing here.
    std::vector<Result> results(found.size());
    Fill<Result>(results, found, convert);
    return results;
}

void StepWorld() { Step(Time::FixedDelta()); }

void InterpolateBodies() { World::Get().Interpolate(Time::PhysicsBlend()); }

}  // namespace

FRAME_SYSTEM(Phase::Physics, StepWorld);
FRAME_SYSTEM(Phase::UiEvents, InterpolateBodies, kBeforeOtherSystems);

void ReadyCollidersAhead() { World::Get().Colliders().ReadyInBackground(); }

void Step(float seconds) { World::Get().Step(seconds); }

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                  QueryTriggers triggers) {
    // All hits are gathered and sorted before the first is taken, so this costs as much searching
    // as `RaycastAll`.
    const std::span<const Found> found = FindAlong(origin, direction, maxDistance, layerMask, triggers);
    return found.empty() ? std::nullopt : std::optional(ToHit(found.front()));
}

std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggers triggers) {
    // The reach has to be passed apart from the direction, because a ray's direction may have any
    // length. Two equal points give a reach of 0 and so no hit.
    return Raycast(start, end - start, Distance(start, end), layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                   QueryTriggers triggers) {
    return All(FindAlong(origin, direction, maxDistance, layerMask, triggers), ToHit);
}

bool CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
    return !FindIn(Convex::Sphere(center, radius), layerMask, triggers).empty();
}

std::vector<Handle<Collider>> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
    return All(FindIn(Convex::Sphere(center, radius), layerMask, triggers), ToCollider);
}

int OverlapSphere(Vector3 center, float radius, std::span<Handle<Collider>> results, int layerMask,
                  QueryTriggers triggers) {
    return Fill(results, FindIn(Convex::Sphere(center, radius), layerMask, triggers), ToCollider);
}

std::vector<Handle<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, int layerMask,
                                         QueryTriggers triggers) {
    return All(FindIn(Convex::Box(center, halfExtents, rotation), layerMask, triggers), ToCollider);
}

int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Handle<Collider>> results,
               int layerMask, QueryTriggers triggers) {
    return Fill(results, FindIn(Convex::Box(center, halfExtents, rotation), layerMask, triggers), ToCollider);
}

std::vector<Handle<Collider>> OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                                             QueryTriggers triggers) {
    return All(FindIn(Convex::Capsule(point0, point1, radius), layerMask, triggers), ToCollider);
}

int OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::span<Handle<Collider>> results, int layerMask,
                   QueryTriggers triggers) {
    return Fill(results, FindIn(Convex::Capsule(point0, point1, radius), layerMask, triggers), ToCollider);
}

int CapsuleCastAll(Vector3 point0, Vector3 point1, float radius, Vector3 direction, float maxDistance,
                   std::span<RaycastHit> results, int layerMask, QueryTriggers triggers) {
    const Convex capsule = Convex::Capsule(point0, point1, radius);
    // Unlike a ray, a cast of length 0 goes on, so that it can still report what the capsule
    // starts in. A NaN distance fails the comparison and finds nothing.
    if (!capsule.IsFinite() || !dynamics::IsFinite(direction) || !(maxDistance >= 0)) return 0;
    direction = Normalized(direction);
    const float length = std::min(maxDistance, kLongestCast);
    // Covers the capsule's bounds over the whole path, not just at its start, or colliders further
    // along would never become candidates.
    const Bounds room = dynamics::SweptBounds(capsule.WorldBounds(), direction * length);
    const auto sweep = [&](const Proxy& proxy) {
        // Asks for colliders that the capsule already touches at its start to be reported too,
        // rather than passed over.
        return proxy.shape.Sweep(capsule, direction, length, dynamics::Shape::Start::Report);
    };
    return Fill(results, Sift(World::Get().Colliders().Find(room, layerMask), triggers, sweep), ToHit);
}

}  // namespace engine::Physics
