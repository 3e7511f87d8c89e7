/*
 * Puts a finger on the screen of a phone in a real run and checks the velocity that each steering
 * scheme makes of it. Use creates the scheme under test, and Step drives it by hand frame by
 * frame, so a test places or moves the finger first and then steps.
 */
#include "engine/input/InjectInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "ui/hud/TouchControlsLeash.h"
#include "ui/hud/UIHudManager.h"
#include "ui/hud/UITouchControlsDPad.h"

namespace {

constexpr float kSpeed = 10;

/// Drives a steering scheme once a frame, as its caller would, in a run on a phone.
class TouchSteering : public testing::Test {
protected:
    TouchSteering() {
        game.StartRun();
        RunSeconds(1);
        game.Screenshot("phone");
        UIHudManager::Instance()->GetGameObject()->SetActive(false);  // its joystick would take the finger
    }

    template <class Scheme>
    void Use() {
        controls = GameObject::Create("Steering")->AddComponent<Scheme>();
        RunFrames();
    }
    // The frame runs first so that the injected touch has arrived, then the scheme reads it, and
    // only then is the velocity worked out. The result is that of the last frame.
    Vector2 Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            controls->UpdateTouchControls();
            controls->CalcSharkDesiredVelocity(kSpeed, false);
        }
        return controls->SharkDesiredVel();
    }

    Game game{{.device = standins::DeviceKind::Phone}};
    Handle<TouchControls> controls;
};

TEST_F(TouchSteering, ThePadFollowsTheDragAndCoastsToAStop) {
    Use<UITouchControlsDPad>();
    const Vector2 start = Screen::Size() * 0.5f;
    // A drag of 0.045 of the screen height gives 5, half of kSpeed, so the speed grows with the
    // distance dragged.
    const Vector2 halfOut = start + Vector2(Screen::Size().y * 0.045f, 0);
    InjectInput::TouchDown(0, start);
    Step();
    InjectInput::TouchMove(0, halfOut);
    EXPECT_NEAR(Step().x, 5, 0.1f);
    InjectInput::TouchUp(0, halfOut);
    EXPECT_NEAR(Step(15).x, 2.5f, 0.2f);  // half a second, at the phone's 30 frames a second
    // The 31 frames since the release are just over a second. Losing 5 units of speed in a second,
    // the velocity passes 2.5 halfway and then stays at exactly zero.
    EXPECT_EQ(Step(16), Vector2(0));
}

TEST_F(TouchSteering, TheLeashPullsHarderTheFartherTheFingerIs) {
    Use<TouchControlsLeash>();
    // Reads the player's position anew on each call, because the player moves between the two
    // touches.
    const auto beside = [](float units) {
        return ToVector2(
            GameLogic::gameVantorCamera()->WorldToScreenPoint(GameLogic::player()->position() + Vector3(units, 0, 0)));
    };
    InjectInput::TouchDown(0, beside(-1.75f));
    EXPECT_NEAR(Step().x, -5, 0.5f);
    // 1.75 units gave half of kSpeed, so a pull that simply grew with the distance would be about
    // 14 at 5 units; it is capped at kSpeed.
    InjectInput::TouchMove(0, beside(5));
    EXPECT_NEAR(Step().x, kSpeed, 0.2f);
}

}  // namespace
