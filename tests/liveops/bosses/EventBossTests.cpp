/*
 * Fights two event bosses by calling their hit method directly and letting simulated time pass
 * between hits. The jellyfish is spawned from its prefab, whereas the witch is built from text, so
 * that her timings and attack tables are fixed by the test. A hit stuns the boss, so a case that
 * needs several hits waits out the stunned time plus a tenth of a second between them. The attacks
 * are then judged by the bolts, stains and lost health that they leave.
 */
#include "creatures/hazards/Projectile.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "liveops/bosses/AIJellyfishBoss.h"
#include "liveops/bosses/AIMermaidWitch.h"
#include "run/spawning/SpawnerManager.h"
#include "support/LoneShark.h"
#include "support/Trees.h"

namespace {

class JellyfishBossFight : public LoneShark {
protected:
    void SetUp() override {
        LoneShark::SetUp();
        Shark().m_healthDrainPerSecond = 0;
        boss = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_JellyfishBoss"), nullptr,
                                     kOpenWater + Vector3(30, 0, 0), kIdentity)
                   ->GetComponent<AIJellyfishBoss>();
        RunFrames(2);
    }

    /// Stunned by a weapon's hit, with its aura grown.
    void Stun() {
        ASSERT_TRUE(boss->OnHitDone());
        RunSeconds(1.4);
        ASSERT_TRUE(boss->AuraShown());
    }

    Handle<AIJellyfishBoss> boss;
};

TEST_F(JellyfishBossFight, ABurstSpreadsItsBoltsEvenlyFromTheSpawnPoint) {
    boss->m_boltSpeed = 10;
    RunSeconds(boss->m_shootTime + 0.05);
    std::vector<Vector3> directions;
    for (const Handle<Projectile>& bolt : FindComponents<Projectile>())
        directions.push_back(Normalized(bolt->GetComponent<RigidBody>()->Velocity()));
    ASSERT_EQ(directions.size(), 4u);
    for (const Vector3& expected : {kRight, kUp, -kRight, -kUp}) {
        // Tells the four directions apart in a failure message: right is 1, up 2, left -1 and down
        // -2.
        SCOPED_TRACE(expected.x + 2 * expected.y);
        // The order of the bolts is free; a gap of 0.05 between the tips of two unit vectors is
        // about 3 degrees.
        EXPECT_TRUE(std::ranges::any_of(directions, [&](Vector3 d) { return Distance(d, expected) < 0.05f; }));
    }
}

TEST_F(JellyfishBossFight, AHitWhileStunnedCountsForNothing) {
    Stun();
    EXPECT_EQ(boss->HealthPoints(), 4);
    EXPECT_TRUE(boss->OnHitDone());  // the weapon stops at it, and does no more
    EXPECT_EQ(boss->HealthPoints(), 4);
    RunSeconds(boss->m_stunnedTime);
    EXPECT_FALSE(boss->AuraShown());
    // The opening stun took the first of five points; these four hits, with the stun waited out
    // after each, take the rest.
    for (int hit = 0; hit < 4; ++hit) {
        boss->OnHitDone();
        RunSeconds(boss->m_stunnedTime + 0.1);
    }
    RunFrames(2);
    EXPECT_FALSE(boss) << "the last point bursts it";
}

TEST_F(JellyfishBossFight, ItsAuraHurtsOnlyTheSharkThatTouchesIt) {
    Stun();
    // A drifting crate that bumps into the aura far from the shark leaves the shark alone.
    const Tree crate("RigidBody: {useGravity: false, constraints: [FreezePositionZ]}\nBoxCollider: {size: [1, 1, 1]}");
    crate.root->GetTransform()->SetPosition(boss->GetTransform()->Position() + Vector3(0, 4.5f, 0));
    // At 20 units a second the crate can cover 6 in the 0.3 seconds run below, more than the 4.5
    // that part it from the boss's centre.
    crate.root->GetComponent<RigidBody>()->SetVelocity({0, -20, 0});
    const float health = Shark().healthPower();
    RunSeconds(0.3);
    EXPECT_EQ(Shark().healthPower(), health);

    Shark().IsGodMode = false;
    PutAt(boss->GetTransform()->Position() + Vector3(-5, 0, 0));
    InjectInput::KeyDown(Key::RightArrow);
    (void)RunUntil([&] { return Shark().healthPower() < health; }, 1.5);
    InjectInput::KeyUp(Key::RightArrow);
    // The wait stops at the first loss, so more than one point has to go in that first touch.
    EXPECT_LT(Shark().healthPower(), health - 1);
    EXPECT_EQ(boss->HealthPoints(), 4) << "a touch during the stun is no hit";
}

/// A witch with two points left, whose tables at two points and at one are half beam, half stains.
class MermaidWitchAttacks : public LoneShark {
protected:
    void SetUp() override {
        LoneShark::SetUp();
        tree.emplace(kWitch);
        witch = tree->Get<AIMermaidWitch>();
        tree->root->GetTransform()->SetPosition(kOpenWater + Vector3(40, 0, 0));
        RunFrames(2);
        // Waiting out the stun lets the second hit count as well, which brings her down to the
        // points where m_attackChance_HP2 applies.
        for (int hit = 0; hit < 2; ++hit) {
            witch->OnHitDone();
            RunSeconds(witch->m_stunnedTime + 0.1);
        }
        ASSERT_EQ(witch->HealthPoints(), 2);
    }

    // The long idle time keeps her from starting an attack on her own within a test, so the tests
    // choose one through SetStateAttack. The equal ends of the spawn range fix the count at three
    // stains.
    static constexpr const char* kWitch = R"(
extends: Prefabs/Edible
with: {id: witch}
RigidBody: {isKinematic: true, useGravity: false}
SphereCollider: {radius: 1}
AIMermaidWitch:
  m_idleTime: 100
  m_stunnedTime: 1.5
  m_vfxElectricAura: Aura
  m_electricBeam: Beam
  m_electricStainPrefab: res:Prefabs/Bosses/ElectricStain
  m_numSpawnsRange: {min: 3, max: 3}
  m_attackChance_HP2: &halves [{m_attackType: ElectricBeam, m_chance: 50, m_duration: 2}, {m_attackType: ElectricStains, m_chance: 50, m_duration: 2}]
  m_attackChance_HP1: *halves
children:
  Aura: {ParticleSystem: {}}
  Beam:
    ElectricBeam: {m_beam: Ray, m_rotator: .}
    children: {Ray: {}}
)";
    std::optional<Tree> tree;
    Handle<AIMermaidWitch> witch;
};

TEST_F(MermaidWitchAttacks, HerDrawPicksTheFirstAttackWhoseWeightsReachIt) {
    struct Case {
        int draw;
        AIMermaidWitch::EAttacks attack;
    };
    using enum AIMermaidWitch::EAttacks;
    for (const auto [draw, attack] :
         {Case{0, ElectricBeam}, {50, ElectricBeam}, {51, ElectricStains}, {99, ElectricStains}}) {
        SCOPED_TRACE(draw);
        // The weights add up to 50 and then 100, and the first sum not below the draw wins: 50 is
        // still the beam, 51 is the stains.
        witch->SetStateAttack(draw);
        EXPECT_EQ(witch->CurrentAttack(), attack);
        witch->SetStateIdle();
    }
}

TEST_F(MermaidWitchAttacks, ABeamAfterStainsCutShortThrowsNoStains) {
    witch->SetStateAttack(99);
    ASSERT_EQ(witch->NumSpawns(), 3);
    // Half of the 2 seconds, shared by three stains, puts them a third of a second apart: the
    // first at 0.33, the second not before 0.67.
    RunSeconds(0.4);  // one stain of three, a third of the way through the first half
    EXPECT_EQ(witch->SpawnIndex(), 1);
    witch->OnHitDone();
    RunSeconds(witch->m_stunnedTime + 0.1);
    // Counted after the stun, so that the comparison below sees just what the beam attack adds.
    const size_t stains = FindComponents<ElectricStain>().size();

    witch->SetStateAttack(0);
    EXPECT_EQ(witch->CurrentAttack(), AIMermaidWitch::EAttacks::ElectricBeam);
    EXPECT_EQ(witch->NumSpawns(), 0);
    RunSeconds(0.5);  // the left-over stains would have come by now; the first is still alive
    EXPECT_EQ(FindComponents<ElectricStain>().size(), stains);
}

}  // namespace
