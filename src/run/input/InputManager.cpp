/*
 * Gathers actions, touches, gamepads and tilt behind one object that others poll. `Awake` claims
 * the single instance, then creates and enables the action set that nearly every query reads.
 * `Start` subscribes to the touch contacts and settles the control method. After that, device
 * changes and touch callbacks update the public fields, while the queries read the actions
 * directly.
 */
#include "run/input/InputManager.h"

#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/build/CustomDefines.h"
#include "foundation/logging/ZQ.h"
#include "run/input/PlayerControl.h"
#include "services/device/PlatformUtils.h"
#include "ui/hud/UIHudManager.h"

namespace {

// The square of a length of 0.00001.
constexpr float kSmallestSquaredMove = 1e-10f;

bool NameHolds(const InputDevice& device, std::string_view upperCaseWord) {
    return Text::ToUpper(device.displayName).find(upperCaseWord) != std::string::npos;
}

// "Remote" must match in this exact case, while the other two words match in any case.
bool IsRemoteOrVirtual(const InputDevice& gamepad) {
    return gamepad.displayName.find("Remote") != std::string::npos || NameHolds(gamepad, "VIRTUAL") ||
           NameHolds(gamepad, "UINPUT");
}

}  // namespace

REGISTER(InputManager) {
    FIELD(CurrentControlMethod);
    FIELD(TiltSensitivity);
    FIELD(m_tiltFilter);
    FIELD(m_dodgyCalibratePosition);
    FIELD(m_tiltSensitivityScaleMin);
    FIELD(m_tiltSensitivityScaleMax);
}

void InputManager::Awake() {
    // A second manager returns before it creates its `PlayerControl`, which is why `Start` and
    // `OnDestroy` test that for null.
    if (s_instance) return Destroy(GetGameObject());
    KeepAcrossScenes(this);
    s_instance = this;
    mPlayerControl = New<PlayerControl>();
    mPlayerControl->Enable();
    Input::DeviceChanged() += {this, &InputManager::CheckDeviceConnected};
}

void InputManager::Start() {
    if (!mPlayerControl) return;  // a second manager, on its way out
    // Set before the gamepad check, so that a connected gamepad can still replace the keyboard
    // with `joystick`.
    if (PlatformUtils::Instance().IsAndroidPC) CurrentControlMethod = ControlMethod::keyboard;

    const PlayerControl::TouchActions& touch = mPlayerControl->Touch;
    touch.PrimaryContact->started += {this, &InputManager::StartTouchPrimary};
    touch.PrimaryContact->canceled += {this, &InputManager::EndTouchPrimary};
    touch.SecondaryTouchContact->started += {this, [this](const InputAction::Context&) { ZoomStart(); }};
    touch.SecondaryTouchContact->canceled += {this, [this](const InputAction::Context&) { ZoomEnd(); }};

    // This goes first, because `ChooseGamepadIfPresent` reads the `IsRemote` it sets.
    GetRemoteControllerConnected();
    ChooseGamepadIfPresent();
    ResetTiltMatrices();
    if (!GulpySharkLogger::LogEnabled()) return;
    for (const InputDevice& device : Input::Devices()) ZQ::Input.Log("Device: {0}", device.displayName);
}

void InputManager::OnDestroy() {
    if (mPlayerControl) mPlayerControl->Disable();
}

void InputManager::ChooseGamepadIfPresent() {
    const std::optional<InputDevice> gamepad = Input::CurrentGamepad();
    // A remote counts as a gamepad here, so a television with nothing else is steered with
    // `joystick` as well.
    mHasGamePadConnected =
        gamepad || IsRemote || Tarvo::CustomDefines::ForceGamepad() || Tarvo::CustomDefines::ForceConsole();
    ZQ::Input.Log("Has GamePad connected: {0}", mHasGamePadConnected);
    if (gamepad) ZQ::Input.Log("GamePad name: {0}", gamepad->displayName);

    // Comes after the flag is worked out and so overrules the forced settings and `IsRemote` too.
    // The control method then stays as it was.
    if (gamepad && NameHolds(*gamepad, "UINPUT")) mHasGamePadConnected = false;  // the system's own virtual pad
    if (mHasGamePadConnected) CurrentControlMethod = ControlMethod::joystick;
}

void InputManager::GetRemoteControllerConnected() {
    // Assumes a remote from the platform alone; the loop then withdraws that as soon as it finds
    // one real gamepad. A pad named "Virtual Pad" is passed over and leaves `IsRemote` true.
    IsRemote = Tarvo::BuildPlatform::IsAndroidAndNotEditor() && PlatformUtils::Instance().IsConsole;
    ZQ::Input.Log("Is Remote connected: {0}", IsRemote);
    if (!IsRemote) return;
    for (const InputDevice& device : Input::Devices()) {
        if (device.kind != DeviceKind::Gamepad || IsRemoteOrVirtual(device)) continue;
        ZQ::Input.Log("GamePad Connected: {0}", device.displayName);
        IsRemote = false;
    }
}

void InputManager::CheckDeviceConnected(const InputDevice& device, DeviceChange change) {
    // Any other kind of change is treated as a departure.
    const bool arrived = change == DeviceChange::Added || change == DeviceChange::Reconnected;
    if (device.kind != DeviceKind::Gamepad) {
        if (!arrived && NameHolds(device, "HDMI")) UIHudManager::AppWasPaused = true;
        return;
    }
    if (change == DeviceChange::Disconnected && PlatformUtils::Instance().IsConsole) UIHudManager::AppWasPaused = true;
    mHasGamePadConnected = arrived;
    // Listeners see the new `mHasGamePadConnected`, but `IsRemote` is refreshed only after them.
    // The control method is not changed here.
    OnJoypadConnectedChanged(arrived);
    GetRemoteControllerConnected();
}

Vector2 InputManager::GetMoveDirection() {
    if (CurrentControlMethod == ControlMethod::tilt) {
        // The reading is stored in `TouchMoveDir`, so whoever reads that field directly gets the
        // tilt as well.
        GetAccelerometerMovement();
        return TouchMoveDir;
    }
    const Vector2 move = mPlayerControl->Player.Move->ReadValue();
    // A stick at rest may report a tiny value. At a length of 0.000005 the square is 2.5e-11,
    // below the limit, and the on-screen joystick's direction is used instead.
    return SqrMagnitude(move) >= kSmallestSquaredMove ? move : TouchMoveDir;
}

// Either source is enough, so letting go of the key does not end a boost that a finger still
// holds.
bool InputManager::IsBoosting() const { return mPlayerControl->Player.Boost->IsPressed() || TouchBoosting; }
bool InputManager::IsMoving() const { return mPlayerControl->Player.Move->IsPressed(); }
bool InputManager::IsUltraSkill() const { return mPlayerControl->Player.Ultraskill->WasPressedThisFrame(); }
bool InputManager::IsButtonL1Pressed() const { return mPlayerControl->Player.LeftShoulder->WasPressedThisFrame(); }
bool InputManager::IsMapButtonPressed() const { return mPlayerControl->Player.Map->WasPressedThisFrame(); }
bool InputManager::IsMissionsButtonPressed() const { return mPlayerControl->Player.Missions->WasPressedThisFrame(); }
bool InputManager::IsGamePadButtonStartPressed() const { return mPlayerControl->Player.Start->WasPressedThisFrame(); }
bool InputManager::IsGamePadButtonMenuPressed() const { return mPlayerControl->Player.Select->WasPressedThisFrame(); }
bool InputManager::IsCancelDown() const {
    // While the player types into a text field, the backspace key erases there and is no back key.
    if (Input::IsTextInputActive() && Input::GetKeyDown(Key::Backspace)) return false;
    return mPlayerControl->UI.Cancel->WasPerformedThisFrame();
}

bool InputManager::HasKeyboard() const { return Input::HasDevice(DeviceKind::Keyboard); }
bool InputManager::GetKeyDown(Key key) const { return HasKeyboard() && Input::GetKeyDown(key); }
bool InputManager::IsAnyKeyDown() const { return HasKeyboard() && Input::AnyKeyDown(); }

float InputManager::UINavigationHorizontal() const { return mPlayerControl->UI.Navigate->ReadValue().x; }
float InputManager::UINavigationVertical() const { return mPlayerControl->UI.Navigate->ReadValue().y; }
Vector2 InputManager::GetMouseWheelDelta() const { return Normalized(mPlayerControl->UI.ScrollWheel->ReadValue()); }

Vector2 InputManager::GetPrimaryTouchPosition() const {
    return mPlayerControl->Touch.PrimaryFingerPosition->ReadValue();
}

Vector2 InputManager::GetSecondaryTouchPosition() const {
    return mPlayerControl->Touch.SecondaryFingerPosition->ReadValue();
}

// Clears the two flags only: the initial positions stay, and no end event is sent.
void InputManager::ResetTouch() { IsPan = IsZooming = false; }

void InputManager::StartTouchPrimary(const InputAction::Context& context) {
    const Vector2 position = GetPrimaryTouchPosition();
    // Listeners are called before the fields change, so during this event `InitialPrimaryTouch`
    // and `IsPan` still hold their earlier values.
    OnStartTouchEvent(position, static_cast<float>(context.startTime));
    InitialPrimaryTouch = position;
    IsPan = true;
}

void InputManager::EndTouchPrimary(const InputAction::Context& context) {
    // Sent before the fields are cleared, so a listener can still measure a swipe from
    // `InitialPrimaryTouch` to the position it is given.
    OnEndTouchEvent(GetPrimaryTouchPosition(), static_cast<float>(context.time));
    IsPan = false;
    InitialPrimaryTouch = kZero2;
}

// Leaves `IsPan` alone, so both flags are true while two fingers are down.
void InputManager::ZoomStart() {
    IsZooming = true;
    InitialSecondaryTouch = GetSecondaryTouchPosition();
}

void InputManager::ZoomEnd() {
    IsZooming = false;
    InitialSecondaryTouch = kZero2;
}

bool InputManager::TiltEnabled() const { return Input::IsAccelerometerEnabled(); }

void InputManager::SetTiltEnabled(bool enabled) {
    // The device is checked only when turning on; turning off goes through without one.
    if (enabled && !Input::HasDevice(DeviceKind::Accelerometer)) return;
    Input::SetAccelerometerEnabled(enabled);
    CurrentControlMethod = enabled ? ControlMethod::tilt : ControlMethod::touch;
    // Calibrates last, once the accelerometer has been switched on.
    if (enabled) Calibrate();
}
