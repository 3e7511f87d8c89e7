/*
 * Feeds simulated gamepads, mouse and touches to the mapper and to GameInput and reads back what
 * they report. The mapper notices devices with a delay, so about two seconds are run after a
 * change before it is asked.
 */
#include <gtest/gtest.h>

#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "run/input/GameInput.h"
#include "run/input/TarvoControllerMapper.h"
#include "services/device/PlatformUtils.h"
#include "support/Testing.h"

using Maps = TarvoControllerMapper::ControllerMaps;

TEST(TarvoControllerMapper, FollowsAControllerFromPluggedInToGone) {
    const auto mapper = Instantiate(Resources::Load<TarvoControllerMapper>("Managers/ControllerMapper"));
    // A device of this name is plugged in but must not pass for a controller.
    const int reader = InjectInput::AddGamepad("UINPUT-FPC");
    RunSeconds(2.1);
    EXPECT_EQ(mapper->LoadedMap(), Maps::NONE);

    const int pad = InjectInput::AddGamepad("NVIDIA Thunder");
    RunSeconds(2);
    InjectInput::GamepadDown(pad, GamepadButton::DpadLeft);
    RunFrames(2);
    EXPECT_EQ(mapper->LoadedMap(), Maps::AMAZON);
    EXPECT_TRUE(mapper->GetDPadLeft());
    EXPECT_EQ(mapper->GetDPadAxis(), kLeft2);
    EXPECT_EQ(mapper->GetAxis("AXIS_UNKNOWN"), 0);
    EXPECT_FALSE(mapper->HasJoypadConnected());  // never on a PC

    InjectInput::RemoveDevice(pad);
    InjectInput::RemoveDevice(reader);
    RunSeconds(2);
    // With both devices gone the mapper first falls back to a generic remote, and reports nothing
    // connected two seconds later.
    EXPECT_TRUE(mapper->RemoteConnected());
    EXPECT_EQ(mapper->LoadedMap(), Maps::ANDROID_GENERIC);
    RunSeconds(2);
    EXPECT_FALSE(mapper->RemoteConnected() || mapper->ControllerConnected());
}

TEST(GameInput, SteersByTheMouseAndPollsTouches) {
    PlatformUtils::Instance().IsAndroidPC = false;
    Screen::Resize(1920, 1080);
    const auto input = GameObject::Create("Input")->AddComponent<GameInput>();
    GameInput::m_currentControlMethod = ControlMethod::mouse;
    InjectInput::MouseMove({970, 540});
    // Finger 7 is found under index 0 below, so touches are polled by their place in the list and
    // not by finger id.
    InjectInput::TouchDown(7, {970, 540});
    RunFrames();
    // Ten pixels right of the middle column, 960, already give 0.9375.
    EXPECT_FLOAT_EQ(input->tiltX(), 0.9375f);
    EXPECT_EQ(GameInput::CheckTouchState(0), TouchState::pressed);
    EXPECT_EQ(GameInput::CheckTouchState(1), TouchState::none);
    RunFrames();
    EXPECT_EQ(GameInput::CheckTouchState(0), TouchState::held);
}
