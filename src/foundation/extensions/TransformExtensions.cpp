/*
 * Changes single components of a transform's position, scale and rotation, and manages its
 * children and its place among its siblings. The component setters read the current vector,
 * replace the named parts through the three small helpers and write the whole vector back once.
 * World and local variants differ only in the property they use. Both ways of removing children
 * share one loop, and the functions for active siblings turn a position counted in active children
 * into a plain child index.
 */
#include "foundation/extensions/TransformExtensions.h"

#include "foundation/extensions/GameObjectExtensions.h"

namespace Tarvo::TransformExtensions {

namespace {

// Takes the vector by value and returns a new one, so calls can be nested to replace two
// components before a single write.
Vector3 WithX(Vector3 vector, float x) { return {x, vector.y, vector.z}; }
Vector3 WithY(Vector3 vector, float y) { return {vector.x, y, vector.z}; }
Vector3 WithZ(Vector3 vector, float z) { return {vector.x, vector.y, z}; }

/// From the last child to the first.
void RemoveChildren(const Handle<Transform>& transform, void (*remove)(const Handle<GameObject>&)) {
    // A list of its own, since removing a child changes the transform's children while the loop
    // runs.
    const std::vector<Handle<Transform>> children = transform->Children();
    for (const Handle<Transform>& child : std::views::reverse(children)) {
        // Removing one child may already have destroyed another in the list, so each handle is
        // tested just before use.
        if (child) remove(child->GetGameObject());
    }
}

}  // namespace

void SetPositionX(const Handle<Transform>& transform, float x) {
    transform->SetPosition(WithX(transform->Position(), x));
}

void SetPositionY(const Handle<Transform>& transform, float y) {
    transform->SetPosition(WithY(transform->Position(), y));
}

void SetPositionZ(const Handle<Transform>& transform, float z) {
    transform->SetPosition(WithZ(transform->Position(), z));
}

void SetPositionXY(const Handle<Transform>& transform, float x, float y) {
    // Both components go into one write, so the transform never passes through a position with
    // only x changed.
    transform->SetPosition(WithY(WithX(transform->Position(), x), y));
}

void SetPositionXY(const Handle<Transform>& transform, Vector2 value) { SetPositionXY(transform, value.x, value.y); }

void SetPositionXZ(const Handle<Transform>& transform, float x, float z) {
    transform->SetPosition(WithZ(WithX(transform->Position(), x), z));
}

// The vector's y goes into the world z.
void SetPositionXZ(const Handle<Transform>& transform, Vector2 value) { SetPositionXZ(transform, value.x, value.y); }

void SetPositionYZ(const Handle<Transform>& transform, float y, float z) {
    transform->SetPosition(WithZ(WithY(transform->Position(), y), z));
}

// The components shift by one here: the vector's x becomes y and its y becomes z.
void SetPositionYZ(const Handle<Transform>& transform, Vector2 value) { SetPositionYZ(transform, value.x, value.y); }

void AddPositionXY(const Handle<Transform>& transform, Vector2 toAdd) {
    transform->SetPosition(transform->Position() + ToVector3(toAdd));
}

void SetLocalPositionX(const Handle<Transform>& transform, float x) {
    transform->SetLocalPosition(WithX(transform->LocalPosition(), x));
}

void SetLocalPositionY(const Handle<Transform>& transform, float y) {
    transform->SetLocalPosition(WithY(transform->LocalPosition(), y));
}

void SetLocalPositionZ(const Handle<Transform>& transform, float z) {
    transform->SetLocalPosition(WithZ(transform->LocalPosition(), z));
}

void SetLocalPositionXY(const Handle<Transform>& transform, float x, float y) {
    transform->SetLocalPosition(WithY(WithX(transform->LocalPosition(), x), y));
}

void SetLocalPositionXY(const Handle<Transform>& transform, Vector2 value) {
    SetLocalPositionXY(transform, value.x, value.y);
}

void SetLocalPositionXZ(const Handle<Transform>& transform, float x, float z) {
    transform->SetLocalPosition(WithZ(WithX(transform->LocalPosition(), x), z));
}

void SetLocalPositionYZ(const Handle<Transform>& transform, float y, float z) {
    transform->SetLocalPosition(WithZ(WithY(transform->LocalPosition(), y), z));
}

void SetLocalScaleX(const Handle<Transform>& transform, float x) {
    transform->SetLocalScale(WithX(transform->LocalScale(), x));
}

void SetLocalScaleY(const Handle<Transform>& transform, float y) {
    transform->SetLocalScale(WithY(transform->LocalScale(), y));
}

void SetLocalScaleZ(const Handle<Transform>& transform, float z) {
    transform->SetLocalScale(WithZ(transform->LocalScale(), z));
}

void SetLocalScaleXY(const Handle<Transform>& transform, Vector2 value) {
    transform->SetLocalScale(WithY(WithX(transform->LocalScale(), value.x), value.y));
}

// As with the positions, the vector's y is used for z, and the y scale stays.
void SetLocalScaleXZ(const Handle<Transform>& transform, Vector2 value) {
    transform->SetLocalScale(WithZ(WithX(transform->LocalScale(), value.x), value.y));
}

// The three angles are set together, with the other two as EulerAngles reports them at that
// moment.
void SetRotationX(const Handle<Transform>& transform, float angleDegrees) {
    transform->SetEulerAngles(WithX(transform->EulerAngles(), angleDegrees));
}

void SetRotationY(const Handle<Transform>& transform, float angleDegrees) {
    transform->SetEulerAngles(WithY(transform->EulerAngles(), angleDegrees));
}

void SetRotationZ(const Handle<Transform>& transform, float angleDegrees) {
    transform->SetEulerAngles(WithZ(transform->EulerAngles(), angleDegrees));
}

void SetLocalRotationX(const Handle<Transform>& transform, float angleDegrees) {
    transform->SetLocalEulerAngles(WithX(transform->LocalEulerAngles(), angleDegrees));
}

void SetLocalRotationY(const Handle<Transform>& transform, float angleDegrees) {
    transform->SetLocalEulerAngles(WithY(transform->LocalEulerAngles(), angleDegrees));
}

void SetLocalRotationZ(const Handle<Transform>& transform, float angleDegrees) {
    transform->SetLocalEulerAngles(WithZ(transform->LocalEulerAngles(), angleDegrees));
}

void PositionReset(const Handle<Transform>& transform) { transform->SetPosition(kZero3); }

// The depth stays, unlike in PositionReset.
void PositionXYReset(const Handle<Transform>& transform) { SetPositionXY(transform, kZero2); }

void RotationReset(const Handle<Transform>& transform) { transform->SetRotation(kIdentity); }

void LocalPositionReset(const Handle<Transform>& transform) { transform->SetLocalPosition(kZero3); }

void LocalPositionXYReset(const Handle<Transform>& transform) { SetLocalPositionXY(transform, kZero2); }

void LocalRotationReset(const Handle<Transform>& transform) { transform->SetLocalRotation(kIdentity); }

void LocalScaleReset(const Handle<Transform>& transform) { transform->SetLocalScale(kOne3); }

// Position and rotation are reset in the world but the scale relative to the parent, so below a
// moved parent the local position is generally not zero afterwards.
void Reset(const Handle<Transform>& transform) {
    PositionReset(transform);
    RotationReset(transform);
    LocalScaleReset(transform);
}

// Puts the transform exactly onto its parent, wherever that is.
void LocalReset(const Handle<Transform>& transform) {
    LocalPositionReset(transform);
    LocalRotationReset(transform);
    LocalScaleReset(transform);
}

// The depth of the result is dropped, so for a transform tilted out of the plane this is a
// flattened position, and InverseTransformPoint need not lead back to the start.
Vector2 TransformPoint(const Handle<Transform>& transform, Vector2 position) {
    return ToVector2(transform->TransformPoint(ToVector3(position)));
}

Vector2 InverseTransformPoint(const Handle<Transform>& transform, Vector2 position) {
    return ToVector2(transform->InverseTransformPoint(ToVector3(position)));
}

int GetAllChildrensCount(const Handle<Transform>& transform) {
    int count = transform->ChildCount();
    // Counts descendants at every depth, inactive ones too, but not the transform itself: two
    // children, one of which has three of its own, give 2 + 3 = 5.
    for (const Ref<GameObject>& child : transform->ChildObjects()) count += GetAllChildrensCount(child->GetTransform());
    return count;
}

bool TryGetChild(const Handle<Transform>& transform, int childIndex, Handle<Transform>& child) {
    const bool exists = childIndex >= 0 && childIndex < transform->ChildCount();
    // `child` is overwritten in either case, so after a failure it is null and not what the caller
    // had in it.
    child = exists ? transform->GetChild(childIndex) : nullptr;
    return exists;
}

void RemoveParent(const Handle<Transform>& transform) { transform->SetParent(nullptr); }

void DestroyChildren(const Handle<Transform>& transform) {
    // The removal function is passed as a plain function pointer, so it must match the signature
    // that RemoveChildren names.
    RemoveChildren(transform, GameObjectExtensions::RemoveParentAndDestroyGameObject);
}

void DestroyImmediateChildren(const Handle<Transform>& transform) {
    RemoveChildren(transform, GameObjectExtensions::DestroyGameObjectImmediate);
}

// The offset counts all siblings, inactive ones included, and the sum is passed on without a range
// check here.
void SetAsSiblingRelative(const Handle<Transform>& transform, int indexOffset) {
    transform->SetSiblingIndex(transform->SiblingIndex() + indexOffset);
}

void SetAsNextSibling(const Handle<Transform>& transform) { SetAsSiblingRelative(transform, 1); }

void SetAsPreviousSibling(const Handle<Transform>& transform) { SetAsSiblingRelative(transform, -1); }

// Gives the child index just behind the first `siblingIndex` active children. With children on,
// off, on, on and a `siblingIndex` of 2, the loop passes the first three and returns 3. Zero or
// less returns 0, and with too few active children the result is the child count.
int GetActiveChildIndex(const Handle<Transform>& parent, int siblingIndex) {
    int index = 0;
    for (int active = 0; active < siblingIndex && index < parent->ChildCount(); ++index) {
        // The index moves on after inactive children too, but the loop stops right behind the last
        // active one it needs, so an inactive child directly after that is not skipped.
        if (parent->ChildObjects()[index]->ActiveSelf()) ++active;
    }
    return index;
}

// The transform itself is among the children counted if it is active. Without a parent the result
// is 0.
int GetActiveSiblingIndex(const Handle<Transform>& transform, int siblingIndex) {
    const Handle<Transform> parent = transform->Parent();
    return parent ? GetActiveChildIndex(parent, siblingIndex) : 0;
}

void SetActiveSiblingIndex(const Handle<Transform>& transform, int siblingIndex) {
    // The index is worked out completely before the transform moves, since moving it changes the
    // order being counted.
    transform->SetSiblingIndex(GetActiveSiblingIndex(transform, siblingIndex));
}

}  // namespace Tarvo::TransformExtensions
