/*
 * Checks the overlap and cast helpers, which keep results in a fixed buffer that each query
 * overwrites. Reading is bounded by the latest count, not by the buffer size, so older entries
 * cannot be reached by index.
 */
#include "foundation/physics/PhysicsOverlap.h"

#include <gmock/gmock.h>

#include "engine/physics/PhysicsScene.h"
#include "foundation/physics/PhysicsCast.h"

namespace physics_scene {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(PhysicsOverlap, KeepsThirtyAndHandsOutOnlyTheLatestResults) {
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    EXPECT_TRUE(overlap.GetColliders().ToList().empty());
    // All forty spheres, at x 0 to 78, lie inside the box, but the buffer takes only 30.
    for (int x = 0; x < 40; ++x) Sphere({x * 2, 0, 0});
    overlap.OverlapBox(kZero3, Vector3(100), kIdentity, 1);
    EXPECT_EQ(overlap.CollidersCount(), 30);

    // Only the spheres at 0 and 2 touch this capsule. The 28 older entries stay out of reach.
    overlap.OverlapCapsule(kZero3, {2, 0, 0}, 0.1f, 1);
    EXPECT_EQ(std::ranges::distance(overlap.GetColliders()), 2);
    EXPECT_THAT([&] { overlap.GetCollider(2); }, ThrowsMessage<RangeError>(StrEq("Index was 2 but elements are 2")));
    EXPECT_THROW(overlap.GetCollider(-1), RangeError);
}

TEST(PhysicsOverlap, AQueryInMidWalkChangesTheRestOfTheWalk) {
    for (int x : {0, 2, 4, 6, 100, 102}) Sphere({x, 0, 0});
    Tarvo::PhysicsOverlap overlap(8);
    overlap.OverlapSphere(kZero3, 10, 1);
    std::vector<float> seen;
    for (const Handle<Collider>& collider : overlap.GetColliders()) {
        // The walk reads the live buffer and count. After the sphere at 0, the buffer holds 100
        // and 102, so the next index gives 102 and the walk ends after two steps instead of four.
        overlap.OverlapSphere({100, 0, 0}, 10, 1);
        seen.push_back(collider->GetTransform()->Position().x);
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 102}));
}

TEST(PhysicsCast, AMissLeavesNothingToRead) {
    const auto target = Sphere({5, 0, 0});
    Tarvo::PhysicsCast& cast = Tarvo::PhysicsCastCache::Instance();
    cast.CapsuleCastAll(kDown, kUp, 1, kRight, 10, 1);
    EXPECT_EQ(cast.GetRaycastHit(0).collider, target);
    // The opposite direction meets nothing, and the count drops to 0 so that the earlier hit
    // cannot be read again.
    cast.CapsuleCastAll(kDown, kUp, 1, kLeft, 10, 1);
    EXPECT_EQ(cast.RaycastHitsCount(), 0);
    EXPECT_THAT([&] { cast.GetRaycastHit(0); }, ThrowsMessage<RangeError>(StrEq("Index was 0 but elements are 0")));
}

}  // namespace physics_scene
