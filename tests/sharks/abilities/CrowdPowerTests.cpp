/*
 * Puts one power at a time on the shark of an open-water run, places creatures at chosen offsets,
 * and checks whom the power takes, whom it leaves and when it lets go. The powers are built from
 * text trees, so that radii and times are known and distances can be worked out by hand. Several
 * tests let a held creature be eaten or moved away, because the powers keep lists of handles that
 * must not outlive their creatures. The piercer and the fish cannon are checked for their own
 * state over time instead.
 */
#include <algorithm>

#include "creatures/ai/AIGenericFish.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/areas/FishCannon.h"
#include "run/eating/StunStars.h"
#include "run/kills/KillAccumulator.h"
#include "sharks/abilities/AttractObjects.h"
#include "sharks/abilities/MindControl.h"
#include "sharks/abilities/PlanarPiercer.h"
#include "sharks/abilities/Stunner.h"
#include "sharks/abilities/VevararaUltimateAbilityPortal.h"
#include "sharks/equipment/Lure.h"
#include "support/OpenWater.h"
#include "support/Worn.h"

// The powers that take hold of the creatures round the shark, each tried on a copy worn by the shark of a real run.
namespace {

Tarvo::Player& Wearer() { return OpenWater::Shark(); }

using worn::Bait;
using worn::Dead;
using worn::Put;
using worn::Wear;

/// The shark's bite at one victim, wherever it is.
void Eat(const Handle<Edible>& victim) {
    // The bite is delivered directly, so the victim need not be within reach of the mouth. The
    // accumulator gathers what OnBitten reports and is processed afterwards, so the order of these
    // two calls matters.
    const auto kills = New<KillAccumulator>(victim->position(), 0.0f, true);
    victim->OnBitten(Wearer().eater(), KillStyle::normal, kills);
    kills->ProcessKills(true);
}

// Counts the marks in the whole scene, so each test expects a total and not the marks of one
// creature.
size_t Marks() { return FindComponents<StunStars>().size(); }

/// A radar of `radius` round the shark's centre.
std::string Radar(float radius) {
    // Doubled braces come out of fmt as single ones, and only the lone pair takes the radius. The
    // text is indented by two spaces because it is appended below a children: line.
    return fmt::format(
        "  Radar:\n    extends: Effects/MindControl/Radar\n    children: {{Edge: {{position: [{}, 0, 0]}}}}\n", radius);
}

// The radius is not a number in the power but the distance from Radar to its child Edge, here 7.
Handle<MindControl> WornMindControl() {
    return Wear<MindControl>(
        "MindControl: {m_mindControlAnim: Radar:Animator, m_mindControlEffectPrefab: res:Effects/MindControl/Mark,"
        " m_radarCenter: Radar, m_radarRange: Radar/Edge}\nchildren:\n" +
        Radar(7));
}

bool Holds(const Handle<MindControl>& power, const Handle<Edible>& edible) {
    return std::ranges::find(power->m_mindControlEdibles, edible) != power->m_mindControlEdibles.end();
}

TEST(MindControl, HoldsWhatComesIntoItsRadarAndLetsGoOfWhatLeaves) {
    OpenWater sea;
    const auto power = WornMindControl();
    // This one is 5 away, a 3-4-5 triangle, and inside the radar of 7. The other is about 14.6
    // away and outside.
    const auto near = Bait({-3, 4, 0});
    const auto far = Bait({-14, 4, 0});
    RunFrames(1);
    EXPECT_TRUE(power->m_mindControlEdibles.empty()) << "nothing before it is switched on";
    power->OnActivateAbility();
    RunFrames(1);
    EXPECT_TRUE(Holds(power, near));
    EXPECT_FALSE(Holds(power, far));
    EXPECT_TRUE(near->IsHitStunned());
    EXPECT_TRUE(power->m_mindControlEffects.at(near));

    // Now about 12.6 away. A creature that leaves has to lose its place in the list, its stun and
    // its mark together.
    near->GetTransform()->SetPosition(OpenWater::kHome + Vector3(-12, 4, 0));
    RunFrames(1);
    EXPECT_FALSE(Holds(power, near));
    EXPECT_FALSE(near->IsHitStunned()) << "let go";
    EXPECT_FALSE(power->m_mindControlEffects.contains(near));
    near->GetTransform()->SetPosition(OpenWater::kHome + Vector3(-3, 4, 0));
    RunFrames(1);
    EXPECT_TRUE(Holds(power, near)) << "taken again once it drifts back in";

    // Everything is released within the call, with no frame in between, so nothing stays stunned
    // when the power ends.
    power->SetAbility(false);
    EXPECT_FALSE(near->IsHitStunned());
    EXPECT_TRUE(power->m_mindControlEdibles.empty());
    EXPECT_TRUE(power->m_mindControlEffects.empty());
}

// The first creature eaten while held broke the power for the run: its distance was read the next frame.
TEST(MindControl, GoesOnAfterAHeldCreatureHasBeenEaten) {
    OpenWater sea;
    const auto power = WornMindControl();
    const auto eaten = Bait({-3, 4, 0});
    const auto kept = Bait({-3, -4, 0});
    power->OnActivateAbility();
    RunFrames(1);
    ASSERT_TRUE(Holds(power, eaten) && Holds(power, kept));
    Eat(eaten);
    // An empty handle means that the creature is gone from the scene. The two frames after it make
    // the power update with that handle still fresh in its past, and only the other creature may
    // remain.
    ASSERT_TRUE(RunUntil([&] { return !eaten; }, 5));
    RunFrames(2);
    EXPECT_EQ(power->m_mindControlEdibles.size(), 1u);
    EXPECT_EQ(power->m_mindControlEffects.size(), 1u);
    const auto newcomer = Bait({4, -4, 0});
    RunFrames(1);
    EXPECT_TRUE(Holds(power, newcomer)) << "it still takes hold";
    power->SetAbility(false);
    EXPECT_FALSE(kept->IsHitStunned());
    EXPECT_FALSE(newcomer->IsHitStunned());
}

/// A lure whose radar of 6 is centred 1 ahead of the shark.
Handle<Lure> WornLure(const std::string& more) {
    // The caller's settings go inside the same braces, after a comma, so they have to be at least
    // one valid entry. The circle is centred on Point, so a cod at {3, 2, 0} is about 2.8 from its
    // centre.
    return Wear<Lure>("Lure: {m_effectPrefab: res:Effects/StunStars, m_radarCenter: Point, m_radarRange: Point/Edge, " +
                      more + "}\nchildren: {Point: {position: [1, 0, 0], children: {Edge: {position: [6, 0, 0]}}}}\n");
}

bool Lured(const Handle<Lure>& lure, const Handle<Edible>& edible) {
    return std::ranges::find(lure->m_luredEdibles, edible) != lure->m_luredEdibles.end();
}

TEST(Lure, ATimedLureWorksAndRestsByTurnsAndStartsActive) {
    OpenWater sea;
    const auto lure = WornLure("m_lureLifeTime: 1, m_lureActivateTime: 0.5");
    RunFrames(1);
    // The sign tells the phase: the life time is zero or more while the lure works and below zero
    // while it rests.
    EXPECT_GE(lure->m_lureCurrentLifeTime, 0) << "active from the start";
    RunSeconds(1.1);
    EXPECT_LT(lure->m_lureCurrentLifeTime, 0);
    EXPECT_GT(lure->m_lureTimeToActivate, 0) << "resting";
    const auto cod = sea.Add<Edible>("Cod", {3, 2, 0});
    RunFrames(2);
    EXPECT_FALSE(Lured(lure, cod)) << "a resting lure draws nobody";
    // The working second ends at about 1.0 and the rest at about 1.5. The cod comes at 1.1, so
    // after these 0.5 seconds it is about 1.65 and the lure is working again. The 0.3 that follow
    // still fall within the second working spell.
    RunSeconds(0.5);
    EXPECT_GE(lure->m_lureCurrentLifeTime, 0);
    EXPECT_TRUE(Lured(lure, cod));
    RunSeconds(0.3);
    // The cod stays in the circle for many frames and must be listed once, or it would get a mark
    // for each entry.
    EXPECT_EQ(std::ranges::count(lure->m_luredEdibles, cod), 1);
    EXPECT_EQ(Marks(), 1u) << "one mark, however long it stays";
}

TEST(Lure, AfterARestOfNothingItWorksAgainOnTheNextFrame) {
    OpenWater sea;
    const auto lure = WornLure("m_lureLifeTime: 0.2, m_lureActivateTime: 0");
    // The rest timer goes above zero even when the rest is set to 0, so there is one frame of rest
    // that can be waited for.
    ASSERT_TRUE(RunUntil([&] { return lure->m_lureTimeToActivate > 0; }, 1));
    RunFrames(1);
    EXPECT_GE(lure->m_lureCurrentLifeTime, 0);
}

TEST(Lure, ATimedLureSwitchedOnFromOutsideWorksWhileItRests) {
    OpenWater sea;
    const auto lure = WornLure("m_lureLifeTime: 0.2, m_lureActivateTime: 100");
    ASSERT_TRUE(RunUntil([&] { return lure->m_lureTimeToActivate > 0; }, 1));
    const auto cod = sea.Add<Edible>("Cod", {3, 2, 0});
    RunFrames(2);
    ASSERT_FALSE(Lured(lure, cod));
    // The rest would last 100 seconds, so only this call can explain the cod being taken one frame
    // later.
    lure->ActivateLure(true);
    RunFrames(1);
    EXPECT_TRUE(Lured(lure, cod));
}

TEST(Lure, AStunnedCreatureStaysHeldOutsideTheCircleTillItsStunEnds) {
    OpenWater sea;
    // A lure that the player switches on starts switched off, unlike the timed ones.
    const auto lure = WornLure("m_stun: true, m_activableByPlayer: true");
    const auto cod = sea.Add<Edible>("Cod", {3, 2, 0});
    RunFrames(2);
    EXPECT_FALSE(Lured(lure, cod)) << "switched off";
    lure->ActivateLure(true);
    RunFrames(1);
    ASSERT_TRUE(Lured(lure, cod));
    EXPECT_TRUE(cod->IsHitStunned());
    // The lure is off and the cod is far outside, so the stun is the one thing still holding it.
    // When that ends, the entry and the mark go too.
    lure->ActivateLure(false);
    cod->GetTransform()->SetPosition(OpenWater::kHome + Vector3(-20, 2, 0));
    RunSeconds(1);
    EXPECT_TRUE(Lured(lure, cod)) << "still stunned";
    EXPECT_TRUE(RunUntil([&] { return !Lured(lure, cod); }, 5));
    EXPECT_EQ(Marks(), 0u);
}

TEST(Lure, GoesOnAfterALuredCreatureHasBeenEaten) {
    OpenWater sea;
    const auto lure = WornLure("m_lureLifeTime: 100");
    const auto eaten = sea.Add<Edible>("Cod", {3, 2, 0});
    RunFrames(1);
    ASSERT_TRUE(Lured(lure, eaten));
    Eat(eaten);
    ASSERT_TRUE(RunUntil([&] { return !eaten; }, 5));
    RunFrames(1);
    EXPECT_TRUE(lure->m_luredEdibles.empty());
    const auto next = sea.Add<Edible>("Cod", {3, -2, 0});
    RunFrames(1);
    EXPECT_TRUE(Lured(lure, next));
}

TEST(Lure, LeavesTheSpeciesItIsNotForAndTheHuntersWhenAsked) {
    OpenWater sea;
    // Both creatures are well inside the circle, at about 2.8 and 3.6, so distance is not what
    // spares them. The cod fails on species and the diver on being an attacker.
    const auto lure = WornLure("m_lureLifeTime: 100, m_speciToLure: [human], m_checkEnemyAttacker: true");
    const auto cod = sea.Add<Edible>("Cod", {3, 2, 0});
    const auto diver = sea.Add<Edible>("DiverKnife", {3, -3, 0});
    RunFrames(2);
    EXPECT_FALSE(Lured(lure, cod)) << "not a person";
    EXPECT_FALSE(Lured(lure, diver)) << "a hunter";
}

TEST(Stunner, StunsWhatTouchesItsPointsOnceAndPoisonsTheHunters) {
    OpenWater sea;
    // The points lie at depths 5 and -5 while the cod is at 0. Measured flat it is 0.5 from each;
    // with depth it would be about 5.02, outside the radius of 2.5.
    const auto skin = Wear<Stunner>(
        "Stunner: {m_stunerTransforms: [A, B], m_stunRadius: 2.5, m_stunTime: 2, m_stunEffectPrefab: "
        "res:Effects/StunStars, m_canPoison: true}\nchildren: {A: {position: [-4, 3, 5]}, B: {position: [-3, 3, -5]}}\n");
    const auto cod = sea.Add<Edible>("Cod", {-3.5f, 3, 0});
    EXPECT_TRUE(cod->IsLaserStunned()) << "at depth 0, whatever the depth of the points";
    EXPECT_EQ(Marks(), 1u) << "one mark, though both points reach it";
    RunFrames(5);
    // The stun lasts 2 seconds, so five frames later it still holds and must not bring a second
    // mark.
    EXPECT_EQ(Marks(), 1u) << "a stunned creature is not stunned again";
    EXPECT_FALSE(cod->m_isPoisoned) << "it does not attack";
    EXPECT_TRUE(skin->m_hitEdibles.empty());
    const auto hunter = sea.Add<Edible>("Barracuda", {-3.5f, 4, 0});
    hunter->m_minSharkType = SharkType::reef;
    RunFrames(1);
    EXPECT_TRUE(hunter->m_isPoisoned);
}

TEST(AttractObjects, PullsNothingThroughAWallAndGivesNoSecondMover) {
    OpenWater sea;
    Wear<AttractObjects>(
        "children: {Magnet: {AttractObjects: {m_objectsToAttractStr: [bait], m_useSharkProportionalRadius: true,"
        " m_radiusMultiplier: 12}}}\n");
    const auto hidden = Bait({-8, 0, 0});
    // The wall covers x from -4.5 to -3.5 and stands between the shark and the bait at -8, so only
    // the line of sight is in the way.
    const Tree wall = Put({-4, 0, 0}, "BoxCollider: {size: [1, 8, 4]}");
    RunSeconds(0.3);
    EXPECT_FALSE(hidden->GetComponent<MoveToTarget>()) << "behind the wall";
    Destroy(wall.root);
    RunFrames(2);
    ASSERT_TRUE(hidden->GetComponent<MoveToTarget>());
    // The magnet has had two frames to find the same bait, and the second find must not add
    // another mover.
    EXPECT_EQ(hidden->GetComponents<MoveToTarget>().size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return Dead(hidden); }, 0.6)) << "eaten in the mouth within half a second";
}

TEST(AttractObjects, AGoldenMagnetTakesOnlyGoldenCreatures) {
    OpenWater sea;
    Wear<AttractObjects>(
        "children: {Magnet: {AttractObjects: {m_attractGoldenEdibles: true, m_useSharkProportionalRadius: true,"
        " m_radiusMultiplier: 12}}}\n");
    // The two baits mirror each other above and below the shark, so being golden is the only
    // difference that matters.
    const auto plain = Bait({-6, -3, 0});
    const auto golden = Bait({-6, 3, 0});
    RunFrames(1);
    golden->ConvertToGoldForced();
    ASSERT_TRUE(golden->IsGolden());
    EXPECT_TRUE(RunUntil([&] { return Dead(golden); }, 1));
    EXPECT_FALSE(plain->GetComponent<MoveToTarget>());
}

/// A piercer whose charge takes 4.5 seconds, as it does for a shark with a boost of 5.
Handle<PlanarPiercer> WornPiercer() {
    const auto piercer = Wear<PlanarPiercer>(
        "PlanarPiercer: {m_vevararaPortal: Portal, m_renderer: Skin}\n"
        "children:\n  Skin: {MeshRenderer: {}}\n  Portal:\n"
        "    VevararaUltimateAbilityPortal: {m_portalVFX_Open: Open, m_portalVFX_Loop: Loop, m_portalVFX_Close: Close,"
        " m_portalLoopSfx: ., m_ZDepth: 0, m_effectDuration: 1, m_vortexDistance: 8}\n    AudioSource: {}\n"
        "    children:\n      Open: {ParticleSystem: {looping: false, duration: 0.2}}\n      Loop: {ParticleSystem: {}}\n"
        "      Close: {ParticleSystem: {looping: false, duration: 0.2}}\n");
    RunFrames(1);
    // Set after the first frame, so that nothing done in that frame can replace it.
    piercer->m_boostTriggerTime = 0.9f * 5;
    return piercer;
}

float Glow(const Handle<PlanarPiercer>& piercer) {
    return piercer->m_renderer->ShownMaterial().GetFloat("_BlendValue");
}

TEST(PlanarPiercer, AFullChargeStopsTheSharkAndOpensThePortalAhead) {
    OpenWater sea;
    const auto piercer = WornPiercer();
    // Read before the charge starts, so that the test can show the shark gets back exactly what it
    // had.
    const float modifier = Wearer().m_boostingSpeedModifier;
    piercer->OnBroadcastMessage(PlanarPiercer::kStartMessage, {});
    ASSERT_TRUE(RunUntil([&] { return piercer->m_currenTime >= 4.5f; }, 5));
    EXPECT_NEAR(piercer->m_currenTime, 4.5f, 0.02f);
    // The acceleration grows by 1 a second, so it equals the time charged and is added on top of
    // the shark's own modifier.
    EXPECT_NEAR(piercer->m_currentAcceleration, 4.5f, 0.02f);
    EXPECT_NEAR(Wearer().m_boostingSpeedModifier, modifier + 4.5f, 0.02f);
    EXPECT_FLOAT_EQ(Glow(piercer), 1);
    EXPECT_TRUE(RunUntil([&] { return piercer->m_vevararaPortal->IsAbilityActive(); }, 0.5));
    // The tree gives 8, but the open portal has 10, so the piercer sets this distance itself.
    EXPECT_NEAR(piercer->m_vevararaPortal->m_vortexDistance, 10, 0.001f);
    EXPECT_TRUE(RunUntil([&] { return !piercer->m_charge; }, 3));
    EXPECT_FLOAT_EQ(Wearer().m_boostingSpeedModifier, modifier);
    EXPECT_FLOAT_EQ(Glow(piercer), 0);
}

TEST(PlanarPiercer, LettingGoEarlyFadesTheGlowAndGivesBackTheSpeed) {
    OpenWater sea;
    const auto piercer = WornPiercer();
    const float modifier = Wearer().m_boostingSpeedModifier;
    piercer->OnBroadcastMessage(PlanarPiercer::kStartMessage, {});
    ASSERT_TRUE(RunUntil([&] { return piercer->m_currenTime >= 3; }, 4));
    // The glow is the share of the charge reached: 3 of 4.5 seconds is 2/3.
    EXPECT_NEAR(Glow(piercer), 2.0f / 3, 0.01f);
    piercer->OnBroadcastMessage(PlanarPiercer::kStopMessage, {});
    EXPECT_FALSE(piercer->m_charge);
    // The speed comes back within the stop message, while the glow takes time. From 0.67 it must
    // be between 0.1 and 0.6 after a tenth of a second, and 0 after a quarter.
    EXPECT_FLOAT_EQ(Wearer().m_boostingSpeedModifier, modifier);
    RunSeconds(0.1);
    EXPECT_GT(Glow(piercer), 0.1f);
    EXPECT_LT(Glow(piercer), 0.6f);
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(Glow(piercer), 0);
}

TEST(PlanarPiercer, NoChargeStartsOnTheBeach) {
    OpenWater sea;
    const auto piercer = WornPiercer();
    Wearer().m_isBeached = true;
    piercer->OnBroadcastMessage(PlanarPiercer::kStartMessage, {});
    // The shark is off the beach again before the check, so it is the start message that was
    // refused and not a charge waiting for its chance.
    Wearer().m_isBeached = false;
    EXPECT_FALSE(piercer->m_charge);
}

TEST(FishCannon, StreamsFishOneAFrameUpToItsMostWhileInHyperspace) {
    OpenWater sea;
    const auto cannon = Wear<FishCannon>(
        "FishCannon: {m_maxFishes: 4, m_fishTypes: [{m_fishPrefab: res:Prefabs/Creatures/PF_ClownFish, m_chance: 1}]}");
    RunFrames(3);
    EXPECT_TRUE(cannon->m_fishes.empty()) << "none outside hyperspace";
    AreaTransitionManager::Instance()->EnterArea(Area::Hyperspace);
    for (int frame = 1; frame <= 6; ++frame) {
        RunFrames(1);
        // The sizes run 1, 2, 3, 4, 4, 4: one fish a frame until the limit of 4, and then no more.
        EXPECT_EQ(cannon->m_fishes.size(), static_cast<size_t>(std::min(frame, 4)));
    }
    const FastBounds2D& screen = GameLogic::gameCamera()->ScreenWorldBounds();
    for (const Handle<GameObject>& fish : cannon->m_fishes) {
        EXPECT_GT(fish->GetTransform()->Position().x, screen.x1);
        EXPECT_FLOAT_EQ(fish->GetTransform()->LocalScale().x, 3) << "a clown fish is shown larger";
        EXPECT_GT(fish->GetComponent<RigidBody>()->Velocity().x, 0);
    }
    AreaTransitionManager::Instance()->EnterArea(Area::MainMap);
    RunFrames(1);
    EXPECT_TRUE(cannon->m_fishes.empty()) << "forgotten on leaving";
}

}  // namespace
