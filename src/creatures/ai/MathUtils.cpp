/*
 * Finds the nearest point on a segment, the ends of a capsule and the middle of a collision's
 * contacts. The functions are independent and keep no state.
 */
#include "creatures/ai/MathUtils.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace MathUtils {

Vector2 GetClosestPointOnLineSegment(Vector2 a, Vector2 b, Vector2 p) {
    const float lengthSquared = SqrMagnitude(b - a);
    // The dot product gives the share of the way from a to b: for (0, 0), (4, 0) and p (1, 3) it
    // is 4 / 16, so the point is (1, 0). Lerp must clamp that share for points past an end. A
    // segment without length returns a and avoids dividing by zero.
    return lengthSquared > 0 ? Lerp(a, b, Dot(b - a, p - a) / lengthSquared) : a;
}

float GetCapsuleColliderInfo2D(const Handle<CapsuleCollider>& capsule, Handle<Transform>& transform, Vector2& top,
                               Vector2& bottom) {
    transform = capsule->GetTransform();
    const int direction = capsule->Direction();
    // The capsule's direction, 0 to 2, picks both the axis here and the matching part of the
    // scale.
    const Vector3 axes[] = {transform->Right(), transform->Up(), transform->Forward()};
    const float scale = transform->LossyScale()[direction];
    const float radius = scale * capsule->Radius();
    const Vector3 centre = transform->Position() + capsule->Center();
    // The height includes the round ends, so the radius comes off each half. With height 4, radius
    // 1 and scale 2, the radius is 2 and the end centres lie 8 / 2 - 2 = 2 from the middle.
    const Vector3 reach = axes[direction] * (scale * capsule->Height() / 2 - radius);
    top = ToVector2(centre + reach);
    bottom = ToVector2(centre - reach);
    return radius;
}

Vector3 GetMeanContactPoint(const Collision& collision) {
    Vector3 sum = kZero3;
    for (const ContactPoint& contact : collision.contacts) sum += contact.point;
    // Without contacts the result is the zero vector, which a caller cannot tell from a contact at
    // the origin.
    return collision.contacts.empty() ? sum : sum / static_cast<float>(collision.contacts.size());
}

}  // namespace MathUtils
