#pragma once

#include "engine/input/Controls.h"
#include "engine/input/InputAction.h"
#include "foundation/Prelude.h"
#include "run/input/ControlMethod.h"
#include "run/input/TiltSteering.h"

class PlayerControl;

/// The game's one input component. It chooses the control method, follows fingers and gamepads, and answers what the
/// shark and the screens ask on each frame. It outlives scene loads, and a second one removes its own object.
class InputManager : public Component, public TiltSteering {
public:
    CLASS_ENUM(ESwipeDirection, None, Left, Right, Up, Down);
    /// The finger's screen position, and the time in seconds.
    using StartTouch = Event<Vector2, float>;
    using EndTouch = Event<Vector2, float>;

    static Handle<InputManager> Instance() { return s_instance; }

    /// Keys and gamepad come before the on-screen joystick; in tilt mode only the tilt counts.
    Vector2 GetMoveDirection();
    bool IsBoosting() const;
    bool IsMoving() const;

    // These hold for the one frame of the press.
    bool IsUltraSkill() const;
    bool IsButtonL1Pressed() const;
    bool IsMapButtonPressed() const;
    bool IsMissionsButtonPressed() const;
    bool IsGamePadButtonStartPressed() const;
    bool IsGamePadButtonMenuPressed() const;
    /// The back key: Escape, the system's back key, the gamepad's east button, and backspace outside a text field.
    bool IsCancelDown() const;
    bool GetKeyDown(Key key) const;
    bool IsAnyKeyDown() const;

    float UINavigationHorizontal() const;
    float UINavigationVertical() const;
    bool IsUINavigateLeft() const { return UINavigationHorizontal() < 0; }
    bool IsUINavigateRight() const { return UINavigationHorizontal() > 0; }
    bool IsUINavigateUp() const { return UINavigationVertical() > 0; }
    bool IsUINavigateDown() const { return UINavigationVertical() < 0; }
    /// Of length 1 or 0, however fast the wheel turns.
    Vector2 GetMouseWheelDelta() const;

    bool HasKeyboard() const;
    bool IsKeyBoardConnected() const { return HasKeyboard(); }
    bool HasJoypadConnected() const { return mHasGamePadConnected; }

    Vector2 GetPrimaryTouchPosition() const;
    Vector2 GetSecondaryTouchPosition() const;
    void ResetTouch();

    bool TiltEnabled() const;
    /// Turning it on calibrates, and does nothing without an accelerometer. Turning it off selects `touch`.
    void SetTiltEnabled(bool enabled);

    StartTouch OnStartTouchEvent;
    EndTouch OnEndTouchEvent;
    Event<bool> OnJoypadConnectedChanged;

    ControlMethod CurrentControlMethod = ControlMethod::touch;
    Vector2 TouchMoveDir{};  // from the on-screen joystick or the tilt
    bool mHasGamePadConnected = false;
    bool TouchBoosting = false;
    bool IsRemote = false;  // a television whose only controller is its remote
    Vector2 InitialPrimaryTouch{};
    Vector2 InitialSecondaryTouch{};
    bool IsPan = false;
    bool IsZooming = false;
    float TiltSensitivity = 0.5f;
    bool m_tiltFromPersistence = false;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChooseGamepadIfPresent();
    void CheckDeviceConnected(const InputDevice& device, DeviceChange change);
    void GetRemoteControllerConnected();
    void GetAccelerometerMovement() { TouchMoveDir = ReadTilt(TiltSensitivity); }

    void StartTouchPrimary(const InputAction::Context& context);
    void EndTouchPrimary(const InputAction::Context& context);
    void ZoomStart();
    void ZoomEnd();

    static inline Handle<InputManager> s_instance;
    Ref<PlayerControl> mPlayerControl;

    REGISTERED(InputManager, Component);
};
