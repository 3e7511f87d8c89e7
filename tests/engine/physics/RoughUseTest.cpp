/*
 * Tries the contact code on hard cases: steep ground far from the origin, random speeds and spins,
 * small shapes against huge ones, and a sweep at a long edge. One test drives whole bodies through
 * the scene, while the other two call Separate and Sweep directly on Convex shapes and triangles.
 * The tests that draw random numbers seed them first and keep the seed in the trace.
 */
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/dynamics/Convex.h"
#include "engine/render/Mesh.h"

namespace physics_scene {
namespace {

/// Seeds the draws afresh for each run, so that every run tries other cases, or with the number in
/// GULPY_ROUGH_USE_SEED, to replay a run that failed: its seed is in the failure's trace.
std::string SeedTheDraws() {
    const char* given = std::getenv("GULPY_ROUGH_USE_SEED");
    std::random_device fresh;
    // Two draws of 32 bits fill the seed. The first is widened before the shift, because shifting
    // a 32-bit value by 32 is undefined. A given seed that is not a number makes stoull throw.
    const std::uint64_t seed = given ? std::stoull(given) : (std::uint64_t{fresh()} << 32) | fresh();
    Random::Seed(seed);
    return "GULPY_ROUGH_USE_SEED=" + std::to_string(seed);
}

// The two waves add up to at most 11 either way, so the heights stay between -311 and -289.
float CragHeight(float x) { return 8 * std::sin(x * 0.13f) + 3 * std::sin(x * 0.9f) - 300; }

/// Steep, narrow valleys, far from the origin.
void AddCrags() {
    constexpr uint32_t kStrips = 600;
    MeshData crags;
    for (uint32_t strip = 0; strip <= kStrips; ++strip) {
        // The strips are 2 wide and cover x from 700 to 1900. The ground runs straight between
        // these points, so it only approximates the curve.
        const float x = 700 + static_cast<float>(strip) * 2;
        crags.positions.insert(crags.positions.end(), {{x, CragHeight(x), -10}, {x, CragHeight(x), 10}});
        const uint32_t at = strip * 2;
        if (strip < kStrips) crags.indices.insert(crags.indices.end(), {at, at + 1, at + 2, at + 2, at + 1, at + 3});
    }
    ObjectAt(kZero3)->AddComponent<MeshCollider>()->SetSharedMesh(New<Mesh>(std::move(crags)));
}

}  // namespace

TEST(Contact, BodiesThatAreDrivenAndSpunIntoCragsNeverEndUpInside) {
    const std::string seed = SeedTheDraws();
    SCOPED_TRACE(seed);
    AddCrags();
    std::vector<Handle<RigidBody>> bodies;
    for (int i = 0; i < 20; ++i) {
        // The height of -280 is above the highest crag. At 60 a second for 4 seconds a body strays
        // at most 240 from its start between 1200 and 1390, which keeps it over the crags.
        const Vector3 start{1200 + i * 10, -280, 0};
        const float size = 0.2f + 0.09f * static_cast<float>(i);
        const std::array<Handle<Collider>, 2> shapes{Capsule(start, size, size * 6),
                                                     Box(start, Vector3(4, 2, 2) * size)};
        for (const Handle<Collider>& shape : shapes) {
            shape->GetGameObject()->SetLayer(kFishLayer);
            // Without movement along z the bodies cannot leave the sheet sideways, as it is only
            // 20 deep.
            bodies.emplace_back(AddBody(shape))->SetConstraints(RigidBodyConstraints::FreezePositionZ);
        }
    }
    for (int step = 0; step < 200; ++step) {
        for (const Handle<RigidBody>& body : bodies) {
            body->SetVelocity({Random::Range(-60.0f, 60.0f), -90, 0});
            // One draw serves all three axes, so the spin is about a diagonal.
            body->SetAngularVelocity(Vector3(Random::Range(-8.0f, 8.0f)));
        }
        Steps();
    }
    for (const Handle<RigidBody>& body : bodies) {
        // The mask of 1 leaves out the bodies, which are on the fish layer. The mesh has one side,
        // so a centre that has sunk below the surface finds nothing beneath it.
        EXPECT_TRUE(Physics::Raycast(body->Position(), kDown, kInfinity, 1)) << "the ground is no longer below it";
    }
}

TEST(Contact, ASmallShapeIsMeasuredExactlyAgainstAHugeWallOrTriangle) {
    const std::string seed = SeedTheDraws();
    SCOPED_TRACE(seed);
    using dynamics::Convex;
    // With half extents of 5 about x = 1305 the wall's face lies at 1300, the same plane as the
    // triangle's, so both must give the same answers.
    const Convex wall = Convex::Box({1305, 0, 0}, {5, 600, 50}, kIdentity);
    const dynamics::Triangle face{{1300, -900, -60}, {1300, 0, 90}, {1300, 900, -60}, kLeft};
    for (int trial = 0; trial < 2000; ++trial) {
        const Vector3 center{0, Random::Range(-400.0f, 400.0f), 0};
        const Quaternion rotation = Euler(trial * 7, trial * 11, trial * 13);
        Convex shape =
            trial % 2 ? Convex::Box(center, {2, 1, 0.5f}, rotation) : Convex{center, rotation, {2, 0, 0}, 0.5f};
        // A negative gap is an overlap. The upper end stays below the 0.04 passed to Separate, so
        // an answer is due in each trial.
        const float gap = Random::Range(-0.4f, 0.03f);
        // The extents depend on the rotation and not on the place, so they can be used to set the
        // place. With an extent of 2.5 and a gap of 0.03 the centre goes to 1297.47 and the shape
        // ends at 1299.97.
        shape.center.x = 1300 - shape.WorldBounds().extents.x - gap;
        for (const auto& separation : {Separate(shape, wall, 0.04f), Separate(shape, face, 0.04f)}) {
            ASSERT_TRUE(separation) << trial;
            ASSERT_NEAR(separation->distance, gap, 0.01f) << trial;
            ASSERT_TRUE(Near(separation->normal, kLeft, 0.1f)) << trial;
        }
    }
}

TEST(Contact, AShapeSweptAtTheLongEdgeOfATriangleMeetsIt) {
    using dynamics::Convex;
    // A spun box above the seam between the two triangles of a long, steep strip, as one met it in a crag's valley.
    const Convex box = Convex::Box({1206.4352f, -302.5876f, 0}, {0.58f, 0.29f, 0.29f},
                                   glm::normalize(Quaternion(0.8083f, -0.1528f, -0.4967f, 0.2768f)))
                           .Shrunk(0.058f);  // as a sweep shrinks it
    const Vector3 low{1206, -305.361f, 0}, high{1208, -299.695f, 0}, across{0, 0, 10};
    const Vector3 normal = Normalized(Cross(high - low, kBack));
    // The two triangles share the diagonal from high - across to low + across, the seam that the
    // sweep must not slip through.
    const std::array faces{dynamics::Triangle{low - across, low + across, high - across, normal},
                           dynamics::Triangle{high - across, low + across, high + across, normal}};
    float gap = kInfinity;  // from the strip's plane to the box's lowest corner
    for (int bits = 0; bits < 8; ++bits) {
        const Vector3 signs(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        // The shape is a core box rounded by its radius, so its reach towards the plane is that of
        // the lowest core corner plus the radius.
        gap = std::min(gap, Dot(box.center + box.rotation * (box.core * signs) - low, normal) - box.radius);
    }
    const Vector3 motion{0.084f, -1.8f, 0};
    std::optional<float> met;
    for (const dynamics::Triangle& face : faces) {
        if (const auto impact = Sweep(box, Normalized(motion), Magnitude(motion), face)) {
            // Either triangle may be met, or both; the earlier impact counts.
            met = std::min(met.value_or(kInfinity), impact->distance);
        }
    }
    ASSERT_TRUE(met) << "it passes through the strip";
    // The gap is measured along the normal and the sweep along its slanting path. The path closes
    // about 0.376 of the gap per unit travelled, so a gap of 0.1 would be met after about 0.27.
    EXPECT_NEAR(*met, gap / -Dot(Normalized(motion), normal), 0.01f);
}

}  // namespace physics_scene
