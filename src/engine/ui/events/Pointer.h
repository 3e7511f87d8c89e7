#pragma once

#include <vector>

#include "engine/ui/events/PointerEvent.h"

namespace engine {

class EventSystem;

/// One finger or mouse button on its way from hovering through a press and perhaps a drag to its release.
class Pointer {
public:
    explicit Pointer(int id, MouseButton button = MouseButton::Left);

    const PointerEvent& State() const { return m_event; }
    bool IsPressed() const { return m_isPressed; }

    /// This frame's position, and the object there.
    void Track(Vector2 position, Handle<GameObject> hovered);
    /// Sends the exits and enters that the last `Track` calls for.
    void UpdateHover();

    /// Without an event system the selection is left alone.
    void Press(EventSystem* system);
    void Drag(float threshold);
    void Release(bool mayClick);
    void Scroll(Vector2 notches);
    /// Releases without a click and leaves everything that it hovers over.
    void Cancel();

private:
    void BeginDrag(float threshold);
    void SendUp();

    PointerEvent m_event;
    std::vector<Handle<GameObject>> m_entered;  // the hovered object, then its ancestors
    Handle<GameObject> m_pressTarget;
    Handle<GameObject> m_clickTarget;
    Handle<GameObject> m_dragTarget;
    float m_lastMoveTime = 0;
    bool m_moved = false;
    bool m_isPressed = false;
};

}  // namespace engine
