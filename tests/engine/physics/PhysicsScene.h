#pragma once

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "support/Testing.h"

/// Small scenes for the physics tests.
namespace physics_scene {

using namespace engine;

constexpr int kPlayerLayer = 8;
constexpr int kFishLayer = 9;

/// Writes down the hooks that it gets, a letter each: E, S, X for a contact's enter, stay and exit; e, s, x for a
/// trigger's.
class ContactLog : public Component {
public:
    std::string Take() { return std::exchange(hooks, {}); }

    std::string hooks;
    Collision entered;
    Handle<Collider> triggeredBy;
    std::function<void()> onEnter;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision&) override { hooks += 'S'; }
    void OnCollisionExit(const Collision&) override { hooks += 'X'; }
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnTriggerStay(Handle<Collider>) override { hooks += 's'; }
    void OnTriggerExit(Handle<Collider>) override { hooks += 'x'; }

    REGISTERED(ContactLog, Component);
};

Handle<GameObject> ObjectAt(Vector3 position, const Handle<Transform>& parent = nullptr);
Handle<SphereCollider> Sphere(Vector3 position, float radius = 0.5f, const Handle<Transform>& parent = nullptr);
Handle<BoxCollider> Box(Vector3 position, Vector3 size);
/// Lies along x.
Handle<CapsuleCollider> Capsule(Vector3 position, float radius, float height);
/// A level sheet of triangles that faces up, 100 wide and 8 deep.
Handle<MeshCollider> Ground(Vector3 position = kZero3);
/// Without gravity or interpolation.
Handle<RigidBody> AddBody(const Handle<SceneThing>& thing, Vector3 velocity = kZero3);
Handle<ContactLog> AddLog(const Handle<SceneThing>& thing);
void Steps(int count = 1);
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 0.01f);

}  // namespace physics_scene
