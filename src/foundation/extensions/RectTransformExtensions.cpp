/*
 * Reads and changes single parts of a rectangle on a canvas and converts it between world, screen,
 * parent and canvas space. The single-value setters write a whole vector back with one component
 * replaced, and the Add and Remove functions are built on the getters and setters. The
 * measurements start from the world corners, which become either a rectangle spanned by two of
 * them or an upright box round all four. The placing functions measure in the local space of the
 * reference, leave the arithmetic to RectExtensions and turn the result back into a world vector.
 */
#include "foundation/extensions/RectTransformExtensions.h"

#include "engine/core/Errors.h"
#include "engine/ui/Canvas.h"
#include "foundation/extensions/RectExtensions.h"
#include "foundation/extensions/TransformExtensions.h"

namespace Tarvo::RectTransformExtensions {

namespace {

using Corners = std::array<Vector3, 4>;
// Indices into the array from WorldCorners, so their order has to match the order in which it
// lists the corners.
enum Corner { kBottomLeft, kTopLeft, kTopRight, kBottomRight };

Bounds BoundsOf(const Corners& corners) {
    // Starts as a box of no size on the first corner; starting from the origin would stretch the
    // box to include it.
    Bounds bounds(corners.front(), kZero3);
    for (const Vector3& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

// Drops the depth and keeps the x and y extent.
Rect Flatten(const Bounds& bounds) {
    return RectExtensions::FromCenterAndSize(ToVector2(bounds.center), ToVector2(bounds.Size()));
}

// `get` and `set` must belong to the same edge. They deal with the sign of the stored offset, so
// this sum works alike for all four edges.
float AddToMargin(const Handle<RectTransform>& transform, float value, decltype(GetLeft) get, decltype(SetLeft) set) {
    const float margin = get(transform) + value;
    set(transform, margin);
    return margin;
}

}  // namespace

void SetAnchoredPositionX(const Handle<RectTransform>& transform, float x) {
    transform->SetAnchoredPosition({x, transform->AnchoredPosition().y});
}

void SetAnchoredPositionY(const Handle<RectTransform>& transform, float y) {
    transform->SetAnchoredPosition({transform->AnchoredPosition().x, y});
}

void SetSizeDeltaX(const Handle<RectTransform>& transform, float x) {
    transform->SetSizeDelta({x, transform->SizeDelta().y});
}

void SetSizeDeltaY(const Handle<RectTransform>& transform, float y) {
    transform->SetSizeDelta({transform->SizeDelta().x, y});
}

void SetPivotX(const Handle<RectTransform>& transform, float x) { transform->SetPivot({x, transform->Pivot().y}); }

void SetPivotY(const Handle<RectTransform>& transform, float y) { transform->SetPivot({transform->Pivot().x, y}); }

void SetAnchorMaxX(const Handle<RectTransform>& transform, float x) {
    transform->SetAnchorMax({x, transform->AnchorMax().y});
}

void SetAnchorMaxY(const Handle<RectTransform>& transform, float y) {
    transform->SetAnchorMax({transform->AnchorMax().x, y});
}

void AddAnchoredPositionX(const Handle<RectTransform>& transform, float x) {
    SetAnchoredPositionX(transform, transform->AnchoredPosition().x + x);
}

void AddAnchoredPositionY(const Handle<RectTransform>& transform, float y) {
    SetAnchoredPositionY(transform, transform->AnchoredPosition().y + y);
}

void ResetAnchoredPosition(const Handle<RectTransform>& transform) { transform->SetAnchoredPosition(kZero2); }

// Rotation, scale and parent are not copied. The values are relative to the anchors, so under a
// parent of another size the copy can cover a different area.
void CopyValues(const Handle<RectTransform>& from, const Handle<RectTransform>& to) {
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetAnchoredPosition(from->AnchoredPosition());
    to->SetSizeDelta(from->SizeDelta());
    to->SetPivot(from->Pivot());
}

void SetAnchorsAndSizeToFillParent(const Handle<RectTransform>& transform) {
    // With the anchors on the parent's opposite corners, the size delta is the difference from the
    // parent's size, so zero keeps the two equal even when the parent is resized.
    transform->SetAnchors(kZero2, kOne2);
    transform->SetSizeDelta(kZero2);
}

// SizeDelta is the full size only while the anchors coincide; with stretched anchors it is the
// difference from the span between them.
Rect GetAnchoredRect(const Handle<RectTransform>& transform) {
    return RectExtensions::FromCenterAndSize(transform->AnchoredPosition(), transform->SizeDelta());
}

float GetLeft(const Handle<RectTransform>& transform) { return transform->OffsetMin().x; }

// The upper offset is negative when the edge lies inside its anchor, hence the sign: an offset of
// -20 reads as a margin of 20. GetTop, SetRight and SetTop flip it in the same way.
float GetRight(const Handle<RectTransform>& transform) { return -transform->OffsetMax().x; }

float GetTop(const Handle<RectTransform>& transform) { return -transform->OffsetMax().y; }

float GetBottom(const Handle<RectTransform>& transform) { return transform->OffsetMin().y; }

void SetLeft(const Handle<RectTransform>& transform, float value) {
    transform->SetOffsetMin({value, transform->OffsetMin().y});
}

void SetRight(const Handle<RectTransform>& transform, float value) {
    transform->SetOffsetMax({-value, transform->OffsetMax().y});
}

void SetTop(const Handle<RectTransform>& transform, float value) {
    transform->SetOffsetMax({transform->OffsetMax().x, -value});
}

void SetBottom(const Handle<RectTransform>& transform, float value) {
    transform->SetOffsetMin({transform->OffsetMin().x, value});
}

// With a left margin of 10, adding 5 moves the edge inwards and returns 15. RemoveLeft comes
// through here with the value negated.
float AddLeft(const Handle<RectTransform>& transform, float value) {
    return AddToMargin(transform, value, GetLeft, SetLeft);
}

float AddRight(const Handle<RectTransform>& transform, float value) {
    return AddToMargin(transform, value, GetRight, SetRight);
}

float AddTop(const Handle<RectTransform>& transform, float value) {
    return AddToMargin(transform, value, GetTop, SetTop);
}

float AddBottom(const Handle<RectTransform>& transform, float value) {
    return AddToMargin(transform, value, GetBottom, SetBottom);
}

float RemoveLeft(const Handle<RectTransform>& transform, float value) { return AddLeft(transform, -value); }

float RemoveRight(const Handle<RectTransform>& transform, float value) { return AddRight(transform, -value); }

float RemoveTop(const Handle<RectTransform>& transform, float value) { return AddTop(transform, -value); }

float RemoveBottom(const Handle<RectTransform>& transform, float value) { return AddBottom(transform, -value); }

// Each call changes one component of one offset and reads the current value first, so the four do
// not disturb one another.
void AddRectOffsets(const Handle<RectTransform>& transform, const Insets& offsets) {
    AddBottom(transform, offsets.bottom);
    AddTop(transform, offsets.top);
    AddLeft(transform, offsets.left);
    AddRight(transform, offsets.right);
}

void RemoveRectOffsets(const Handle<RectTransform>& transform, const Insets& offsets) {
    // The braces fill the insets by position, so left, right, top, bottom must stay in the order
    // of the struct's fields.
    AddRectOffsets(transform, {-offsets.left, -offsets.right, -offsets.top, -offsets.bottom});
}

Rect GetWorldCornersRect(const Handle<RectTransform>& transform) {
    const Corners corners = transform->WorldCorners();
    return Rect::FromMinMax(ToVector2(corners[kBottomLeft]), ToVector2(corners[kTopRight]));
}

Rect GetLocalCornersRectRelativeToTransform(const Handle<RectTransform>& transform, const Handle<Transform>& space) {
    const Corners corners = transform->WorldCorners();
    // Both corners are converted before the rectangle is built, so its axes are those of `space`
    // and not of the world.
    return Rect::FromMinMax(ToVector2(space->InverseTransformPoint(corners[kBottomLeft])),
                            ToVector2(space->InverseTransformPoint(corners[kTopRight])));
}

Bounds GetWorldCornersBounds(const Handle<RectTransform>& transform) { return BoundsOf(transform->WorldCorners()); }

// Measured along the edges in three dimensions, so turning the rectangle does not change the
// result: one of 3 by 4 turned by 90 degrees still gives (3, 4), while its world bounds measure 4
// by 3.
Vector2 GetWorldCornersSize(const Handle<RectTransform>& transform) {
    const Corners corners = transform->WorldCorners();
    return {Distance(corners[kBottomLeft], corners[kBottomRight]), Distance(corners[kBottomLeft], corners[kTopLeft])};
}

float GetWorldCornersWidth(const Handle<RectTransform>& transform) { return GetWorldCornersSize(transform).x; }

float GetWorldCornersHeight(const Handle<RectTransform>& transform) { return GetWorldCornersSize(transform).y; }

Vector3 GetWorldOffsetToPlaceOutsideContainerRectTransform(const Handle<RectTransform>& toMove,
                                                           const Handle<RectTransform>& reference,
                                                           CardinalDirection direction, float extraOffset) {
    // In the local space of the reference its own rectangle is upright, so the directions follow
    // the reference even when it is turned.
    const Rect extent = GetLocalCornersRectRelativeToTransform(toMove, reference);
    const Vector2 offset =
        RectExtensions::GetOffsetToBePlacedOutsideRect(reference->LocalRect(), extent, direction, extraOffset);
    // A vector and not a point, so the position of the reference does not enter. `extraOffset` is
    // scaled along with the rest: at a scale of 2, an extra 5 becomes 10 in the world.
    return reference->TransformVector(ToVector3(offset));
}

// The result is zero when the rectangle already fits, so it can be added to the position without a
// check.
Vector3 GetWorldOffsetToContainInsideContainerRectTransform(const Handle<RectTransform>& contained,
                                                            const Handle<RectTransform>& container) {
    const Rect extent = GetLocalCornersRectRelativeToTransform(contained, container);
    const Vector2 offset = RectExtensions::GetOffsetToBeContainedInsideContainer(container->LocalRect(), extent);
    return container->TransformVector(ToVector3(offset));
}

void SetWorldPositionToContainInsideContainerRectTransform(const Handle<RectTransform>& contained,
                                                           const Handle<RectTransform>& container) {
    // The offset is in world space and therefore has to be added to the world position, not to the
    // local or anchored one.
    contained->SetPosition(contained->Position() +
                           GetWorldOffsetToContainInsideContainerRectTransform(contained, container));
}

// Uses the box round all four corners, so a turned rectangle gives its upright outline and not the
// negative size that GetWorldCornersRect can give.
Rect GetScreenRect(const Handle<RectTransform>& transform) { return Flatten(GetWorldCornersBounds(transform)); }

bool ContainsScreenPosition(const Handle<RectTransform>& transform, Vector2 screenPosition) {
    // The point is brought into local space, so a turned rectangle is tested by its real shape and
    // not by its upright outline.
    return transform->LocalRect().Contains(TransformExtensions::InverseTransformPoint(transform, screenPosition));
}

Vector2 GetScreenPositionFromLocalPosition(const Handle<RectTransform>& transform, Vector2 localPosition,
                                           const Handle<Camera>& camera) {
    const Handle<RectTransform> parent = transform->Parent().As<RectTransform>();
    if (!parent) return localPosition;
    return WorldToScreen(camera, ToVector3(TransformExtensions::TransformPoint(parent, localPosition)));
}

Vector2 GetScreenPosition(const Handle<RectTransform>& transform, const Handle<Camera>& camera) {
    // LocalPosition is measured in the parent's space, which is what the called function expects.
    return GetScreenPositionFromLocalPosition(transform, ToVector2(transform->LocalPosition()), camera);
}

Vector2 GetLocalPositionFromScreenPosition(const Handle<RectTransform>& transform, Vector2 screenPosition,
                                           const Handle<Camera>& camera) {
    return transform->ScreenToLocal(screenPosition, camera).value_or(kZero2);
}

Vector2 GetLocalPositionRelativeToParentFromScreenPosition(const Handle<RectTransform>& transform,
                                                           Vector2 screenPosition, const Handle<Camera>& camera) {
    // A local position is measured from the parent, so the point has to be projected onto the
    // parent's rectangle and not onto this one.
    const Handle<RectTransform> parent = transform->Parent().As<RectTransform>();
    return parent ? GetLocalPositionFromScreenPosition(parent, screenPosition, camera) : screenPosition;
}

// The counterpart of GetScreenPosition. Only x and y are replaced, so the depth stays.
void SetLocalPositionFromScreenPosition(const Handle<RectTransform>& transform, Vector2 screenPosition,
                                        const Handle<Camera>& camera) {
    TransformExtensions::SetLocalPositionXY(
        transform, GetLocalPositionRelativeToParentFromScreenPosition(transform, screenPosition, camera));
}

Vector2 GetAnchoredPositionRelativeToRectTransform(const Handle<RectTransform>& transform,
                                                   const Handle<RectTransform>& target, const Handle<Camera>& camera) {
    // Going through the screen lets the two rectangles have different parents, since no space has
    // to be shared between them.
    const Vector2 onScreen = WorldToScreen(camera, transform->Position());
    return target->AnchoredPosition() + GetLocalPositionFromScreenPosition(target, onScreen, camera);
}

Rect GetCanvasRect(const Handle<RectTransform>& transform, Handle<Canvas> canvas) {
    // `canvas` is the function's own copy of the handle, so filling it in does not change the
    // caller's.
    if (!canvas) canvas = transform->GetComponentInParent<Canvas>();
    if (!canvas) throw StateError("RectTransform is not inside a canvas");
    Corners corners = transform->WorldCorners();
    // All four corners are converted before the box is taken, so a rectangle turned within the
    // canvas gets the upright box round it, in canvas units.
    for (Vector3& corner : corners) {
        corner = ToVector3(
            GetLocalPositionFromScreenPosition(canvas->GetRectTransform(), ToVector2(corner), canvas->WorldCamera()));
    }
    return Flatten(BoundsOf(corners));
}

}  // namespace Tarvo::RectTransformExtensions
