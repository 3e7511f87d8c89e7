#pragma once

#include <cstdint>

#include "engine/physics/dynamics/BoundsTree.h"
#include "engine/physics/dynamics/Shape.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::dynamics {

class Body;

/// A collider's entry in the world, from its switching on to its switching off. The collider owns it, so what it
/// points to outlives it.
struct Proxy {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    const Transform* transform = nullptr;
    uint64_t id = 0;  // counts up, so it gives a repeatable order
    bool isTrigger = false;

    // As of the latest refresh.
    Body* body = nullptr;
    Shape shape;
    Bounds bounds;
    int layer = 0;
    bool isMovedTrigger = false;

    BoundsTree* tree = nullptr;
    BoundsTree::Leaf* leaf = nullptr;
    uint64_t firstStep = 0;
    bool isStale = false;
    bool isReadiedAhead = false;  // its collider's work ahead went to the worker threads since it went stale
    bool needsBody = true;
};

}  // namespace engine::dynamics
