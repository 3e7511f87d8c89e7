/*
 * Turns a capsule collider into two world points for the shared overlap query, projects screen
 * points onto the plane z = 0, and estimates the size of a screen buffer.
 */
#include "foundation/utilities/UtilSpace.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/physics/PhysicsOverlap.h"

namespace Util {

Tarvo::QueryResults<Handle<Collider>> OverlapCapsule(const Handle<Transform>& transform,
                                                     const Handle<CapsuleCollider>& capsule, int layer, bool zIsZero) {
    int direction = capsule->Direction();
    if (direction < 0 || direction >= Vector3::length()) throw RangeError("Invalid Vector3 index!");
    Vector3 toEnd = kZero3;
    // From the centre to the middle of either round cap: a height of 4 and a radius of 1 give 1,
    // so each cap ends 2 from the centre.
    toEnd[direction] = capsule->Height() / 2 - capsule->Radius();
    Vector3 point0 = transform->TransformPoint(capsule->Center() - toEnd);
    Vector3 point1 = transform->TransformPoint(capsule->Center() + toEnd);
    if (zIsZero) {
        point0.z = 0;
        point1 = point0 + transform->Right() * capsule->Height();
    }
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    overlap.OverlapCapsule(point0, point1, capsule->Radius(), layer);
    return overlap.GetColliders();
}

Vector3 ScreenToWorld(const Handle<Camera>& camera, Vector3 screenPoint) {
    // The depth passed on is the camera's distance to z = 0: a camera at z = -10 gives 10.
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, -camera->GetTransform()->Position().z});
}

int64_t EstimateScreenBufferMemoryUsage(int aaLevel) {
    constexpr int kBytesPerSample = 6;
    // Level 0 still stores one sample per pixel. Starting from a 64-bit value keeps the whole
    // product in 64 bits.
    int64_t level = aaLevel == 0 ? 1 : aaLevel;
    return level * level * Screen::Width() * Screen::Height() * kBytesPerSample;
}

}  // namespace Util
