/*
 * Drives InputManager with simulated keys, pads, touches, tilt and device changes and checks what
 * its queries and events give back. Injected input takes effect when a frame runs, so a case
 * injects, calls RunFrames and then asks. A manager chooses its control method as it starts, and a
 * second one removes itself, which is why platform flags are set before StartManager. The last
 * case listens to PlayerControl directly, without a manager.
 */
#include "run/input/InputManager.h"

#include "engine/input/InjectInput.h"
#include "run/input/PlayerControl.h"
#include "services/device/PlatformUtils.h"
#include "support/Testing.h"
#include "ui/hud/UIHudManager.h"

namespace {

// Runs a frame so the manager has started before it is used. The handle is empty if another
// manager exists, since the new one has removed itself by then.
Handle<InputManager> StartManager() {
    const auto manager = GameObject::Create("InputManager")->AddComponent<InputManager>();
    RunFrames();
    return manager;
}

/// The reading of a device that is rolled to the right and pitched by these many degrees.
Vector3 Tilted(float roll, float pitch = 0) {
    // The tangents are ratios to the z part, so the angles survive normalizing: a roll of 45
    // degrees gives x = 1 against z = -1 beforehand.
    return Normalized(Vector3(std::tan(roll * kDegToRad), std::tan(pitch * kDegToRad), -1));
}

// Returns the direction once it has settled: the tilt is smoothed from read to read, so the first
// 200 results are thrown away. A single read after a change would give a value in between.
Vector2 SteadyTilt(InputManager& input, Vector3 acceleration) {
    InjectInput::Acceleration(acceleration);
    RunFrames();
    for (int read = 0; read < 200; ++read) input.GetMoveDirection();
    return input.GetMoveDirection();
}

TEST(InputManager, KeysAndSticksSteerBeforeTheOnScreenJoystick) {
    const auto input = StartManager();
    input->TouchMoveDir = kDown2;
    InjectInput::KeyDown(Key::W);
    InjectInput::KeyDown(Key::RightArrow);
    InjectInput::KeyDown(Key::RightShift);
    RunFrames();
    // Up and right together are scaled to length 1, 0.7071 each, and win over the downward
    // joystick value set above.
    EXPECT_LT(Distance(input->GetMoveDirection(), Vector2(0.7071f)), 1e-3f);
    EXPECT_TRUE(input->IsMoving() && input->IsBoosting() && input->IsUINavigateUp() && input->IsUINavigateRight());

    for (Key key : {Key::W, Key::RightArrow, Key::RightShift}) InjectInput::KeyUp(key);
    RunFrames();
    EXPECT_EQ(input->GetMoveDirection(), kDown2);
    EXPECT_FALSE(input->IsMoving() || input->IsBoosting() || input->IsUINavigateUp());

    InjectInput::GamepadMove(InjectInput::AddGamepad(), GamepadAxis::LeftStickX, -0.4f);
    InjectInput::Scroll({0, -7});
    RunFrames();
    EXPECT_LT(input->GetMoveDirection().x, -0.2f);
    // A stick at -0.4 steers, yet it is not far enough over to count as moving.
    EXPECT_FALSE(input->IsMoving());
    EXPECT_EQ(input->GetMouseWheelDelta(), kDown2);
}

TEST(InputManager, EachButtonAnswersItsQueryForOneFrame) {
    const auto input = StartManager();
    const int pad = InjectInput::AddGamepad();
    struct Case {
        bool (InputManager::*query)() const;
        Key key;
        GamepadButton button;
    };
    for (const auto& [query, key, button] :
         {Case{&InputManager::IsUltraSkill, Key::Space, GamepadButton::RightShoulder},
          {&InputManager::IsMapButtonPressed, Key::M, GamepadButton::North},
          {&InputManager::IsMissionsButtonPressed, Key::J, GamepadButton::West},
          {&InputManager::IsCancelDown, Key::Escape, GamepadButton::East},
          {&InputManager::IsCancelDown, Key::Back, GamepadButton::East},
          {&InputManager::IsButtonL1Pressed, Key::None, GamepadButton::LeftShoulder},
          {&InputManager::IsGamePadButtonStartPressed, Key::None, GamepadButton::Start},
          {&InputManager::IsGamePadButtonMenuPressed, Key::None, GamepadButton::Select}}) {
        SCOPED_TRACE(static_cast<int>(button));
        // Counts the frames out of three in which the query is true, so 1 means the press was
        // reported and the holding was not.
        const auto framesAnswered = [&] {
            int count = 0;
            for (int frame = 0; frame < 3; ++frame) {
                RunFrames();
                count += (*input.*query)();
            }
            return count;
        };
        InjectInput::GamepadDown(pad, button);
        EXPECT_EQ(framesAnswered(), 1);
        InjectInput::GamepadUp(pad, button);
        EXPECT_EQ(framesAnswered(), 0);
        InjectInput::KeyPress(key);
        // Rows with Key::None have no keyboard key, so they must give no answer here.
        EXPECT_EQ(framesAnswered(), key == Key::None ? 0 : 1);
    }
}

TEST(InputManager, ChoosesItsControlMethodFromTheDevicesAtTheStart) {
    struct Case {
        bool pc, television;
        std::string pad;
        ControlMethod method;
        bool connected, remote;
    };
    using enum ControlMethod;
    for (const auto& [pc, television, pad, method, connected, remote] :
         {Case{false, false, "", touch, false, false},
          {true, false, "", keyboard, false, false},
          {true, false, "Pad", joystick, true, false},
          {false, false, "uinput-fpc", touch, false, false},
          {false, true, "TV Remote", joystick, true, true},
          {false, true, "Pad", joystick, true, false}}) {
        SCOPED_TRACE(pad);
        PlatformUtils::Instance().IsAndroidPC = pc;
        PlatformUtils::Instance().IsConsole = television;
        const int device = pad.empty() ? 0 : InjectInput::AddGamepad(pad);
        const auto input = StartManager();
        EXPECT_EQ(input->CurrentControlMethod, method);
        EXPECT_EQ(input->HasJoypadConnected(), connected);
        EXPECT_EQ(input->IsRemote, remote);
        // Removed at once, because a manager still alive would make the next row's manager remove
        // itself.
        DestroyImmediate(input->GetGameObject());
        InjectInput::RemoveDevice(device);
    }
}

TEST(InputManager, TellsOfGamepadsAndPausesWhenATelevisionLosesOneOrItsScreen) {
    const auto input = StartManager();
    std::string changes;
    input->OnJoypadConnectedChanged += {kNoOwner, [&](bool connected) { changes += connected ? '+' : '-'; }};
    // Reads and clears the pause flag in one step, so each call reports just the pause caused by
    // its own change.
    const auto pausesOn = [](int device, DeviceChange change) {
        InjectInput::ChangeDevice(device, change);
        RunFrames();
        return std::exchange(UIHudManager::AppWasPaused, false);
    };
    const int pad = InjectInput::AddGamepad();
    EXPECT_FALSE(pausesOn(pad, DeviceChange::Disconnected));
    PlatformUtils::Instance().IsConsole = true;
    EXPECT_FALSE(pausesOn(pad, DeviceChange::Reconnected));
    EXPECT_FALSE(pausesOn(pad, DeviceChange::Removed));
    EXPECT_TRUE(pausesOn(pad, DeviceChange::Disconnected));
    EXPECT_TRUE(pausesOn(InjectInput::AddDevice(DeviceKind::Other, "hdmi-cec"), DeviceChange::Removed));
    // One sign per gamepad event, in order: added, disconnected, reconnected, removed,
    // disconnected. The hdmi-cec device pauses the game but adds no sign.
    EXPECT_EQ(changes, "+-+--");
    EXPECT_NE(input->CurrentControlMethod, ControlMethod::joystick);
}

TEST(InputManager, TiltSteersRelativeToTheLastUsableCalibration) {
    const auto input = StartManager();
    input->SetTiltEnabled(true);
    EXPECT_FALSE(input->TiltEnabled()) << "there is no accelerometer yet";
    InjectInput::Acceleration(Tilted(0));
    // A stays held for the rest of the test, and the tilt readings below must not be drawn to the
    // left by it.
    InjectInput::KeyDown(Key::A);
    RunFrames();
    input->SetTiltEnabled(true);

    // At the default sensitivity 15 degrees are a full deflection, and below 1.8 the steering fades by the square.
    EXPECT_LT(Distance(SteadyTilt(*input, Tilted(9)), {0.6f, 0}), 1e-3f);
    EXPECT_LT(Distance(SteadyTilt(*input, Tilted(0, -9)), {0, -0.6f}), 1e-3f);
    // 0.9 / 15 is 0.06, and the fade multiplies it by 0.9 / 1.8, which leaves 0.03.
    EXPECT_NEAR(SteadyTilt(*input, Tilted(0.9f)).x, 0.03f, 1e-3f);
    EXPECT_NEAR(SteadyTilt(*input, Tilted(70)).x, 1, 1e-4f);
    // At 70 degrees the calibration is refused, so 9 degrees still read as 0.6. Calibrating again
    // at 9 degrees is accepted and makes a level device read -0.6.
    input->Calibrate();
    EXPECT_TRUE(input->m_isDodgyCalibratePosition);
    EXPECT_NEAR(SteadyTilt(*input, Tilted(9)).x, 0.6f, 1e-3f);
    input->Calibrate();
    EXPECT_NEAR(SteadyTilt(*input, Tilted(0)).x, -0.6f, 1e-3f);
    EXPECT_TRUE(std::isfinite(Magnitude(SteadyTilt(*input, kUp))));

    input->SetTiltEnabled(false);
    EXPECT_EQ(input->CurrentControlMethod, ControlMethod::touch);
}

TEST(InputManager, FollowsTwoFingersAndTheMouse) {
    const auto input = StartManager();
    std::vector<Vector2> events;
    const Action<Vector2, float> note{kNoOwner, [&](Vector2 position, float) { events.push_back(position); }};
    input->OnStartTouchEvent += note;
    input->OnEndTouchEvent += note;
    InjectInput::TouchDown(0, {100, 100});
    InjectInput::TouchDown(1, {200, 200});
    RunFrames();
    EXPECT_TRUE(input->IsPan && input->IsZooming);
    EXPECT_EQ(input->InitialSecondaryTouch, Vector2(200, 200));
    InjectInput::TouchUp(0, {110, 100});
    InjectInput::TouchUp(1, {200, 200});
    RunFrames();
    EXPECT_FALSE(input->IsPan || input->IsZooming);
    InjectInput::Click({5, 6});
    RunFrames(2);
    // The second finger adds nothing to the list. The click counts as a touch that starts and ends
    // in one place, hence (5, 6) twice.
    EXPECT_EQ(events, (std::vector<Vector2>{{100, 100}, {110, 100}, {5, 6}, {5, 6}}));
}

TEST(InputManager, ASecondOneRemovesItselfAndLeavesTheFirstWorking) {
    const auto first = StartManager();
    EXPECT_FALSE(StartManager());
    InjectInput::KeyDown(Key::Enter);
    RunFrames();
    EXPECT_EQ(InputManager::Instance(), first);
    // Shows that the second manager did not take the first one's key bindings with it when it
    // went.
    EXPECT_TRUE(first->IsBoosting());
}

struct ContactCounter : Object, ITouchActions {
    void OnPrimaryContact(const InputAction::Context&) override { ++calls; }
    void OnPrimaryFingerPosition(const InputAction::Context&) override {}
    void OnSecondaryFingerPosition(const InputAction::Context&) override {}
    void OnSecondaryTouchContact(const InputAction::Context&) override {}

    int calls = 0;
};

TEST(PlayerControl, AReceiverHearsEachPhaseOnceUntilReplacedOrMasked) {
    const auto control = New<PlayerControl>();
    const auto first = New<ContactCounter>(), second = New<ContactCounter>();
    const auto tap = [] {
        InjectInput::TouchDown(0, kOne2);
        InjectInput::TouchUp(0, kOne2);
        RunFrames(3);
    };
    control->Touch.Enable();
    control->Touch.AddCallbacks(first);
    // Adding the same receiver twice must not double its calls: one tap gives 3, not 6.
    // SetCallbacks then drops it in favour of the second, and the gamepad mask silences the last
    // tap, so both end at 3.
    control->Touch.AddCallbacks(first);
    tap();
    control->Touch.SetCallbacks(second);
    tap();
    control->SetBindingMask(control->GamePadScheme().name);
    tap();
    EXPECT_EQ(first->calls, 3);
    EXPECT_EQ(second->calls, 3);
}

}  // namespace
