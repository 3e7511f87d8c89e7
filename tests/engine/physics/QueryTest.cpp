/*
 * Checks rays, overlaps and sweeps against shapes at known places, so that each answer can be
 * worked out by hand. Most tests query straight after changing the scene, without running a step,
 * and so require a query to see the scene as it is at that moment. The last test compares
 * colliders prepared in advance with twins made afterwards.
 */
#include "engine/physics/PhysicsScene.h"
#include "engine/render/Mesh.h"

namespace physics_scene {

using Colliders = std::vector<Handle<Collider>>;

TEST(PhysicsQuery, RaysHitEachShapeWhereItsScaledSurfaceIs) {
    const auto sphere = Sphere({0, 0, 0}, 1);
    // A sphere stays round under an uneven scale and takes the largest factor, 2. At x = 1.2 its
    // surface is at the root of 4 - 1.44, which is 1.6, with normal (1.2, 1.6) / 2.
    sphere->GetTransform()->SetLocalScale({1, 1, 2});
    const auto box = Box({10, 0, 0}, {2, 2, 2});
    box->GetTransform()->SetLocalScale({1, 3, 1});
    const auto capsule = Capsule({20, 0, 0}, 1, 8);
    capsule->GetTransform()->SetRotation(Euler(0, 0, 90));
    const auto ground = Ground({200, -5, 0});
    // The negative scale mirrors the sheet and with it the winding of its triangles; the face must
    // still point up. It now spans x from 100 to 300.
    ground->GetTransform()->SetLocalScale({-2, 1, 1});
    struct Case {
        float x;
        Handle<Collider> collider;
        float y;
        Vector3 normal;
    };
    for (const auto& [x, collider, y, normal] : {Case{0, sphere, 2, kUp},
                                                 {1.2f, sphere, 1.6f, {0.6f, 0.8f, 0}},
                                                 {10.5f, box, 3, kUp},
                                                 {20, capsule, 4, kUp},
                                                 {290, ground, -5, kUp}}) {
        SCOPED_TRACE(x);
        // The direction has length 2 on purpose: the distance must come back in world units, not
        // in multiples of the direction.
        const auto hit = Physics::Raycast({x, 30, 0}, {0, -2, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, collider);
        EXPECT_NEAR(hit->distance, 30 - y, 0.01f);
        EXPECT_TRUE(Near(hit->point, {x, y, 0}));
        EXPECT_TRUE(Near(hit->normal, normal));
    }
    EXPECT_FALSE(Physics::Raycast({2.1f, 30, 0}, kDown));
    EXPECT_FALSE(Physics::Raycast({200, -30, 0}, kUp)) << "a mesh has one side";
    // The sphere's top is at 2, so a line that ends at 2.1 stops short of it and one that ends at
    // 1.9 goes in.
    EXPECT_FALSE(Physics::Linecast({0, 30, 0}, {0, 2.1f, 0}));
    EXPECT_TRUE(Physics::Linecast({0, 30, 0}, {0, 1.9f, 0}));
}

TEST(PhysicsQuery, ARaySkipsWhatItStartsInAndListsTheRestNearestFirst) {
    // They are created in another order than they lie along the ray, so the expected order can
    // only come from sorting by distance.
    const auto far = Sphere({9, 0, 0}), trigger = Sphere({3, 0, 0}), fish = Sphere({6, 0, 0});
    Box(kZero3, kOne3);
    trigger->SetIsTrigger(true);
    fish->GetGameObject()->SetLayer(kFishLayer);
    const auto all = [](int mask, QueryTriggers triggers) {
        Colliders found;
        for (const RaycastHit& hit : Physics::RaycastAll(kZero3, kRight, 20, mask, triggers))
            found.push_back(hit.collider);
        return found;
    };
    EXPECT_EQ(all(Layers::kAll, QueryTriggers::UseGlobal), (Colliders{trigger, fish, far}));
    EXPECT_EQ(all(Layers::kAll, QueryTriggers::Ignore), (Colliders{fish, far}));
    EXPECT_EQ(all(Layers::Bit(kFishLayer), QueryTriggers::Collide), Colliders{fish});
}

TEST(PhysicsQuery, OverlapsGoByShapeAndSeeChangesAtOnce) {
    const auto thing = Sphere({3, 3, 0});
    const Colliders found{thing}, none;
    // The centre is 4.243 away and the radius 0.5, so the near side is at 3.743, between the two
    // radii tried.
    EXPECT_EQ(Physics::OverlapSphere(kZero3, 3.7f), none);
    EXPECT_EQ(Physics::OverlapSphere(kZero3, 3.8f), found);
    // The box's sizes are half extents: turned by 45 degrees it reaches 5 along the diagonal,
    // beyond the centre at 4.243. Turned the other way it misses, although the bounding boxes
    // still overlap.
    EXPECT_EQ(Physics::OverlapBox(kZero3, {5, 1, 1}, Euler(0, 0, 45)), found);
    EXPECT_EQ(Physics::OverlapBox(kZero3, {5, 1, 1}, Euler(0, 0, -45)), none);
    EXPECT_EQ(Physics::OverlapCapsule({0, 6, 0}, {6, 0, 0}, 0.1f), found);
    // The segment passes the centre at a distance of 1.414, more than the radii's 0.6. The one
    // before it goes right through (3, 3).
    EXPECT_EQ(Physics::OverlapCapsule({0, 4, 0}, {4, 0, 0}, 0.1f), none);

    thing->SetRadius(4);
    // With a radius of 4 the sphere now reaches the probe, as 4.243 < 4 + 1. The mask of 1 admits
    // only layer 0, which is why the change of layer below hides it.
    EXPECT_TRUE(Physics::CheckSphere(kZero3, 1, 1));
    thing->GetGameObject()->SetLayer(kFishLayer);
    EXPECT_FALSE(Physics::CheckSphere(kZero3, 1, 1));
    thing->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_TRUE(Physics::CheckSphere({50, 0, 0}, 1));
    thing->SetEnabled(false);
    EXPECT_FALSE(Physics::CheckSphere({50, 0, 0}, 1));
}

TEST(PhysicsQuery, ASweepReportsWhatItStartsInAndWhatItPasses) {
    const auto ground = Ground();
    const auto box = Box({2.3f, 5, 0}, kOne3);
    const auto inside = Sphere({0, 10, 0});
    // This one must be left out: it begins at x = 3.5, while the swept capsule's round end reaches
    // only 2 + 1 = 3.
    Sphere({4, 5, 0});
    std::array<RaycastHit, 8> hits;
    ASSERT_EQ(Physics::CapsuleCastAll({-2, 10, 0}, {2, 10, 0}, 1, kDown, 20, hits), 3);
    EXPECT_EQ(hits[0].collider, inside);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider, box);
    // The capsule's underside starts at 10 - 1 = 9 and the box's top is at 5.5.
    EXPECT_NEAR(hits[1].distance, 3.5f, 0.01f);
    EXPECT_EQ(hits[2].collider, ground);
    EXPECT_NEAR(hits[2].distance, 9, 0.01f);
    EXPECT_TRUE(Near(hits[2].normal, kUp));
}

// A loading screen readies the scenery's trees on the worker threads; the scene may change them before the first
// query, which must then answer as if they had been built there and then.
TEST(PhysicsQuery, MeshesReadiedAheadAnswerAsThoseBuiltWhenFirstAsked) {
    // The same mesh is edited in place and handed back, so only its contents tell that it has
    // changed.
    const auto slope = [](const Handle<MeshCollider>& ground) {
        const Ref<Mesh> mesh = ground->SharedMesh();
        for (Vector3& point : mesh->Edit().positions) point.y = point.x * 0.5f;
        ground->SetSharedMesh(mesh);
    };
    struct Case {
        const char* change;
        std::function<void(const Handle<MeshCollider>&)> apply;
    };
    const std::vector<Case> cases{
        {"none", [](const Handle<MeshCollider>&) {}},
        {"scaled", [](const Handle<MeshCollider>& ground) { ground->GetTransform()->SetLocalScale({2, 1, 1}); }},
        {"edited", slope},
        {"given another mesh",
         [](const Handle<MeshCollider>& ground) {
             MeshData narrow = ground->SharedMesh()->Geometry();
             for (Vector3& point : narrow.positions) point.x *= 0.25f;
             ground->SetSharedMesh(New<Mesh>(std::move(narrow)));
         }},
        {"moved", [](const Handle<MeshCollider>& ground) { ground->GetTransform()->Translate({30, 2, 0}); }},
        {"destroyed", [](const Handle<MeshCollider>& ground) { DestroyImmediate(ground->GetGameObject()); }},
    };
    const auto heightAt = [](float x, float z) -> std::optional<float> {
        const auto hit = Physics::Raycast({x, 50, z}, kDown);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& [change, apply] = cases[index];
        SCOPED_TRACE(change);
        // The sheets are 8 deep, so cases 20 apart along z never meet each other's rays.
        const float z = 20.0f * static_cast<float>(index);
        const auto ahead = Ground({0, -5, z});
        // The order matters: the first sheet is readied before the change, and its twin is made
        // only afterwards, so nothing prepared can serve for the twin.
        Physics::ReadyCollidersAhead();
        apply(ahead);
        const auto late = Ground({1000, -5, z});
        apply(late);
        // These places tell the changes apart: -99 is covered only by the scaled sheet, 79 by the
        // scaled and the moved one, -10 is still on the narrowed one, and 120 is beyond them all.
        for (float x : {-99.0f, -60.0f, -49.5f, -10.0f, 0.3f, 0.5f, 49.5f, 60.0f, 79.0f, 120.0f}) {
            SCOPED_TRACE(x);
            const std::optional<float> early = heightAt(x, z), built = heightAt(1000 + x, z);
            ASSERT_EQ(early.has_value(), built.has_value());
            if (early) EXPECT_NEAR(*early, *built, 0.001f);
            // The probe's underside is at -5.2, so it touches a level sheet at -5 but not one that
            // was moved up to -3.
            EXPECT_EQ(Physics::CheckSphere({x, -4.7f, z}, 0.5f), Physics::CheckSphere({1000 + x, -4.7f, z}, 0.5f));
        }
    }
    // Without this, twins that were both missed everywhere would count as agreeing.
    EXPECT_TRUE(heightAt(0.3f, 0)) << "the twins were found at all";
}

}  // namespace physics_scene
