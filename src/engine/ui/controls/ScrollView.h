#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class RectTransform;

/// What happens at the content's ends: nothing, it stretches and springs back, or it stops.
ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves its content behind a viewport by dragging, inertia and the wheel, on unscaled time. A normalised position is 0
/// with the content's left or bottom edge in view and 1 with its right or top edge. A drag across its direction is left
/// to a scroll view above it that runs that way.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// Its own rectangle unless one is set.
    Handle<RectTransform> Viewport() const;
    void SetViewport(Handle<RectTransform> viewport) { m_viewport = std::move(viewport); }

    /// Both bring the content's layout up to date first. Setting stops the movement on that axis and raises
    /// `onValueChanged` at once if the content has moved.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPositionSilently(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    void StopMovement() { velocity = kZero2; }
    bool IsDragging() const { return m_dragPointer.has_value(); }
    /// Glides just far enough to show a descendant of the content whole.
    void ScrollTo(const Handle<RectTransform>& item);

    bool TakesDrag(const PointerEvent& event) const override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    Handle<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed that is left after a second
    float scrollSensitivity = 120;    // units for each notch of the wheel
    /// Keeps the object that keys or gamepad select in view, with the whole of the content's item that holds it, such
    /// as a card with its caption, wherever that fits.
    bool followSelection = false;
    Vector2 velocity{};  // units per second
    /// The normalised position; raised whenever the content has moved, also when code has moved it directly.
    BoundEvent<Vector2> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The lowest and highest anchored position at which the content covers the viewport.
    struct Limits {
        Vector2 min, max;

        Vector2 Clamped(Vector2 position) const { return glm::clamp(position, min, max); }
    };

    Limits FindLimits() const;
    Rect InContentParent(const RectTransform& rectangle) const;
    Vector2 PointerInContentParent(const PointerEvent& event) const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void MoveContent(Vector2 position);
    void PlaceOnAxis(int axis, float normalized);
    void GlideTo(Vector2 position);
    void Glide(float seconds);
    void Coast(float seconds);
    void MeasureDragSpeed(float seconds);
    void FollowSelection();
    void ReportMovement();
    void ShowThumb();

    Handle<RectTransform> m_viewport;
    Handle<RectTransform> m_thumb;  // shows which part is in view; its parent hides while all is
    Handle<GameObject> m_followed;
    std::optional<int> m_dragPointer;
    std::optional<Vector2> m_glideTarget;
    Vector2 m_grabPoint{};
    Vector2 m_grabPosition{};
    Vector2 m_lastFramePosition{};
    Vector2 m_reportedPosition{};

    REGISTERED(ScrollView, Component);
};

}  // namespace engine
