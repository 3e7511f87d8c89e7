#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/physics/Layers.h"

namespace engine {

class Collider;
class RigidBody;
class Transform;

/// Whether a query finds triggers. The global rule is that it does.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Handle<Collider> collider;
    Handle<RigidBody> rigidBody;  ///< empty for a static collider
    Handle<Transform> transform;  ///< the body's, or the collider's when it has none
};

/// Questions to the world of colliders. Results come nearest first (overlaps by their centres), then in the order in
/// which the colliders were switched on. The forms that take a span fill its start, allocate nothing, drop what does
/// not fit and return the count.
namespace Physics {

inline constexpr Vector3 kGravity{0, -9.81f, 0};

/// A ray does not hit the collider that it starts in, nor a mesh from behind. `direction` may have any length.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                  int layerMask = Layers::kAll, QueryTriggers triggers = QueryTriggers::UseGlobal);
std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, int layerMask = Layers::kAll,
                                   QueryTriggers triggers = QueryTriggers::UseGlobal);
/// One hit for each collider.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                   int layerMask = Layers::kAll, QueryTriggers triggers = QueryTriggers::UseGlobal);

bool CheckSphere(Vector3 center, float radius, int layerMask = Layers::kAll,
                 QueryTriggers triggers = QueryTriggers::UseGlobal);
std::vector<Handle<Collider>> OverlapSphere(Vector3 center, float radius, int layerMask = Layers::kAll,
                                            QueryTriggers triggers = QueryTriggers::UseGlobal);
int OverlapSphere(Vector3 center, float radius, std::span<Handle<Collider>> results, int layerMask = Layers::kAll,
                  QueryTriggers triggers = QueryTriggers::UseGlobal);

std::vector<Handle<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = kIdentity,
                                         int layerMask = Layers::kAll,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);
int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<Handle<Collider>> results,
               int layerMask = Layers::kAll, QueryTriggers triggers = QueryTriggers::UseGlobal);

/// The two points are the centres of the capsule's end spheres.
std::vector<Handle<Collider>> OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask = Layers::kAll,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
int OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::span<Handle<Collider>> results,
                   int layerMask = Layers::kAll, QueryTriggers triggers = QueryTriggers::UseGlobal);

/// A collider that the capsule starts in is reported at distance 0, with a normal against the direction.
int CapsuleCastAll(Vector3 point0, Vector3 point1, float radius, Vector3 direction, float maxDistance,
                   std::span<RaycastHit> results, int layerMask = Layers::kAll,
                   QueryTriggers triggers = QueryTriggers::UseGlobal);

/// Begins on worker threads what the colliders switched on or changed since the last step would make when first
/// needed, such as a mesh's search tree, and returns at once. The step or query that needs them waits only for what is
/// not done by then. For a loading screen, while a scene comes in.
void ReadyCollidersAhead();

/// Solves one step and sends its hooks. Frames do this by themselves; a bench may call it.
void Step(float seconds);

}  // namespace Physics
}  // namespace engine
