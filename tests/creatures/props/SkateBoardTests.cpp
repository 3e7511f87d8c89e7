/*
 * Has a shark wear the skateboard, throws it ashore and presses the boost key to make it do
 * tricks. A trick shows in the coins gained, the boost spent, the flip animation and the upward
 * speed. The waits before each key press matter, because the board accepts a trick only after its
 * wheels roll and after a reset time since the last one.
 */
#include "creatures/props/SkateBoard.h"
#include "engine/animation/Animation.h"
#include "engine/input/InjectInput.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "support/LoneShark.h"

namespace {

constexpr float kRefilledInAFrame = 0.5f;  // boost points, on land

/// A reef shark wearing the skateboard, in open water.
class Skater : public LoneShark {
protected:
    void SetUp() override {
        LoneShark::SetUp();
        // The board is made as a child of the shark and given a frame before the shark looks for
        // its special accessories; the asserts below make sure that it was found.
        const auto worn =
            Instantiate(Resources::Load<GameObject>("Prefabs/Accessories/PF_Skateboard"), Shark().m_transform);
        RunFrames(1);
        Shark().InitSpecialAccessories();
        board = worn->GetComponent<SkateBoard>();
        ASSERT_TRUE(board);
        ASSERT_TRUE(Shark().hasSkateBoard());
    }

    /// The shark thrown onto the first land west of the start, and the board open under it.
    void Beach() {
        // Walks west one unit at a time until the ground stands at least 1.5 high, and gives up at
        // -900.
        float shore = 0;
        while (shore > -900 && GameLogic::GetGroundHeight({shore, 50, 0}, 200) < 1.5f) --shore;
        PutAt({shore, 4, 0});
        ASSERT_TRUE(RunUntil([&] { return board->inUse(); }, 3));
    }

    static void PressBoost() {
        InjectInput::KeyDown(Key::LeftShift);
        // Held for two frames and released for one, so a press takes three frames in all.
        RunFrames(2);
        InjectInput::KeyUp(Key::LeftShift);
        RunFrames(1);
    }

    bool Flips() const { return board->GetComponent<Animation>()->IsPlaying("skateboard-flip"); }

    Handle<SkateBoard> board;
};

TEST_F(Skater, TheBoardOpensOnLandAndFoldsAwayInTheSea) {
    RunSeconds(0.5);
    EXPECT_FALSE(board->inUse());
    EXPECT_FLOAT_EQ(board->m_collider->Radius(), 0);
    Beach();
    RunSeconds(1);
    game.Screenshot("skateboard");
    EXPECT_TRUE(Shark().isSkateBoardInUse());
    EXPECT_GT(board->m_collider->Radius(), 1);
    EXPECT_TRUE(board->GetComponent<Animation>()->IsPlaying("skateboard-moving"));

    PutAt(kOpenWater);
    EXPECT_TRUE(RunUntil([&] { return !board->inUse(); }, 0.5));
    EXPECT_FLOAT_EQ(board->m_collider->Radius(), 0);
}

TEST_F(Skater, ATrickWithMoreThanThreeQuartersOfTheBoostPaysOneCoin) {
    struct Case {
        float boost;
        bool pays;
    };
    Beach();
    Shark().SetBoostPower(80);
    PressBoost();                         // the wheels have not begun to roll: no trick yet
    EXPECT_GE(Shark().boostPower(), 80);  // and refilling, as it does on land
    EXPECT_FALSE(Shark().isBoosting());

    // The limit itself does not pay: 75 still spends the boost and lifts the shark, but brings
    // neither coin nor flip.
    for (const auto [boost, pays] : {Case{80, true}, {75, false}, {0, false}}) {
        SCOPED_TRACE(boost);
        Beach();
        RunSeconds(2.1f);  // past the trick's reset and the flip's wheel delay
        ASSERT_TRUE(board->inUse());
        const int coins = GameLogic::sessionStandardCurrency();
        // Upward speed just before the press, as the shark may already be moving on the slope.
        const float rise = Shark().velocity().y;
        Shark().SetBoostPower(boost);
        PressBoost();
        EXPECT_EQ(GameLogic::sessionStandardCurrency() - coins, pays ? 1 : 0);
        // The trick empties the boost, and the three frames of the press can refill at most 1.5
        // points.
        EXPECT_LT(Shark().boostPower(), kRefilledInAFrame * 3);
        EXPECT_EQ(Flips(), pays);
        // The lift grows with the boost spent; for 80 points the shark must gain more than 2.
        if (boost > 0) EXPECT_GT(Shark().velocity().y, rise + 0.5f * 0.05f * boost);
        if (pays) game.Screenshot("skateboard-trick");
    }
}

TEST_F(Skater, AnotherTrickWaitsForTheResetTime) {
    Beach();
    RunSeconds(1.1f);
    Shark().SetBoostPower(100);
    PressBoost();
    EXPECT_LT(Shark().boostPower(), kRefilledInAFrame * 3);
    const int coins = GameLogic::sessionStandardCurrency();
    RunSeconds(1.5f);
    Shark().SetBoostPower(100);
    PressBoost();  // 1.5 s after the last one
    EXPECT_EQ(GameLogic::sessionStandardCurrency(), coins);
    // A refused trick leaves the boost untouched.
    EXPECT_GE(Shark().boostPower(), 100);
}

}  // namespace
