/*
 * Builds the small scenes that the physics tests share and drives them step by step. The shape
 * helpers put one collider on a new object and return its handle; AddBody and AddLog then add to
 * that same object. Tests set everything up first and then call Steps, which runs frames until the
 * fixed clock has moved often enough.
 */
#include "engine/physics/PhysicsScene.h"

#include <fmt/format.h>

#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"

namespace physics_scene {

REGISTER(ContactLog) {}

void ContactLog::OnCollisionEnter(const Collision& collision) {
    hooks += 'E';
    // The collision is copied because tests read it after the steps are over, and it is stored
    // before the handler runs so that the handler can read it too.
    entered = collision;
    if (onEnter) onEnter();
}

void ContactLog::OnTriggerEnter(Handle<Collider> other) {
    hooks += 'e';
    triggeredBy = other;
    if (onEnter) onEnter();
}

Handle<GameObject> ObjectAt(Vector3 position, const Handle<Transform>& parent) {
    const Handle<GameObject> object = GameObject::Create("Thing", parent);
    object->GetTransform()->SetPosition(position);
    return object;
}

Handle<SphereCollider> Sphere(Vector3 position, float radius, const Handle<Transform>& parent) {
    const auto sphere = ObjectAt(position, parent)->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
}

Handle<BoxCollider> Box(Vector3 position, Vector3 size) {
    const auto box = ObjectAt(position)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

// The height includes the round ends: with radius 1 and height 8 the shape reaches 4 from its
// centre along its axis.
Handle<CapsuleCollider> Capsule(Vector3 position, float radius, float height) {
    const auto capsule = ObjectAt(position)->AddComponent<CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    capsule->SetDirection(0);
    return capsule;
}

Handle<MeshCollider> Ground(Vector3 position) {
    constexpr uint32_t kStrips = 100;
    MeshData sheet;
    for (uint32_t strip = 0; strip <= kStrips; ++strip) {
        // The cast comes before the subtraction; in unsigned arithmetic 0 - 50 would wrap round to
        // a huge number instead of giving -50.
        const float x = static_cast<float>(strip) - kStrips / 2;
        sheet.positions.insert(sheet.positions.end(), {{x, 0, -4}, {x, 0, 4}});
        const uint32_t at = strip * 2;
        // The last pair of points only closes the strip before it. The order of the indices makes
        // both triangles face up; a swap of two would turn one over, and rays from above would
        // miss it.
        if (strip < kStrips) sheet.indices.insert(sheet.indices.end(), {at, at + 1, at + 2, at + 2, at + 1, at + 3});
    }
    const auto ground = ObjectAt(position)->AddComponent<MeshCollider>();
    ground->SetSharedMesh(New<Mesh>(std::move(sheet)));
    return ground;
}

// Switching these effects off leaves a body with just the velocity it is given, and without
// interpolation its transform shows the pose of the latest step.
Handle<RigidBody> AddBody(const Handle<SceneThing>& thing, Vector3 velocity) {
    const auto body = thing->GetGameObject()->AddComponent<RigidBody>();
    body->SetUseGravity(false);
    body->SetInterpolates(false);
    body->SetAngularDrag(0);
    body->SetVelocity(velocity);
    return body;
}

Handle<ContactLog> AddLog(const Handle<SceneThing>& thing) {
    return thing->GetGameObject()->AddComponent<ContactLog>();
}

void Steps(int count) {
    for (int step = 0; step < count; ++step) {
        // A frame is shorter than a step, 1/60 against 1/50 of a second, so some frames run no
        // step and none runs two. Waiting for the clock to change therefore counts steps exactly.
        for (const float before = Time::FixedNow(); Time::FixedNow() == before;) RunFrames();
    }
}

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    // The tolerance applies to the distance as a whole, not to each axis. A NaN fails, since its
    // comparison is false.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

}  // namespace physics_scene
