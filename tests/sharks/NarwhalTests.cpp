/*
 * Plays a run as the narwhal and checks when its tusk can be fired and how the next one grows. The
 * tusk's size follows the boost gauge; a shot detaches the tusk and empties the gauge, and a new
 * tusk is there a frame later. The fixture first waits until the shark has finished its fall and
 * can move.
 */
#include "engine/input/InjectInput.h"
#include "sharks/abilities/Impaler.h"
#include "sharks/abilities/NarwhalAbility.h"
#include "support/RunningGame.h"

namespace {

class Narwhal : public RunningGame {
protected:
    void SetUp() override {
        game.ChooseShark(SharkType::narwhal);
        RunningGame::SetUp();
        ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky; }));
        Shark().m_healthDrainPerSecond = 0;
        RunSeconds(1);
    }

    static NarwhalAbility& Tusk() { return *Shark().GetComponentInChildren<NarwhalAbility>(); }
    static float TuskSize() { return Tusk().Tusk()->m_growthTransform->LocalScale().x; }
};

TEST_F(Narwhal, FiresItsTuskFromANearlyFullGaugeAndGrowsANewOne) {
    ASSERT_TRUE(Tusk().Tusk());
    // One short of the 90 that a shot needs. The tusk stands at 0.89 of its full size, which is 1
    // plus the growth factor held to 0..1.
    Shark().SetBoostPower(89);
    RunFrames(2);
    EXPECT_NEAR(TuskSize(), 0.89f * (1 + Clamp01(Shark().growthFactor())), 0.02f);
    EXPECT_FALSE(Tusk().SetAbility(true));

    Shark().SetBoostPower(90);
    // Taken before the shot, because Tusk() gives the new tusk a frame later.
    const Handle<Impaler> fired = Tusk().Tusk();
    ASSERT_TRUE(Tusk().SetAbility(true));
    EXPECT_EQ(Shark().boostPower(), 0);
    EXPECT_FALSE(fired->GetTransform()->IsChildOf(Shark().GetTransform()));
    RunFrames(1);
    ASSERT_TRUE(Tusk().Tusk());
    EXPECT_NE(Tusk().Tusk(), fired);
    EXPECT_LT(TuskSize(), 0.01f);  // the gauge has only begun to refill and the cool-down to run out

    Shark().IsGoldRush = true;  // in a gold rush the gauge counts as full and is kept
    Shark().SetBoostPower(30);
    EXPECT_FALSE(Tusk().SetAbility(true));  // still cooling down
    RunSeconds(0.3);
    EXPECT_NEAR(TuskSize(), 1 + Clamp01(Shark().growthFactor()), 0.02f);
    // Set again, as the gauge may have changed during the wait and the check after the shot
    // expects exactly 30.
    Shark().SetBoostPower(30);
    EXPECT_TRUE(Tusk().SetAbility(true));
    EXPECT_EQ(Shark().boostPower(), 30);
    Shark().IsGoldRush = false;
}

TEST_F(Narwhal, ABoostOnAFullGaugeFiresTheTusk) {
    const Handle<Impaler> grown = Tusk().Tusk();
    Shark().SetBoostPower(100);
    RunFrames(2);
    game.Screenshot("narwhal-tusk");
    InjectInput::KeyDown(Key::LeftShift);
    RunFrames(3);
    InjectInput::KeyUp(Key::LeftShift);
    // The handle must still hold as well: the fired tusk leaves the shark but is not destroyed at
    // once.
    EXPECT_TRUE(grown && !grown->GetTransform()->IsChildOf(Shark().GetTransform()));
    RunFrames(6);
}

}  // namespace
