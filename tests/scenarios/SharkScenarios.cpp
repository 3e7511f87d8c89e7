/*
 * Steers a lone shark with injected input and measures what its body does: speed, heading, leaps,
 * beaching, starving and revival. Most tests run at 60 and at 30 frames a second through
 * SteeringScenario, so the movement has to hold at either rate; the two starvation tests use
 * SharkScenario directly. A test holds a key, lets the game run with RunUntil or RunSeconds, then
 * compares the shark's state with a number. Loops that reuse the shark let go of their keys before
 * the next pass.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Application.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Renderer.h"
#include "run/state/GameStats.h"
#include "support/LoneShark.h"

namespace {

using DeathState = Tarvo::Player::DeathState;
using AnimState = AnimControl::State;

constexpr Vector2 kThumb{400, 300};

/// One way of holding a direction and the boost.
struct Controls {
    const char* name;
    // Takes 1 for right, -1 for left and 0 to let go.
    void (*steer)(int x);
    void (*boost)(bool on);
};

void HoldKey(Key key, bool down) { down ? InjectInput::KeyDown(key) : InjectInput::KeyUp(key); }

const Controls kControls[] = {
    {"keys",
     [](int x) {
         HoldKey(Key::D, x > 0);
         HoldKey(Key::A, x < 0);
     },
     [](bool on) { HoldKey(Key::LeftShift, on); }},
    {"touch",
     [](int x) {
         // A lambda that becomes a plain function pointer cannot capture, so the state is a
         // static. It outlives the test, which therefore has to end with steer(0).
         static bool touching = false;
         // The exchange stores the new state and returns the old one. Going from 1 to -1 finds the
         // finger already down, so it slides from x 460 to 340 without a new touch.
         if (!std::exchange(touching, x != 0)) {
             InjectInput::TouchDown(0, kThumb);
             RunFrames();
         }
         x == 0 ? InjectInput::TouchUp(0, kThumb) : InjectInput::TouchMove(0, kThumb + Vector2(60 * x, 0));
     },
     [](bool on) { on ? InjectInput::TouchDown(1, {900, 300}) : InjectInput::TouchUp(1, {900, 300}); }},
    {"gamepad", [](int x) { InjectInput::GamepadMove(UiInput::Gamepad(), GamepadAxis::LeftStickX, x); },
     [](bool on) {
         (on ? InjectInput::GamepadDown : InjectInput::GamepadUp)(UiInput::Gamepad(), GamepadButton::South);
     }},
};

class SharkScenario : public LoneShark {
protected:
    static AnimState Animation() { return Shark().animControl()->state(); }
    static Vector3 Nose() { return Shark().GetTransform()->Right(); }

    /// The highest point of a leap straight up, after which the shark is back in the water.
    static float Leap(bool boosting) {
        PutAt(kOpenWater);
        // This key is still held on return; the breach test needs that to show that no second leap
        // follows.
        HoldKey(Key::UpArrow, true);
        HoldKey(Key::LeftShift, boosting);
        EXPECT_TRUE(RunUntil([] { return Shark().position().y > 0; }, 3));
        HoldKey(Key::LeftShift, false);
        float peak = 0;
        // The comma operator updates the peak before each test for the fall, so the peak is the
        // highest sampled position.
        EXPECT_TRUE(RunUntil([&] { return peak = std::max(peak, Shark().position().y), Shark().position().y < 0; }, 4));
        return peak;
    }

    // One point of health is left for hunger to take, so the death counts as one by hunger. A
    // failed ASSERT returns from this helper, not from the test that called it.
    void Starve() {
        Shark().SetHealthPower(1);
        ASSERT_TRUE(RunUntil([] { return Shark().deathState() == DeathState::waiting; }));
    }
};

class SteeringScenario : public SharkScenario, public testing::WithParamInterface<int> {
    void SetUp() override {
        SharkScenario::SetUp();
        Application::SetTargetFrameRate(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, SteeringScenario, testing::Values(60, 30), testing::PrintToStringParamName());

TEST_P(SteeringScenario, SwimsTurnsAndBoostsWithEveryDevice) {
    for (const Controls& controls : kControls) {
        SCOPED_TRACE(controls.name);
        PutAt(kOpenWater);
        Shark().SetBoostPower(100);
        controls.steer(1);
        EXPECT_TRUE(RunUntil([] { return Shark().velocity().x > 8; }, 0.21));
        RunSeconds(0.6);
        EXPECT_NEAR(Shark().velocity().x, 10, 0.01f);

        const float turnedAt = Shark().position().x;
        float farthest = turnedAt;
        controls.steer(-1);
        // An x below -0.98 puts the nose within about 11.5 degrees of straight left. Updating
        // farthest first records the drift to the right during the turn.
        EXPECT_TRUE(
            RunUntil([&] { return farthest = std::max(farthest, Shark().position().x), Nose().x < -0.98f; }, 0.55));
        EXPECT_LT(farthest - turnedAt, 1.5f);
        RunSeconds(0.3);
        // The turn must not leave the shark belly up.
        EXPECT_GT(Shark().GetTransform()->Up().y, 0.98f);

        controls.boost(true);
        EXPECT_TRUE(RunUntil([] { return Shark().velocity().x < -18; }, 0.21));
        RunSeconds(0.8);
        game.Screenshot("boost");
        EXPECT_NEAR(Shark().velocity().x, -20, 0.01f);
        // At that rate, 59 to 67 left means 0.825 to 1.025 seconds of boost: 0.8 held above, plus
        // the time taken to pass 18.
        EXPECT_NEAR(Shark().boostPower(), 63, 4);  // 40 a second

        controls.boost(false);
        controls.steer(0);
        RunSeconds(1.4);
        EXPECT_LT(Magnitude(Shark().velocity()), 0.1f);
        EXPECT_NEAR(Shark().position().y, kOpenWater.y, 0.1f);
    }
}

TEST_P(SteeringScenario, ComesToRestASecondAfterBeingLetGo) {
    // Six frames at 60 a second span five physics steps, so the release falls at every point of a step.
    for (int lateBy = 0; lateBy < 6; ++lateBy) {
        SCOPED_TRACE(lateBy);
        PutAt(kOpenWater);
        HoldKey(Key::D, true);
        RunSeconds(0.8);
        // At 60 a second a frame is 5/6 of a step, so successive passes shift the release by 0,
        // 5/6, 4/6 and so on down to 1/6 of a step.
        RunFrames(lateBy);
        HoldKey(Key::D, false);
        RunSeconds(0.5);
        // Half of the full speed of 10 is left after half of the second.
        EXPECT_NEAR(Magnitude(Shark().velocity()), 5, 0.5f);
        RunSeconds(0.7);
        EXPECT_LT(Magnitude(Shark().velocity()), 0.01f);
    }
}

TEST_P(SteeringScenario, TheNoseSettlesOnANewHeadingWithoutWobbling) {
    HoldKey(Key::RightArrow, true);
    RunSeconds(0.5);
    HoldKey(Key::RightArrow, false);
    HoldKey(Key::DownArrow, true);
    EXPECT_TRUE(RunUntil([] { return Angle(Nose(), kDown) < 5; }, 0.4));
    // A false result is the success here: the nose stayed within 5 degrees for the whole time.
    EXPECT_FALSE(RunUntil([] { return Angle(Nose(), kDown) > 5; }, 0.25));
}

TEST_P(SteeringScenario, ATurnClipEndsWithoutAJumpInThePicture) {
    const auto snout = [] { return Normalized(Shark().mouthPoint()->Position() - Shark().position()); };
    for (auto [from, to] : {std::pair{Key::RightArrow, Key::LeftArrow}, {Key::DownArrow, Key::UpArrow}}) {
        PutAt(kOpenWater);
        HoldKey(from, true);
        RunSeconds(0.5);
        HoldKey(from, false);
        HoldKey(to, true);
        ASSERT_TRUE(RunUntil([] { return Animation() == AnimState::turn; }, 0.3));
        Vector3 last = snout();
        // The limit scales with the frame: 30 degrees at 60 frames a second, 60 degrees at 30.
        EXPECT_FALSE(
            RunUntil([&] { return Angle(std::exchange(last, snout()), snout()) > 1800 * Time::Delta(); }, 0.6));
        EXPECT_EQ(Animation(), AnimState::swim);
        EXPECT_LT(Angle(snout(), Shark().velocity()), 15);
        HoldKey(to, false);
    }
}

TEST_P(SteeringScenario, BreachesFallsBackAndCannotLeapAgainAtOnce) {
    // Under three times gravity, 10 and 20 units a second reach 1.7 and 6.8.
    EXPECT_NEAR(Leap(false), 2, 0.7f);
    EXPECT_FALSE(RunUntil([] { return Shark().position().y > 0.5f; }, 2));
    const float peak = Leap(true);
    EXPECT_NEAR(peak, 7.7f, 1.3f);
    EXPECT_EQ(App::gameStats()->GetStat(GameStats::StatsType::highestJump), ToInt(peak));
}

TEST_P(SteeringScenario, RockStopsItAtFullBoost) {
    const float floor = GameLogic::GetGroundHeight(kOpenWater, 200);
    Shark().m_baseSpeed = 30;
    HoldKey(Key::DownArrow, true);
    HoldKey(Key::LeftShift, true);
    // Without this check, a shark that never got near the floor would pass the next one.
    EXPECT_TRUE(RunUntil([&] { return Shark().position().y < floor + 3; }, 2));
    const auto isInRock = [] {
        return GameLogic::GetGroundHeight(Shark().position(), 200) == GameLogic::InvalidGroundHeight;
    };
    EXPECT_FALSE(RunUntil(isInRock, 2));
    EXPECT_NEAR(Shark().position().z, 0, 0.01f);
}

TEST_P(SteeringScenario, BeachesAndFlopsBackIntoTheSea) {
    // Walks left one unit at a time until the ground stands at least 1.5 high, giving up at -900.
    float shore = 0;
    while (shore > -900 && GameLogic::GetGroundHeight({shore, 50, 0}, 200) < 1.5f) --shore;
    PutAt({shore, 4, 0});
    ASSERT_TRUE(RunUntil([] { return Animation() == AnimState::beached; }, 3));
    RunSeconds(0.5);
    game.Screenshot("beached");
    const float health = Shark().healthPower();
    // The drain grows evenly, so its mean over the next second is its value half way through. With
    // a middle of 2, the loss is 2.925 x 1.12 = 3.276.
    const float middle = GameLogic::GameTime + 0.5f;
    RunSeconds(1);
    // 2.34 x 2.5 on land, halved by the easy start, and growing by 6% for each second of the run.
    EXPECT_NEAR(health - Shark().healthPower(), 2.925f * (1 + 0.06f * middle), 0.2f);

    HoldKey(Key::RightArrow, true);
    RunSeconds(1);
    EXPECT_NEAR(Shark().velocity().x, 3.3f, 1);
    EXPECT_TRUE(RunUntil([] { return Shark().position().y < 0 && Animation() == AnimState::swim; }, 8));
}

TEST_F(SharkScenario, AnIdleSharkStarvesAndTheDeclinedSaveEndsTheRun) {
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }, 60));
    EXPECT_GT(GameLogic::GameTime, 30);
    EXPECT_LT(GameLogic::GameTime, 45);
    EXPECT_EQ(TarvoAnalytics::m_KilledBy, "Hunger");
    EXPECT_EQ(App::gameStats()->GetStat(GameStats::StatsType::deathByHunger), 1);

    // A dead shark ignores the key: it sinks at 3 a second and gains no sideways speed.
    HoldKey(Key::RightArrow, true);
    RunSeconds(1);
    EXPECT_NEAR(Shark().velocity().y, -3, 0.1f);
    EXPECT_NEAR(Shark().velocity().x, 0, 0.1f);
    EXPECT_TRUE(RunUntil([] { return UiInput::CanReach("GemsButton"); }, 3)) << "No save was offered";
    game.WaitFor(Game::State::ResultsScreen);
}

TEST_F(SharkScenario, GemsBringAStarvedSharkBack) {
    App::sharkStats()->PremiumCurrency = 50;
    Starve();
    RunSeconds(1);
    game.Screenshot("save-me");
    game.Tap("GemsButton");
    ASSERT_TRUE(RunUntil([] { return !Shark().isDead(); }));
    EXPECT_LT(App::sharkStats()->PremiumCurrency, 50);
    // Health is still 100 a second later, so a revived shark shrugs off damage for a while. The
    // wait for health below 100 further down sees that end.
    Shark().OnAttackDamage(30, nullptr, Tarvo::Player::DamageBlood::none, true);
    HoldKey(Key::LeftArrow, true);
    RunSeconds(1);
    EXPECT_EQ(Shark().healthPower(), 100);
    EXPECT_LT(Nose().x, -0.98f);
    EXPECT_GT(Shark().GetTransform()->Up().y, 0.98f);

    ASSERT_TRUE(RunUntil([] { return Shark().healthPower() < 100; }));
    EXPECT_TRUE(Shark().m_modelRenderers.at(0)->Enabled());
    Starve();
    EXPECT_EQ(App::gameStats()->GetStat(GameStats::StatsType::deathByHunger), 2);
}

}  // namespace
