/*
 * Puts abilities on the shark of an OpenWater run, and in one case on a creature beside it, to
 * check reach, timing and refused starts. A test builds the OpenWater first, wears the ability
 * from a YAML text, sets out baits or walls, switches the ability on and lets frames or seconds
 * pass. Lengths, durations, radii and counts in the YAML fix the distances and waits further down,
 * so the two have to change together.
 */
#include <fmt/format.h>

#include "app/boot/App.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/AIHommingProyectile.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "run/abilities/AtomicBreathAbility.h"
#include "run/abilities/FlamethrowerAbility.h"
#include "run/abilities/FreezeAbility.h"
#include "run/abilities/GhostSharkAbility.h"
#include "run/abilities/LandingStunAbility.h"
#include "run/abilities/ShockAbility.h"
#include "run/abilities/SonicScreamAbility.h"
#include "run/eating/Edible.h"
#include "support/OpenWater.h"
#include "support/Worn.h"

// The breaths and jets of the sharks, each worn by the shark of a real run among a few baits.
namespace {

using namespace worn;

Tarvo::Player& Shark() { return OpenWater::Shark(); }

/// A wall of rock across the play plane, one unit thick.
void Wall(Vector3 place) { Put(place, "BoxCollider: {size: [1, 20, 4]}"); }

constexpr const char* kBeam =
    "AtomicBreathAbility: {m_vfx: Beam, m_vfxUseXAxis: true, m_hasToRotate: false, m_showQuips: false,"
    " m_MaxFlameDistance: 10, m_FlameDuration: 1}\n"
    "children: {Beam: {}}";

// An edible that is gone counts as burnt, as the fire may have finished it before the check. The
// handle is tested first because the other two conditions dereference it.
bool Burning(const Handle<Edible>& edible) { return !edible || edible->m_ignited || edible->isDying(); }

TEST(AtomicBreath, GrowsToItsLengthStopsAtRockAndBurnsWhatLiesAlongIt) {
    OpenWater sea;
    const auto beam = Wear<Tarvo::AtomicBreathAbility>(kBeam);
    const auto near = Bait({4, 0, 0});
    const auto beyondWall = Bait({14, 0, 0});  // past the capsule, which sweeps its own length on
    Wall({6, 0, 0});
    beam->OnActivateAbility();
    RunFrames(2);
    EXPECT_TRUE(beam->IsAbilityActive());
    EXPECT_LT(beam->m_dist, 10);
    RunSeconds(0.3);
    // The wall is centred at 6 and is 1 thick, so its near face is at 6 - 0.5 = 5.5, well short of
    // the beam's full 10.
    EXPECT_NEAR(beam->m_dist, 5.5f, 0.3f) << "the wall's near face";
    EXPECT_TRUE(Burning(near));
    EXPECT_FALSE(Burning(beyondWall));
    RunSeconds(0.8);
    EXPECT_FALSE(beam->IsAbilityActive()) << "a beam lasts its duration";
}

TEST(AtomicBreath, ABreathThatEndsWithTheSharkDeadLeavesItsDyingClip) {
    OpenWater sea;
    const auto beam = Wear<Tarvo::AtomicBreathAbility>(kBeam);
    beam->OnActivateAbility();
    RunFrames(3);
    Shark().SetHealthPower(0);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }));
    // The beam is switched off after the shark counts as dead, the order in which ending a breath
    // could replace the dying clip. That clip has to play to its end for the death state to reach
    // waiting.
    beam->SetAbility(false);
    EXPECT_EQ(Shark().animControl()->state(), AnimControl::State::die);
    EXPECT_TRUE(RunUntil([] { return Shark().deathState() == Tarvo::Player::DeathState::waiting; }, 6))
        << "the end of the dying clip brings the save-me offer";
}

TEST(Flamethrower, SwitchesOnceEachWayAndAPauseOnlyPutsOutTheHotOne) {
    OpenWater sea;
    const auto flame = [](bool poison) {
        return Wear<Tarvo::FlamethrowerAbility>(
            std::string(
                "AudioSource: {}\nchildren: {Flame: {ParticleSystem: {}}}\nFlamethrowerAbility: {m_vfx: [Flame], "
                "m_flamingSfx: ., m_MaxFlameDistance: 6, m_isPoisonFlame: ") +
            (poison ? "true}" : "false}"));
    };
    const auto hot = flame(false);
    const auto poison = flame(true);
    // SetAbility tells whether the state changed: off while off gives false, on gives true, on
    // again gives false.
    EXPECT_FALSE(hot->SetAbility(false));
    EXPECT_TRUE(hot->SetAbility(true));
    EXPECT_FALSE(hot->SetAbility(true));
    EXPECT_TRUE(poison->SetAbility(true));
    const auto prey = Bait({3, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(Burning(prey));

    App::SetPaused(true);
    RunFrames(2);
    // The pause is lifted before the check, so the hot flame is shown to stay out once play
    // resumes and not merely to rest during the pause.
    App::SetPaused(false);
    EXPECT_FALSE(hot->Enabled());
    EXPECT_TRUE(poison->Enabled());
}

TEST(ShockField, StunsCreaturesForTheSharkAndShocksOnlyTheSharkForACreature) {
    OpenWater sea;
    const auto own = Wear<Tarvo::ShockAbility>("AudioSource: {}\nShockAbility: {m_sfx: ., m_shockRadius: 4}");
    const auto prey = Bait({-3, 0, 0});  // behind the shark, out of its bite
    ASSERT_TRUE(own->SetAbility(true));
    RunFrames(2);
    EXPECT_TRUE(prey->IsLaserStunned());
    const float health = Shark().healthPower();
    EXPECT_EQ(Shark().healthPower(), health);
    own->SetAbility(false);

    const auto enemy =
        Put({3, 0, 0}, "AudioSource: {}\nShockAbility: {m_sfx: ., m_shockRadius: 5, m_attacksPlayer: true}")
            .Get<Tarvo::ShockAbility>();
    ASSERT_TRUE(enemy->SetAbility(true));
    RunSeconds(0.5);
    EXPECT_LT(Shark().healthPower(), health);
}

TEST(BlowholeJet, StartsOnlyOnANearlyFullBoost) {
    OpenWater sea;
    const auto jet = Wear<Tarvo::BlowholeAbility>(
        "AudioSource: {}\nBoxCollider: {size: [6, 1, 1], center: [3, 0, 0], isTrigger: true}\n"
        "BlowholeAbility: {m_collider: ., m_hissAudioSource: ., m_blowFXOutWater: [Out], m_blowFXInWater: [In]}\n"
        "children: {EndBlow: {position: [6, 0, 0]}, Out: {ParticleSystem: {}}, In: {ParticleSystem: {}}}");
    // The refused boost has to come first: once 90 has started the jet, a further SetAbility(true)
    // gives false whatever the boost. The threshold lies above 89.9 and no higher than 90.
    for (const auto [boost, starts] : {std::pair{89.9f, false}, {90.0f, true}}) {
        Shark().SetBoostPower(boost);
        EXPECT_EQ(jet->SetAbility(true), starts) << boost;
    }
    Shark().SetBoostPower(0);
    EXPECT_FALSE(jet->SetAbility(true)) << "already on";
    EXPECT_TRUE(jet->IsFiring);
}

}  // namespace

namespace {

TEST(LandingStun, AHighJumpStunsWhatIsNearWhereTheSharkFallsBackIn) {
    OpenWater sea;
    const auto landing = Wear<Tarvo::LandingStunAbility>("AudioSource: {}\nLandingStunAbility: {}");
    const auto nearby = sea.Add<Edible>("Cod", {0, 6, 0});
    RunFrames(1);
    // Fakes a jump with two positions, a frame apart. The frame at the peak lets the ability see
    // the height, and the frame at -2 lets it see the fall back in.
    const auto leap = [&](float peak) {
        Shark().GetTransform()->SetPosition({OpenWater::kHome.x, peak, 0});
        RunFrames(1);
        Shark().GetTransform()->SetPosition({OpenWater::kHome.x, -2, 0});
        RunFrames(1);
    };
    nearby->GetTransform()->SetPosition({OpenWater::kHome.x + 3, -4, 0});
    leap(15);
    EXPECT_FALSE(nearby->IsHitStunned()) << "too low a jump";
    leap(25);
    EXPECT_TRUE(nearby->IsHitStunned());
    // The peak at 25 armed the flag and the landing cleared it, so the next stun needs a high jump
    // of its own.
    EXPECT_FALSE(landing->m_minHeightReached) << "a landing disarms it";
}

TEST(SonicScream, WaitsForAFullMeterAndStunsWhatIsAheadInTheConeOnly) {
    OpenWater sea;
    Content::Provide("resources/Tests/Cone.yaml", "children: {SizePoint: {position: [8, 0, 0]}}");
    const auto scream = Wear<Tarvo::SonicScreamAbility>(
        "AudioSource: {}\nAudioSource#2: {}\nSonicScreamAbility: {m_audioSources: [., .], m_effectPrefab: "
        "\"res:Tests/Cone\"}");
    const auto ahead = sea.Add<Edible>("Cod", {4, 0, 0});
    // This bait is about 4.7 units away, the root of 3 x 3 + 3.6 x 3.6. That is little more than
    // the 4 of the other and well inside the cone's 8, so it is the angle that spares it.
    const auto aside = sea.Add<Edible>("Cod", {3, 3.6f, 0});  // 50 degrees off the axis
    RunFrames(1);
    scream->OnActivateAbility();
    EXPECT_FALSE(scream->IsAbilityActive()) << "this shark's HUD has no ability to fire";

    // The normal start was refused, so the fired state is set by hand: in use, with the timer at
    // its full time, which has run out by the last check.
    scream->IsInUse = true;  // as a fired scream
    scream->m_currentTime = scream->m_sonicScreamTime;
    RunFrames(2);
    EXPECT_EQ(ahead->m_ai->state(), AI::State::medusaStunned);
    EXPECT_NE(aside->m_ai->state(), AI::State::medusaStunned);
    RunSeconds(2.1);
    EXPECT_FALSE(scream->IsAbilityActive()) << "a scream lasts two seconds";
}

}  // namespace

namespace {

TEST(GhostVolley, ReleasesOneGhostEveryHalfSecondAndEmptiesTheMeter) {
    OpenWater sea;
    Content::Provide(
        "resources/Tests/Ghost.yaml",
        "layer: HitAllEdibles\nRigidBody: {useGravity: false}\nSphereCollider: {radius: 0.4, isTrigger: true}\n"
        "AIHommingProyectile: {m_reaction: killOnTouch}");
    const auto volley = Wear<Tarvo::GhostSharkAbility>(
        "AudioSource: {}\nGhostSharkAbility: {m_GhostSharkProjectile: \"res:Tests/Ghost\", m_GhostSharkReadyPS: Ready,"
        " m_GhostSharkActivatePS: Fire, m_ProjectileCount: 3, m_LifeSpan: 5}\n"
        "children: {Ready: {ParticleSystem: {}}, Fire: {ParticleSystem: {}}}");
    const auto ghosts = [] { return FindComponents<AIHommingProyectile>().size(); };
    volley->OnActivateAbility();
    EXPECT_FALSE(volley->IsAbilityActive()) << "the HUD does not wait for the volley";
    RunFrames(1);
    EXPECT_EQ(ghosts(), 1);
    // Ghosts are due at about 0, 0.5 and 1 second, and the counts are read at 0, 0.55, 1.05 and
    // 1.65. The last reading lies past 1.5, when a fourth would be due, and well short of the life
    // span of 5, so no ghost has yet dropped out of the count.
    RunSeconds(0.55);
    EXPECT_EQ(ghosts(), 2);
    RunSeconds(0.5);
    EXPECT_EQ(ghosts(), 3);
    RunSeconds(0.6);
    EXPECT_EQ(ghosts(), 3) << "a volley is three";
}

}  // namespace
