#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// The HUD's touch area. A joystick appears under the first finger and steers; a second finger boosts. With tilt
/// steering on, the first finger boosts.
class MobileInput : public Component, public PressHandler, public DragHandler {
public:
    void ResetPointer();
    bool IsSensorEnabled() const;
    float movementRange() const { return m_MovementRange; }

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Start() override;
    void OnDestroy() override;
    void ShowJoystick(const PointerEvent& event);
    void ReleaseJoystick();

    Handle<RectTransform> m_joystick;
    Handle<RectTransform> m_innerJoystick;
    Handle<Image> m_innerImage;
    Handle<RectTransform> rectTransform;
    float m_radiusToCheck = 40;  // the drag, in pixels, at which the indicator is opaque
    float m_MovementRange = 50;
    Vector2 m_initPos{};         // on the screen
    Vector2 m_PointerDownPos{};  // in the touch area
    std::optional<int> m_PointerIdDrag;
    std::optional<int> m_PointerIdBoost;

    REGISTERED(MobileInput, Component);
};
