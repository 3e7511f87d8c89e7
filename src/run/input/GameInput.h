#pragma once

#include <array>

#include "engine/input/Orientation.h"
#include "run/input/ControlMethod.h"
#include "run/input/TiltSteering.h"
#include "ui/hud/TouchState.h"

ENUM(TouchControlsType, leash, dpad);

/// Steering from the tilt, the named axes or the mouse, and the polling of touches for the HUD's touch controls. Its
/// control method is its own, apart from that of `InputManager`.
class GameInput : public Component, public TiltSteering {
public:
    static constexpr int m_maxTouches = 2;

    static ControlMethod CurrentControlMethod() { return m_currentControlMethod; }
    static const std::array<Vector2, m_maxTouches>& touchPosition() { return m_touchPosition; }
    static int touchID() { return m_touchID; }
    /// `index` is the touch's place among the present touches, 0 or 1. A touch that begins on a control is none.
    static TouchState CheckTouchState(int index);

    void SetDefaults();
    void CalibrateTilt() { Calibrate(); }
    bool isDodgyCalibratePosition() const { return m_isDodgyCalibratePosition; }
    float tiltX() const { return m_tiltX; }
    float tiltY() const { return m_tiltY; }
    float tiltSensitivity() const { return m_tiltSensitivity; }
    /// Ignores a value outside [0, 1].
    void SetTiltSensitivity(float value);
    float mouseSpeedDampen() const { return m_mouseSpeedDampen; }

    bool GetTapPosition();
    bool GetTouchPositionForID(int id);
    /// Keeps the screen from turning while the tilt steers.
    void UpdateDeviceOrientation();

    static inline ControlMethod m_currentControlMethod = ControlMethod::touch;
    TouchControlsType touchControlsType = TouchControlsType::leash;

private:
    void Awake() override;
    void Update() override;
    Vector2 ReadMouse();

    static inline std::array<Vector2, m_maxTouches> m_touchPosition{};
    static inline int m_touchID = 0;

    float m_defaultTiltSensitivity = 0.5f;
    float m_tiltSensitivity = 0;
    float m_tiltX = 0;
    float m_tiltY = 0;
    float m_mouseSpeedDampen = 0;  // how far the mouse is from the centre, 0 to 1
    bool m_orientationLocked = false;
    Orientation mCurrentOrientation = Orientation::LandscapeLeft;

    REGISTERED(GameInput, Component);
};
