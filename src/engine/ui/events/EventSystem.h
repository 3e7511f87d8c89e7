#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

/// Turns the mouse, fingers, keys and gamepads into the calls of EventHandlers.h, once a frame before the updates, and
/// keeps the one selected object. Arrows, the d-pad and the left stick move; Enter, Space and the south button submit;
/// Escape and the east button cancel. Disabling it releases every pointer without a click and keeps the selection.
class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    /// The first enabled one, else one that is disabled; empty when there is none.
    static Handle<EventSystem> Current();

    Handle<GameObject> Selected() const { return m_selected; }
    /// Tells the old object, then the new one. Selecting the selected object again does nothing.
    void SetSelected(Handle<GameObject> object);

    /// The object of the topmost graphic that takes hits at a screen point.
    static Handle<GameObject> ObjectAt(Vector2 screenPoint);
    bool IsPointerOverObject(int pointerId = PointerEvent::kMouseId) const;

    /// A click from code: press, release and click at the object's centre, whatever covers it. False when neither the
    /// object nor an ancestor takes clicks.
    static bool Click(const Handle<GameObject>& object);

    /// The frame's work; called by the engine.
    void Process();

    bool sendNavigationEvents = true;
    float dragThreshold = 10;  // pixels

private:
    struct Devices;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    Handle<GameObject> m_firstSelected;
    Handle<GameObject> m_selected;
    std::unique_ptr<Devices> m_devices;

    REGISTERED(EventSystem, Component);
};

}  // namespace engine
