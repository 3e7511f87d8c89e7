/*
 * Tests the helicopter boss as the pair it consists of: a pilot creature that does the flying, and
 * the helicopter object that belongs to it, with its rotor, doors and bombs. Fly spawns the pilot
 * with a chase speed of zero, so that its offset from the shark holds while contact, bombs and
 * evasion are measured; the two cases about its own flight give it speed again. The end of one
 * half has to take the other along, so the cases about a kill check the handles together with the
 * kill count in the analytics.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/bosses/AIHelicopter.h"
#include "liveops/bosses/AIHelicopterPilot.h"
#include "liveops/gameevents/AIRocketSanta_Bomb.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/abilities/CloakingAbility.h"
#include "support/EmptySea.h"

namespace {

/// A helicopter held in place beside the shark, which rests in open water.
class HelicopterNearTheShark : public EmptySea {
protected:
    void SetUp() override {
        EmptySea::SetUp();
        SettleShark();
        Shark().m_healthDrainPerSecond = 0;
        Shark().m_easyStartTimer = Shark().m_easyStartDuration;
    }

    /// A pilot at this offset from the shark that stays where it is put.
    void Fly(Vector3 offset, const std::string& creature = "PF_HelicopterPilot") {
        pilot = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/" + creature), nullptr,
                                      Shark().position() + offset, kIdentity)
                    ->GetComponent<AIHelicopterPilot>();
        // Set before the first frames run, or the pilot could leave the offset that a test has
        // chosen.
        pilot->m_chaseSpeed = 0;
        RunFrames(2);
        ASSERT_TRUE(pilot->heliObject());
        heli = pilot->heliObject()->GetComponent<AIHelicopter>();
    }

    static int Bombs() { return static_cast<int>(FindComponents<AIRocketSanta_Bomb>().size()); }

    // The count runs on from kill to kill, so a test compares it with a reading taken before.
    static int HelicoptersKilled() {
        return TarvoAnalytics::MakeSureBossKilledDataIsCreated(TarvoAnalytics::Boss::Helicopter).killed;
    }

    Handle<AIHelicopterPilot> pilot;
    Handle<AIHelicopter> heli;
};

TEST_F(HelicopterNearTheShark, ItsRotorHurtsOnContactThenEveryHalfSecondWhileTouching) {
    Fly({0, -4, 0});
    const Vector3 rotor = Util::FindSubObject(heli->GetGameObject(), "MainRotorCollider")->GetTransform()->Position();
    const float damage = heli->m_playerAttackDamage;
    const float full = Shark().healthPower();
    // Held in the rotor's sweep for two seconds: the touch, then a hit at each half second.
    for (int frame = 0; frame < 120; ++frame) {
        // Put back before each frame at a fixed point in the rotor's sweep, so that the contact
        // does not break off between the timed hits.
        PutSharkAt(rotor + Vector3(0, 0.3f, 0));
        RunFrames(1);
    }
    // 120 frames are 2 seconds: the touch, then hits at 0.5, 1, 1.5 and 2 make five, give or take
    // one at the edges.
    EXPECT_NEAR((full - Shark().healthPower()) / damage, 5, 1);

    PutSharkAt(Shark().position() + Vector3(0, -8, 0));
    RunSeconds(1);
    Shark().SetHealthPower(full);
    Shark().IsMegaShark = true;  // a mega shark is too big for the blades
    for (int frame = 0; frame < 60; ++frame) {
        PutSharkAt(rotor + Vector3(0, 0.3f, 0));
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(Shark().healthPower(), full);
    EXPECT_TRUE(heli && pilot && !pilot->dying());
}

TEST_F(HelicopterNearTheShark, AnUnstoppableSharkThatRamsItBlowsItUpForThePilotsReward) {
    Fly({5, 0, 0});
    pilot->GetComponent<Edible>()->m_minSharkType = SharkType::megalodon;  // too big a bite for this shark
    const int killed = HelicoptersKilled();
    // Held apart from the pilot, whose handle may be empty by the end; the cause of death is
    // checked only if the edible still exists.
    const Handle<Edible> edible = pilot->GetComponent<Edible>();
    InjectInput::KeyDown(Key::RightArrow);
    InjectInput::KeyDown(Key::LeftShift);
    RunSeconds(1.5);
    EXPECT_TRUE(heli) << "a shark that only boosts bounces off";
    // Both keys are still down, so the shark rams again from 5 units to the left, this time
    // unstoppable.
    PutSharkAt(pilot->GetTransform()->Position() - Vector3(5, 0, 0));
    Shark().m_unstoppable = true;
    ASSERT_TRUE(RunUntil([&] { return !heli; }, 3));
    InjectInput::KeyUp(Key::LeftShift);
    InjectInput::KeyUp(Key::RightArrow);
    EXPECT_EQ(HelicoptersKilled(), killed + 1);
    EXPECT_TRUE(!pilot || pilot->dying());
    if (edible) EXPECT_EQ(edible->CauseOfDeath, DeathCause::BlownUp);
}

TEST_F(HelicopterNearTheShark, BombsFallEverySecondOnlyOnACloakedSharkBelowIt) {
    Fly({2, 16, 0});  // out of the shark's reach
    RunSeconds(2.5);
    EXPECT_EQ(Bombs(), 0) << "a shark in plain sight gets none";
    EXPECT_FALSE(heli->doorsOpen());

    Shark().m_cloakingAbility = Shark().GetGameObject()->AddComponent<CloakingAbility>();
    Shark().m_cloakingAbility->m_isCloaking = true;
    RunFrames(1);
    EXPECT_TRUE(heli->doorsOpen());
    // The doors opened in the single frame above, so after 0.9 seconds the bomb is not yet due,
    // and the further 0.2 reach past the full second.
    RunSeconds(0.9);
    EXPECT_EQ(Bombs(), 0) << "the first a second after the doors open";
    ASSERT_TRUE(RunUntil([] { return Bombs() == 1; }, 0.2));
    RunSeconds(1);
    EXPECT_EQ(Bombs(), 2);

    // The helicopter hangs 2 to the right of the shark, so this step makes the distance across 10.
    PutSharkAt(Shark().position() + Vector3(-8, 0, 0));  // out of the drop zone, still cloaked
    RunFrames(2);
    EXPECT_FALSE(heli->doorsOpen());
}

TEST_F(HelicopterNearTheShark, ItBobsInTheBandAboveWhereItWasSpawned) {
    Fly({0, 16, 0});
    // The pilot starts in the middle of its band, so half the range below it is the spawn height:
    // at 18 with a range of 4, the band runs from 16 to 20.
    const float spawned = pilot->GetTransform()->Position().y - pilot->m_bobbingRangeY / 2;
    pilot->m_chaseSpeed = 100;
    float lowest = kInfinity;
    float highest = -kInfinity;
    for (int frame = 0; frame < 600; ++frame) {
        PutSharkAt({pilot->GetTransform()->Position().x, -20, 0});  // deep below, where it dodges nothing
        RunFrames(1);
        lowest = std::min(lowest, pilot->GetTransform()->Position().y);
        highest = std::max(highest, pilot->GetTransform()->Position().y);
    }
    EXPECT_GT(lowest, spawned - 0.5f);
    EXPECT_LT(highest, spawned + pilot->m_bobbingRangeY + 0.5f);
    EXPECT_GT(highest - lowest, pilot->m_bobbingRangeY / 2) << "it bobs";
}

TEST_F(HelicopterNearTheShark, ItSlidesAwayAndUpFromALeapingSharkAndEasesBackWhenItDives) {
    Fly({10, 16, 0});
    for (int frame = 0; frame < 180; ++frame) {
        // Height 1 is just above the water; it is written before each frame so that the leap lasts
        // the whole 3 seconds.
        PutSharkAt({Shark().position().x, 1, 0});
        RunFrames(1);
    }
    EXPECT_NEAR(pilot->evadeDelta().x, 5, 0.5f);  // away from a shark on its left
    EXPECT_NEAR(pilot->evadeDelta().y, 5, 0.5f);
    PutSharkAt({Shark().position().x, -9, 0});
    RunSeconds(3);
    EXPECT_LT(Magnitude(pilot->evadeDelta()), 0.5f);
}

TEST_F(HelicopterNearTheShark, ALaserStunLetsItFlyOnButTheVortexHoldsIt) {
    Fly({0, 14, 0});
    pilot->m_chaseSpeed = 100;
    pilot->OnLaserStun(1);
    EXPECT_FALSE(pilot->CanBeLaserStunned());
    const Vector3 before = pilot->GetTransform()->Position();
    RunSeconds(0.5);
    EXPECT_GT(Distance(pilot->GetTransform()->Position(), before), 0.1f);
    // Together with the 0.5 above this makes 1.1 seconds, past the stun of 1.
    RunSeconds(0.6);
    EXPECT_FALSE(pilot->laserStunned());
    EXPECT_TRUE(pilot->CanBeVortexStunned());
    pilot->OnVortexStun();
    EXPECT_TRUE(pilot->vortexStunned());
    EXPECT_FALSE(pilot->CanBeLaserStunned());
}

TEST_F(HelicopterNearTheShark, APilotEatenOrAToyKilledByAWeaponTakesItsHelicopterAlong) {
    for (const std::string creature : {"PF_HelicopterPilot", "PF_HelicopterPilotRC"}) {
        SCOPED_TRACE(creature);
        Fly({3, 3, 0}, creature);
        // Read anew in each round, because the first creature's kill stays in the count.
        const int killed = HelicoptersKilled();
        const auto kills = New<KillAccumulator>(Shark().position());
        if (creature == "PF_HelicopterPilot") {
            ASSERT_TRUE(Bite(pilot->GetComponent<Edible>()));
        } else {
            heli->Kill(Shark().eater(), kills, DeathCause::BlownUp);
            kills->ProcessKills(true);
        }
        RunFrames(2);
        EXPECT_FALSE(heli);
        EXPECT_EQ(HelicoptersKilled(), killed + 1);
    }
}

}  // namespace
