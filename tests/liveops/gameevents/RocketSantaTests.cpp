/*
 * Flies a rocket Santa near a shark whose place the tests control, and checks its height, points,
 * bombs, dodging and death. Fly has to come first, as it fills the handles to the Santa and its
 * rocket that the other steps use. The bombing and dodging tests put the shark back in place on
 * each frame and set the chase speed to zero, so that the distance under test stays fixed.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "creatures/seasonal/XmasEdibles.h"
#include "engine/resources/Resources.h"
#include "liveops/gameevents/AIRocketSanta.h"
#include "liveops/gameevents/AIRocketSanta_Bomb.h"
#include "liveops/gameevents/AIRocketSanta_Rocket.h"
#include "run/spawning/SpawnerManager.h"
#include "support/EmptySea.h"

namespace {

/// A rocket Santa let loose near the shark, which rests in open water and does not lose health on its own.
class RocketSantaNearTheShark : public EmptySea {
protected:
    void SetUp() override {
        EmptySea::SetUp();
        SettleShark();
        Shark().m_healthDrainPerSecond = 0;
        Shark().m_easyStartTimer = Shark().m_easyStartDuration;
    }

    // Spawns the Santa at height 0, with x measured from the shark. The rocket is looked up after
    // two frames, once the Santa has made it.
    void Fly(float x) {
        santa = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_RocketSanta"), nullptr,
                                      {Shark().position().x + x, 0, 0}, kIdentity)
                    ->GetComponent<AIRocketSanta>();
        RunFrames(2);
        ASSERT_TRUE(santa->rocketObject());
        rocket = santa->rocketObject()->GetComponent<AIRocketSanta_Rocket>();
    }

    // Counts the bombs now in the scene, not those ever dropped.
    static int Bombs() { return static_cast<int>(FindComponents<AIRocketSanta_Bomb>().size()); }

    /// Frames with the shark held deep below the rocket, this far to its side: one at the least.
    void HoldSharkBeside(float apart, double seconds) {
        double spent = 0;
        // Time is checked after the frame, so 0 seconds gives exactly one frame, and a longer hold
        // may overrun by part of a frame.
        do {
            // Measured from the rocket's present x, so the gap holds even if the rocket drifts.
            PutSharkAt({rocket->GetTransform()->Position().x + apart, -9, 0});
            RunFrames(1);
            spent += Time::Delta();
        } while (spent < seconds);
    }

    Handle<AIRocketSanta> santa;
    Handle<AIRocketSanta_Rocket> rocket;
};

TEST_F(RocketSantaNearTheShark, ItFliesBetweenThreeAndEightAndIsWorthMoreHigherUp) {
    Fly(0);
    // Halfway between the limits: (3 + 8) / 2 = 5.5.
    EXPECT_FLOAT_EQ(santa->wanderCentreY(), 5.5f);
    const Handle<RocketSantaEdible> edible = santa->GetComponent<RocketSantaEdible>();
    // Both start far outside the flight's range, so the first frame replaces them.
    float lowest = 100;
    float highest = -100;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames(1);
        const float y = santa->GetTransform()->Position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_GT(lowest, 3 - 0.3f);
    EXPECT_LT(highest, 8 + 0.3f);
    EXPECT_EQ(santa->rocketObject()->GetTransform()->Parent(), santa->GetTransform());

    // The points run from the bottom's to the top's.
    struct Case {
        float height;
        int points;
    };
    // Points grow evenly with height: at 5.5, halfway up, 600 + 0.5 x 900 = 1050. No frame is run
    // after moving the Santa, so the value must come from its height at the moment of the call.
    for (const auto [height, points] : {Case{3, 600}, Case{5.5f, 1050}, Case{8, 1500}}) {
        SCOPED_TRACE(height);
        santa->GetTransform()->SetPosition({0, height, 0});
        EXPECT_NEAR(edible->GetPointsForKillingInCurrentState(), points, 1);
    }
}

TEST_F(RocketSantaNearTheShark, BombsFallEverySecondOnASharkWithinFiveUnitsBelowIt) {
    Fly(0);
    santa->m_chaseSpeed = 0;  // held where it is
    HoldSharkBeside(4, 0);
    EXPECT_TRUE(rocket->doorsOpen());
    // The holds add up: about 0.9 seconds gives no bomb, 1.1 gives the first and 2.1 the second.
    HoldSharkBeside(4, 0.9);
    EXPECT_EQ(Bombs(), 0) << "the first a second after the doors open";
    HoldSharkBeside(4, 0.2);
    EXPECT_EQ(Bombs(), 1);
    HoldSharkBeside(4, 1);
    EXPECT_EQ(Bombs(), 2);

    // Five units is already out of range, and a single frame there is enough to close the doors.
    HoldSharkBeside(5, 0);
    EXPECT_FALSE(rocket->doorsOpen());
    HoldSharkBeside(5, 2);
    EXPECT_EQ(Bombs(), 2) << "none at exactly five units";
}

TEST_F(RocketSantaNearTheShark, ItSlidesUpAndAwayFromASharkLeapingWithinFifteen) {
    struct Case {
        float apart;
        bool dodges;
    };
    // One case on either side of the fifteen unit limit: at 10 it moves 5 right and 5 up, at 16 it
    // stays.
    for (const auto [apart, dodges] : {Case{10, true}, Case{16, false}}) {
        SCOPED_TRACE(apart);
        Fly(0);
        santa->m_chaseSpeed = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const Vector3 at = santa->GetTransform()->Position();
            // Solves a right triangle so that the straight distance equals the case's value. With
            // the Santa at height 5.5 and 10 units wanted, the rise is 4.5 and the shark goes
            // about 8.9 to the left, which is why the dodge is to the right.
            PutSharkAt({at.x - std::sqrt(apart * apart - (at.y - 1) * (at.y - 1)), 1, 0});
            RunFrames(1);
        }
        EXPECT_NEAR(santa->evadeDelta().x, dodges ? 5 : 0, 0.3f);
        EXPECT_NEAR(santa->evadeDelta().y, dodges ? 5 : 0, 0.3f);
        // Clears this Santa away and sinks the shark again, so the next case starts with a fresh
        // one.
        Destroy(santa->GetGameObject());
        PutSharkAt({0, -9, 0});
        RunFrames(2);
    }
}

TEST_F(RocketSantaNearTheShark, BittenItExplodesWithItsRocketAndTheKillIsReported) {
    Fly(3);
    const auto killed = [] {
        return TarvoAnalytics::MakeSureBossKilledDataIsCreated(TarvoAnalytics::Boss::BadSanta).killed;
    };
    // The report may already hold earlier kills, so the test looks for a rise of one.
    const int before = killed();
    ASSERT_TRUE(Bite(santa->GetComponent<Edible>()));
    RunFrames(2);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(killed(), before + 1);
    // The shared count has to agree with the object: 1 while the Santa still exists, 0 once it is
    // gone.
    EXPECT_EQ(AIRocketSanta::m_santasInScene, santa ? 1 : 0);
}

}  // namespace
