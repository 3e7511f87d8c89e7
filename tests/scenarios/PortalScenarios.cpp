/*
 * Sends the devada through its portal in a running game and checks where, when and in what state
 * it comes out. The trips start from one spot with a full gauge, so distances can be measured from
 * there. An ordinary trip ends at another exit on the main map, while a gold rush with enough time
 * left goes through hyperspace and returns. PortalIsInUse marks the whole journey, and m_state the
 * step it is in.
 */
#include "app/boot/App.h"
#include "engine/input/InjectInput.h"
#include "run/areas/AreaTransitionManager.h"
#include "sharks/abilities/PortalController.h"
#include "support/RunningGame.h"
#include "ui/hud/UIHudManager.h"

// The devada's portal, opened by the player's own key in a real run.
namespace {

constexpr Vector3 kOpenWater{200, -42, 0};  // halfway between two exits

class DevadaPortal : public RunningGame {
protected:
    void Prepare() override { game.ChooseShark(SharkType::devada); }

    // The frame lets the HUD take in the amount before the portal is opened, so call this ahead of
    // the key or OpenPortal.
    void FillAbility() {
        UIHudManager::Instance()->SetAbilityAmount(1000);
        RunFrames(1);
    }
};

TEST_F(DevadaPortal, SpaceTakesTheSharkOutOfAnotherExitUnhurt) {
    ASSERT_TRUE(PortalController::Instance());
    PutSharkAt(kOpenWater);
    RunSeconds(0.5);
    const float health = Shark().healthPower();
    FillAbility();
    ASSERT_TRUE(UIHudManager::Instance()->IsAbilityAvailable());
    InjectInput::KeyPress(Key::Space);
    ASSERT_TRUE(RunUntil([] { return PortalController::Instance()->PortalIsInUse(); }, 0.5));
    // Kept in game time, the clock that the trip's length is compared with below.
    const float openedAt = GameLogic::GameTime;
    RunSeconds(0.7);
    game.Screenshot("devadaPortal");  // cut away half-way through
    EXPECT_EQ(UIHudManager::Instance()->AbilityAmount(), 0) << "the portal empties the gauge";
    // About 0.7 seconds have passed, so some 1.35 of the 2.05 are left and 2.5 is ample.
    EXPECT_TRUE(RunUntil([] { return !PortalController::Instance()->PortalIsInUse(); }, 2.5));
    // Four steps of 0.5 make 2.0, and the jump adds 0.05.
    EXPECT_NEAR(GameLogic::GameTime - openedAt, 2.05f, 0.1f) << "four half-second steps and the camera's jump";
    EXPECT_EQ(PortalController::Instance()->m_state, PortalController::EState::None);
    EXPECT_GT(Distance(Shark().position(), kOpenWater), 20) << "it came out of another exit";
    // One point may be lost on the way, so that a small drain during the trip does not count as
    // harm.
    EXPECT_GE(Shark().healthPower(), health - 1);
    EXPECT_FALSE(Shark().IsGodMode);
    EXPECT_TRUE(Shark().GetGameObject()->ActiveSelf());
}

TEST_F(DevadaPortal, APauseHoldsTheTripWhereItIs) {
    PutSharkAt(kOpenWater);
    RunSeconds(0.5);
    FillAbility();
    PortalController::Instance()->OpenPortal();
    // Falls inside the second half-second step, away from a change of state on either side.
    RunSeconds(0.6);
    const auto state = PortalController::Instance()->m_state;
    App::SetPaused(true);
    // Longer than the whole trip of about two seconds, so a portal that ignored the pause would
    // have moved on.
    RunSeconds(3);
    EXPECT_EQ(PortalController::Instance()->m_state, state);
    App::SetPaused(false);
    EXPECT_TRUE(RunUntil([] { return !PortalController::Instance()->PortalIsInUse(); }, 2.5));
}

}  // namespace

namespace {

TEST_F(DevadaPortal, ALongGoldRushLeadsThroughHyperspaceAndBack) {
    PutSharkAt(kOpenWater);
    RunSeconds(0.5);
    FillAbility();
    Shark().IsGoldRush = true;
    // The timer counts up to the duration, so 0 of 6 leaves the full six seconds.
    Shark().m_goldRushTimer = 0;
    Shark().m_goldRushDuration = 6;
    PortalController::Instance()->OpenPortal();
    const auto area = [] { return AreaTransitionManager::Instance()->currentArea(); };
    ASSERT_TRUE(RunUntil([&] { return area() == Area::Hyperspace; }, 2));
    // In hyperspace the state rests at None while the portal still counts as in use. To wait for
    // the end of a journey, use PortalIsInUse and not the state.
    ASSERT_TRUE(RunUntil([] { return PortalController::Instance()->m_state == PortalController::EState::None; }, 2));
    EXPECT_GT(Shark().position().x, 5900) << "it swims in hyperspace";
    RunSeconds(1);
    game.Screenshot("hyperspace");
    EXPECT_TRUE(PortalController::Instance()->PortalIsInUse());
    // Eight seconds outlast the six of the gold rush.
    ASSERT_TRUE(RunUntil([&] { return area() == Area::MainMap; }, 8)) << "the gold rush's end brings it back";
    EXPECT_TRUE(RunUntil([] { return !PortalController::Instance()->PortalIsInUse(); }, 2));
    EXPECT_LT(Distance(Shark().position(), kOpenWater), 110) << "near where it left";
}

}  // namespace

namespace {

TEST_F(DevadaPortal, AGoldRushWithThreeSecondsOrLessLeftTakesANormalTrip) {
    PutSharkAt(kOpenWater);
    RunSeconds(0.5);
    FillAbility();
    Shark().IsGoldRush = true;
    Shark().m_goldRushDuration = 6;
    // Leaves 6 - 3 = 3 seconds, the very edge at which the trip must still be a normal one.
    Shark().m_goldRushTimer = 3;
    PortalController::Instance()->OpenPortal();
    EXPECT_TRUE(RunUntil([] { return !PortalController::Instance()->PortalIsInUse(); }, 3));
    EXPECT_EQ(AreaTransitionManager::Instance()->currentArea(), Area::MainMap);
    EXPECT_GT(Distance(Shark().position(), kOpenWater), 20) << "it came out of another exit";
}

}  // namespace
