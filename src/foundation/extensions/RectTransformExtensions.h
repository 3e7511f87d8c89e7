#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"
#include "foundation/extensions/CardinalDirection.h"

namespace engine {
class Canvas;
}

/// Single values, margins, measurements and screen conversions of the rectangles on a canvas.
namespace Tarvo::RectTransformExtensions {

void SetAnchoredPositionX(const Handle<RectTransform>& transform, float x);
void SetAnchoredPositionY(const Handle<RectTransform>& transform, float y);
void SetSizeDeltaX(const Handle<RectTransform>& transform, float x);
void SetSizeDeltaY(const Handle<RectTransform>& transform, float y);
void SetPivotX(const Handle<RectTransform>& transform, float x);
void SetPivotY(const Handle<RectTransform>& transform, float y);
void SetAnchorMaxX(const Handle<RectTransform>& transform, float x);
void SetAnchorMaxY(const Handle<RectTransform>& transform, float y);
void AddAnchoredPositionX(const Handle<RectTransform>& transform, float x);
void AddAnchoredPositionY(const Handle<RectTransform>& transform, float y);
void ResetAnchoredPosition(const Handle<RectTransform>& transform);
void CopyValues(const Handle<RectTransform>& from, const Handle<RectTransform>& to);
/// The anchored position stays.
void SetAnchorsAndSizeToFillParent(const Handle<RectTransform>& transform);
/// Centred on the anchored position, whatever the pivot.
Rect GetAnchoredRect(const Handle<RectTransform>& transform);

/// A positive margin moves its edge inwards.
float GetLeft(const Handle<RectTransform>& transform);
float GetRight(const Handle<RectTransform>& transform);
float GetTop(const Handle<RectTransform>& transform);
float GetBottom(const Handle<RectTransform>& transform);
void SetLeft(const Handle<RectTransform>& transform, float value);
void SetRight(const Handle<RectTransform>& transform, float value);
void SetTop(const Handle<RectTransform>& transform, float value);
void SetBottom(const Handle<RectTransform>& transform, float value);
/// These return the new margin.
float AddLeft(const Handle<RectTransform>& transform, float value);
float AddRight(const Handle<RectTransform>& transform, float value);
float AddTop(const Handle<RectTransform>& transform, float value);
float AddBottom(const Handle<RectTransform>& transform, float value);
float RemoveLeft(const Handle<RectTransform>& transform, float value);
float RemoveRight(const Handle<RectTransform>& transform, float value);
float RemoveTop(const Handle<RectTransform>& transform, float value);
float RemoveBottom(const Handle<RectTransform>& transform, float value);
void AddRectOffsets(const Handle<RectTransform>& transform, const Insets& offsets);
void RemoveRectOffsets(const Handle<RectTransform>& transform, const Insets& offsets);

/// These two span from the bottom left to the top right corner, so a turned rectangle can have a negative size.
Rect GetWorldCornersRect(const Handle<RectTransform>& transform);
Rect GetLocalCornersRectRelativeToTransform(const Handle<RectTransform>& transform, const Handle<Transform>& space);
Bounds GetWorldCornersBounds(const Handle<RectTransform>& transform);
/// The lengths of the edges.
Vector2 GetWorldCornersSize(const Handle<RectTransform>& transform);
float GetWorldCornersWidth(const Handle<RectTransform>& transform);
float GetWorldCornersHeight(const Handle<RectTransform>& transform);

Vector3 GetWorldOffsetToPlaceOutsideContainerRectTransform(const Handle<RectTransform>& toMove,
                                                           const Handle<RectTransform>& reference,
                                                           CardinalDirection direction, float extraOffset);
Vector3 GetWorldOffsetToContainInsideContainerRectTransform(const Handle<RectTransform>& contained,
                                                            const Handle<RectTransform>& container);
void SetWorldPositionToContainInsideContainerRectTransform(const Handle<RectTransform>& contained,
                                                           const Handle<RectTransform>& container);

/// These two take the world for the screen, as on an overlay canvas.
Rect GetScreenRect(const Handle<RectTransform>& transform);
bool ContainsScreenPosition(const Handle<RectTransform>& transform, Vector2 screenPosition);

/// `localPosition` is in the parent's space. It comes back unchanged when the parent is no rectangle.
Vector2 GetScreenPositionFromLocalPosition(const Handle<RectTransform>& transform, Vector2 localPosition,
                                           const Handle<Camera>& camera);
Vector2 GetScreenPosition(const Handle<RectTransform>& transform, const Handle<Camera>& camera);
/// Zero when the point misses the rectangle's plane.
Vector2 GetLocalPositionFromScreenPosition(const Handle<RectTransform>& transform, Vector2 screenPosition,
                                           const Handle<Camera>& camera);
Vector2 GetLocalPositionRelativeToParentFromScreenPosition(const Handle<RectTransform>& transform,
                                                           Vector2 screenPosition, const Handle<Camera>& camera);
void SetLocalPositionFromScreenPosition(const Handle<RectTransform>& transform, Vector2 screenPosition,
                                        const Handle<Camera>& camera);
/// The target's anchored position, moved by the way from the target to `transform`.
Vector2 GetAnchoredPositionRelativeToRectTransform(const Handle<RectTransform>& transform,
                                                   const Handle<RectTransform>& target, const Handle<Camera>& camera);
/// In the space of `canvas`, or else of the nearest canvas above. Throws `StateError` when there is none.
Rect GetCanvasRect(const Handle<RectTransform>& transform, Handle<Canvas> canvas = nullptr);

}  // namespace Tarvo::RectTransformExtensions
