/*
 * Declares setters for single coordinates and pairs of them, and walks a transform's direct
 * children lazily. The walks are templates, so a parent of a derived kind gives out children of
 * that same kind. GetChildrenEnumerable makes a child handle on demand, and the two ForEach
 * functions and GetChildren all run over it. A walk holds no list and asks the parent again at
 * each step, so code that removes or reorders children while it runs should go over the copy that
 * GetChildren returns.
 */
#pragma once

#include <ranges>
#include "engine/core/Errors.h"
#include "foundation/Prelude.h"

/// Single coordinates of a pose, and walks over a transform's children.
namespace Tarvo::TransformExtensions {

/// Each setter replaces the components that it names and keeps the others.
void SetPositionX(const Handle<Transform>& transform, float x);
void SetPositionY(const Handle<Transform>& transform, float y);
void SetPositionZ(const Handle<Transform>& transform, float z);
void SetPositionXY(const Handle<Transform>& transform, float x, float y);
void SetPositionXY(const Handle<Transform>& transform, Vector2 value);
void SetPositionXZ(const Handle<Transform>& transform, float x, float z);
void SetPositionXZ(const Handle<Transform>& transform, Vector2 value);
void SetPositionYZ(const Handle<Transform>& transform, float y, float z);
void SetPositionYZ(const Handle<Transform>& transform, Vector2 value);
void AddPositionXY(const Handle<Transform>& transform, Vector2 toAdd);

void SetLocalPositionX(const Handle<Transform>& transform, float x);
void SetLocalPositionY(const Handle<Transform>& transform, float y);
void SetLocalPositionZ(const Handle<Transform>& transform, float z);
void SetLocalPositionXY(const Handle<Transform>& transform, float x, float y);
void SetLocalPositionXY(const Handle<Transform>& transform, Vector2 value);
void SetLocalPositionXZ(const Handle<Transform>& transform, float x, float z);
void SetLocalPositionYZ(const Handle<Transform>& transform, float y, float z);

void SetLocalScaleX(const Handle<Transform>& transform, float x);
void SetLocalScaleY(const Handle<Transform>& transform, float y);
void SetLocalScaleZ(const Handle<Transform>& transform, float z);
void SetLocalScaleXY(const Handle<Transform>& transform, Vector2 value);
void SetLocalScaleXZ(const Handle<Transform>& transform, Vector2 value);

void SetRotationX(const Handle<Transform>& transform, float angleDegrees);
void SetRotationY(const Handle<Transform>& transform, float angleDegrees);
void SetRotationZ(const Handle<Transform>& transform, float angleDegrees);
void SetLocalRotationX(const Handle<Transform>& transform, float angleDegrees);
void SetLocalRotationY(const Handle<Transform>& transform, float angleDegrees);
void SetLocalRotationZ(const Handle<Transform>& transform, float angleDegrees);

void PositionReset(const Handle<Transform>& transform);
void PositionXYReset(const Handle<Transform>& transform);
void RotationReset(const Handle<Transform>& transform);
void LocalPositionReset(const Handle<Transform>& transform);
void LocalPositionXYReset(const Handle<Transform>& transform);
void LocalRotationReset(const Handle<Transform>& transform);
void LocalScaleReset(const Handle<Transform>& transform);
void Reset(const Handle<Transform>& transform);
void LocalReset(const Handle<Transform>& transform);

Vector2 TransformPoint(const Handle<Transform>& transform, Vector2 position);
Vector2 InverseTransformPoint(const Handle<Transform>& transform, Vector2 position);

/// All descendants, active or not.
int GetAllChildrensCount(const Handle<Transform>& transform);
bool TryGetChild(const Handle<Transform>& transform, int childIndex, Handle<Transform>& child);
void RemoveParent(const Handle<Transform>& transform);
/// The children leave at once, and are destroyed at the end of the frame.
void DestroyChildren(const Handle<Transform>& transform);
void DestroyImmediateChildren(const Handle<Transform>& transform);

void SetAsSiblingRelative(const Handle<Transform>& transform, int indexOffset);
void SetAsNextSibling(const Handle<Transform>& transform);
void SetAsPreviousSibling(const Handle<Transform>& transform);
/// The child index just after so many active children.
int GetActiveChildIndex(const Handle<Transform>& parent, int siblingIndex);
int GetActiveSiblingIndex(const Handle<Transform>& transform, int siblingIndex);
void SetActiveSiblingIndex(const Handle<Transform>& transform, int siblingIndex);

/// Sees children that come or go during the walk. Like the three below, it throws `CastError` on reaching a child whose
/// transform is not of the parent's kind.
template <class T>
auto GetChildrenEnumerable(const Handle<T>& transform) {
    // The count is read again at each step, which is how a child added at the end during the walk
    // is still reached. Both lambdas copy the handle, so the view does not depend on the caller's
    // argument staying alive.
    const auto exists = [transform](int index) { return index < transform->ChildCount(); };
    const auto childAt = [transform](int index) {
        // The result is tested before it leaves the lambda, so a visitor gets no empty handle for
        // a child of another kind.
        Handle<T> child = transform->GetChild(index).template As<T>();
        if (!child) throw CastError("A child of '" + transform->Path() + "' has another kind of transform");
        return child;
    };
    // The iota has no end of its own, and take_while supplies it. It must stay ahead of the
    // transform step, so that GetChild is not asked for an index past the last child. With
    // children A, B and C, removing A while it is visited moves B to index 0, and the walk goes on
    // at index 1 with C.
    return std::views::iota(0) | std::views::take_while(exists) | std::views::transform(childAt);
}

// The children before one of another kind have already been visited when the error is thrown. The
// action is called once per child, so it is used as a plain lvalue and not forwarded.
template <class T, class Visit>
void ForEachChildren(const Handle<T>& transform, Visit&& action) {
    for (const Handle<T>& child : GetChildrenEnumerable(transform)) action(child);
}

// The index passed on starts at 0 and moves in step with the walk, so it is the index at which the
// child was read: 0, 1, 2 for three children.
template <class T, class Visit>
void ForEachChildrenWithIndex(const Handle<T>& transform, Visit&& action) {
    int index = 0;
    for (const Handle<T>& child : GetChildrenEnumerable(transform)) action(child, index++);
}

// The list is complete before the caller sees it, so later changes to the parent do not alter it.
// If a child is of another kind, the error leaves no partial list behind. A parent without
// children gives an empty list.
template <class T>
std::vector<Handle<T>> GetChildren(const Handle<T>& transform) {
    std::vector<Handle<T>> children;
    for (const Handle<T>& child : GetChildrenEnumerable(transform)) children.push_back(child);
    return children;
}

}  // namespace Tarvo::TransformExtensions
