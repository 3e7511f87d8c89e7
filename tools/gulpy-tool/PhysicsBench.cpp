/*
 * Times the physics engine in one crowded scene: steps, an overlap query, a ray, and moves made
 * through transforms. The floor mesh and the things above it take their heights from the same
 * function, so each thing starts at a known height over the ground. The measurements share the
 * bodies and a step counter, so each begins where the one before left off. The case with the
 * bodies pressed down comes last, because from then on they are only driven downwards.
 */
#include <array>

#include "Tool.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

constexpr int kBodies = 300;
constexpr int kTriggers = 100;
constexpr uint32_t kFloorColumns = 1000;
constexpr uint32_t kFloorRows = 20;
constexpr float kSpeed = 12;
constexpr int kStepsBetweenTurns = 60;
// The highest start is 2 + 6 * 4 = 26 above the floor and the speed down is 0.6 * 12 = 7.2 a
// second, so the way takes about 3.6 seconds. A shorter fixed step, a higher start or a lower
// kSpeed needs more steps here.
constexpr int kStepsToReachTheFloor = 300;  // from the highest start, at the speed down

/// Triggers that nobody listens to are not tested at all, which would flatter the figure.
class BenchListener : public Component {
    void OnTriggerStay(Handle<Collider>) override {}
    void OnCollisionStay(const Collision&) override {}

    REGISTERED(BenchListener, Component);
};

REGISTER(BenchListener) {}

float FloorHeight(float x) { return 3 * std::sin(x * 0.11f) + std::sin(x * 0.7f); }

void AddFloor() {
    MeshData floor;
    for (uint32_t column = 0; column <= kFloorColumns; ++column) {
        for (uint32_t row = 0; row <= kFloorRows; ++row) {
            // The rows run from -10 to 10 in z, which puts the things placed at z = 0 over the
            // middle of the strip.
            floor.positions.emplace_back(column, FloorHeight(column), static_cast<float>(row) - kFloorRows / 2);
            // Vertices are stored column by column, 21 to a column: column 2, row 3 is vertex 45,
            // and its neighbour in the next column is 66.
            const uint32_t here = column * (kFloorRows + 1) + row, next = here + kFloorRows + 1;
            // The last column and the last row only close the cells before them. The rest make
            // 1000 * 20 cells of two triangles each.
            if (column == kFloorColumns || row == kFloorRows) continue;
            floor.indices.insert(floor.indices.end(), {here, here + 1, next, next, here + 1, next + 1});
        }
    }
    GameObject::Create("Floor")->AddComponent<MeshCollider>()->SetSharedMesh(New<Mesh>(std::move(floor)));
}

Handle<GameObject> AddThing(const char* layer, float x, float height) {
    const Handle<GameObject> thing = GameObject::Create(layer);
    thing->SetLayer(Layers::NameToLayer(layer));
    thing->GetTransform()->SetPosition({x, FloorHeight(x) + height, 0});
    thing->AddComponent<BenchListener>();
    return thing;
}

std::vector<Handle<RigidBody>> AddSwimmers() {
    std::vector<Handle<RigidBody>> swimmers;
    for (int i = 0; i < kBodies; ++i) {
        // Heights cycle through 2, 6 and so on up to 26, and x runs from 50 to 947, inside the
        // floor's 1000 columns.
        const Handle<GameObject> fish = AddThing(i % 10 == 0 ? "SolidEdible" : "Fish", 50 + i * 3, 2 + i % 7 * 4);
        if (i % 2 == 0) {
            fish->AddComponent<SphereCollider>();
        } else {
            fish->AddComponent<CapsuleCollider>()->SetDirection(0);
        }
        const Handle<RigidBody> body = swimmers.emplace_back(fish->AddComponent<RigidBody>());
        body->SetUseGravity(false);
        body->SetConstraints(RigidBodyConstraints::FreezePositionZ);
    }
    return swimmers;
}

void AddTriggers() {
    for (int i = 0; i < kTriggers; ++i) {
        const auto trigger = AddThing(i % 2 == 0 ? "Default" : "HitAllEdibles", 50 + i * 9, 2 + i % 5 * 4)
                                 ->AddComponent<SphereCollider>();
        trigger->SetRadius(3);
        trigger->SetIsTrigger(true);
    }
}

}  // namespace

/// 300 bodies that swim up and down, the lowest of them into the floor; 100 triggers; 40,000 triangles. Then the same
/// with every body pressed against the floor at once, for what touching the ground costs.
BENCH("physics") {
    AddFloor();
    AddTriggers();
    const std::vector<Handle<RigidBody>> swimmers = AddSwimmers();

    int steps = 0;
    bool sinksBothWays = false;
    const auto swim = [&] {
        // Steps 0 to 59 give 1 and steps 60 to 119 give -1, so the bodies go down first and then
        // back up.
        const float heading = steps++ / kStepsBetweenTurns % 2 == 0 ? 1 : -1;
        for (const Handle<RigidBody>& body : swimmers) {
            body->SetVelocity(Vector3(0.8f * heading, sinksBothWays ? -0.6f : -0.6f * heading, 0) * kSpeed);
            body->SetAngularVelocity({0, 0, heading});
        }
        Physics::Step(Time::kFixedDelta);
    };
    // The count passed is one whole swing, so that the way down and the way up weigh the same.
    bench.Report("step", tool::SecondsPerCall(swim, 2 * kStepsBetweenTurns) * 1e3, "ms");

    std::array<Handle<Collider>, 30> found;
    const auto overlap = [&] { Physics::OverlapSphere({500, 10, 0}, 12, found, Layers::GetMask("Fish")); };
    bench.Report("overlap", tool::SecondsPerCall(overlap) * 1e6, "us");
    bench.Report("allocations in an overlap", tool::AllocationsIn(overlap), "");
    bench.Report("ray", tool::SecondsPerCall([] { Physics::Raycast({500, 30, 0}, {1, -1, 0}, 100, 1); }) * 1e6, "us");

    const auto teleport = [&] {
        // The shift alternates, so the bodies stay about where they were however many calls are
        // timed.
        const float shift = steps++ % 2 == 0 ? 0.3f : -0.3f;
        for (const Handle<RigidBody>& body : swimmers) body->GetTransform()->Translate({shift, 0, 0}, Space::World);
        overlap();
    };
    bench.Report("moving every body by its transform", tool::SecondsPerCall(teleport) * 1e3, "ms");

    // The lambda holds this by reference, so from here swim sinks on every step and only the
    // sideways heading still turns. The steps that settle the bodies are not timed.
    sinksBothWays = true;
    for (int settling = 0; settling < kStepsToReachTheFloor; ++settling) swim();
    bench.Report("step with every body on the floor", tool::SecondsPerCall(swim, 2 * kStepsBetweenTurns) * 1e3, "ms");
}
