/*
 * Checks the summer creatures in live runs: the Rozu of Summer, the Discovery plane and the pot of
 * gold. RozuRun holds one Rozu and the handles to its parts, while the other tests make their own
 * object. The Rozu patrols, so tests read its position again just before placing the shark rather
 * than rely on where it was spawned. The plane picks its direction at random and a Rozu's snap may
 * not land, so those two tests try up to forty times and stop at the first success.
 */
#include "creatures/seasonal/AIDiscoveryPlane.h"
#include "creatures/seasonal/RozuOfSummer.h"
#include "creatures/seasonal/SeasonalProps.h"
#include "engine/animation/Animator.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "support/LoneShark.h"
#include "support/Trees.h"

namespace {

/// The sea emptied but for one Rozu of Summer, floating at the surface well away from the shore.
class RozuRun : public LoneShark {
protected:
    void SetUp() override {
        LoneShark::SetUp();
        rozu = Instantiate(Resources::Load<GameObject>("Prefabs/Creatures/PF_RozuOfSummer"), kAt, kIdentity);
        RunSeconds(1.5f);
        ai = rozu->GetComponent<AIRozuOfSummer>();
        edible = rozu->GetComponent<RozuOfSummerEdible>();
    }

    Vector3 RozuAt() const { return rozu->GetTransform()->Position(); }

    static constexpr Vector3 kAt{-40, 0, 0};
    Handle<GameObject> rozu;
    Handle<AIRozuOfSummer> ai;
    Handle<RozuOfSummerEdible> edible;
};

TEST_F(RozuRun, FloatsAtTheSurface) {
    EXPECT_NEAR(RozuAt().y, GameLogic::WaterHeight, 1);
    RunSeconds(3);
    EXPECT_NEAR(RozuAt().y, GameLogic::WaterHeight, 1.2f);
    EXPECT_NEAR(RozuAt().x, kAt.x, 20.5f);  // it patrols twenty units either way
    PutAt(RozuAt() + Vector3(-5, -2.5f, 0));
    RunFrames(20);
    game.Screenshot("rozu");
}

TEST_F(RozuRun, OnlyABiteFromAboveCanEatIt) {
    struct Case {
        float above;
        bool bites;
    };
    for (const auto [above, bites] : {Case{1.5f, true}, {0.5f, false}, {-2, false}}) {
        SCOPED_TRACE(above);
        // PutAt places the shark by its own position, so the mouth's offset is taken off to bring
        // the mouth, not the body, to the wanted height above the Rozu.
        const Vector3 mouth = Shark().mouthPoint()->Position() - Shark().position();
        PutAt(RozuAt() + Vector3(0, above, 0) - mouth);
        EXPECT_EQ(edible->CanBeBitten(), bites);
    }
    // The shark is still in the last case's place, 2 units below, where a bite was just refused;
    // the flag alone makes it count.
    Shark().IsMegaShark = true;
    EXPECT_TRUE(edible->CanBeBitten());
    Shark().IsMegaShark = false;
}

TEST_F(RozuRun, TurnsToASharkNearTheSurfaceWithinItsRange) {
    struct Case {
        float away, depth;
        bool turns;
    };
    // Ten units away and 1 deep is close enough; 20 away is too far and 3 deep too low. The second
    // case puts the shark on the other side, so a Rozu that had not turned would face away from
    // it.
    for (const auto [away, depth, turns] : {Case{10, -1, true}, {-10, -1, true}, {20, -1, false}, {10, -3, false}}) {
        SCOPED_TRACE(testing::Message() << away << " " << depth);
        PutAt({RozuAt().x + away, depth, 0});
        Shark().SetHealthPower(100);
        RunFrames(2);
        const bool towards = ai->wanderDirRight() == (away > 0);
        if (turns) EXPECT_TRUE(towards);
        if (!turns) {  // it keeps to its patrol, whichever way that leads
            const bool before = ai->wanderDirRight();
            RunFrames(5);
            EXPECT_EQ(ai->wanderDirRight(), before);
        }
    }
}

TEST_F(RozuRun, ASnapThatReachesTheSharkHurtsAndKnocksItAway) {
    const auto mouth = rozu->GetTransform()->Find("MouthCollision");
    float lost = 0;
    for (int tries = 0; tries < 40 && lost == 0; ++tries) {
        Shark().SetHealthPower(100);
        // The mouth moves with the Rozu, so the shark is put back in front of it on each try, on
        // the side it faces. Health is refilled first so that the loss is counted from 100.
        PutAt(mouth->Position() + Vector3(ai->wanderDirRight() ? 1.2f : -1.2f, -0.3f, 0));
        RunFrames(3);
        lost = 100 - Shark().healthPower();
    }
    EXPECT_GT(lost, 0) << "the Rozu never bites";
}

TEST_F(RozuRun, DiesOnceEatenAndFallsSilent) {
    // The bite is reported straight to the AI with null arguments, so no shark has to reach the
    // Rozu from above first.
    ai->OnBitten(nullptr, nullptr);
    EXPECT_TRUE(ai->dying());
    EXPECT_FALSE(rozu->GetTransform()->Find("MouthCollision")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ai->CanBeLaserStunned());
    EXPECT_FALSE(ai->CanBeLured());
}

using DiscoveryPlaneRun = LoneShark;

TEST_F(DiscoveryPlaneRun, LoopsRoundThroughTheDepthAtAWallAndComesBackFacingTheOtherWay) {
    const Vector3 at{-300, 30, 0};
    for (float side : {-1.0f, 1.0f}) {
        const auto wall = Tree("{tag: WorldCollider, BoxCollider: {size: [2, 40, 20]}}").root;
        wall->GetTransform()->SetPosition(at + Vector3(side * 70, 0, 0));
    }
    // Each plane picks its way at random on its first frame; a left-flyer's turn comes back to the plane as it ends,
    // where a right-flyer's swings out behind it and takes longer.
    Handle<GameObject> plane;
    Handle<AIDiscoveryPlane> ai;
    for (int tries = 0; tries < 40 && (!ai || ai->flyingRight()); ++tries) {
        // DestroyImmediate removes the right-flyer before the next plane is made in the same spot.
        if (plane) DestroyImmediate(plane);
        plane = Instantiate(Resources::Load<GameObject>("Prefabs/Creatures/PF_DiscoveryPlane"), at, kIdentity);
        RunFrames(1);
        ai = plane->GetComponent<AIDiscoveryPlane>();
    }
    ASSERT_FALSE(ai->flyingRight()) << "no plane set off to the left";
    ASSERT_TRUE(RunUntil([&] { return ai->isRotating(); }, 7));
    const float turnStarted = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !ai->isRotating(); }, 8));
    // A turn lasts about 5 seconds. The plane leaves z = 0 during the loop and must be back on it
    // at the end, pointing right.
    EXPECT_NEAR(Time::Now() - turnStarted, 5, 0.5f);
    EXPECT_TRUE(ai->flyingRight());
    EXPECT_FLOAT_EQ(plane->GetTransform()->Position().z, 0);
    EXPECT_GT(plane->GetTransform()->Right().x, 0.99f);
}

TEST_F(DiscoveryPlaneRun, BreaksWhenTheSharkHitsIt) {
    const auto plane = Instantiate(Resources::Load<GameObject>("Prefabs/Creatures/PF_DiscoveryPlane"),
                                   Shark().position() + Vector3(0, 0.5f, 0), kIdentity);
    const auto ai = plane->GetComponent<AIDiscoveryPlane>();
    EXPECT_TRUE(RunUntil([&] { return !ai || ai->isDestroyed; }, 1));
}

using PotOfGoldRun = LoneShark;

TEST_F(PotOfGoldRun, ItsCoinsLeapWhileTheSharkBoosts) {
    const auto pot = Instantiate(Resources::Load<GameObject>("Prefabs/Creatures/PF_GoldPot"),
                                 Shark().position() + Vector3(-8, -2, 0), kIdentity);
    RunFrames(2);
    const auto animator = pot->GetComponentInChildren<Animator>();
    const auto bursting = [&] { return animator->CurrentState().IsName("Burst"); };
    EXPECT_FALSE(bursting());
    // The boost is filled before the key goes down, so that boosting does not fail for want of
    // power.
    Shark().SetBoostPower(100);
    InjectInput::KeyDown(Key::LeftShift);
    EXPECT_TRUE(RunUntil(bursting, 0.5));
    EXPECT_TRUE(pot->GetComponent<PotOfGoldAnimations>()->isBoosting());
    InjectInput::KeyUp(Key::LeftShift);
    EXPECT_TRUE(RunUntil([&] { return !bursting(); }, 0.5));
    EXPECT_FALSE(pot->GetComponent<PotOfGoldAnimations>()->isBoosting());
}

}  // namespace
