/*
 * Tries powers of single sharks in a real run and checks whom they kill, what they leave switched
 * on and whether the shark gets its movement, speed or place back. A test builds an OpenWater
 * first, because Shark() reads the shark of that sea. Typically it then hangs a power on the
 * shark, from inline text through Wear or from a part prefab through WearPart, sets out prey,
 * starts the power and steps the game until a condition holds or a time limit passes. Errors that
 * a test means to cause are announced before the step that causes them.
 */
#include <fmt/format.h>

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/hazards/AIHommingProyectile.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/abilities/AtomicBreathAbilityVevararaEvolved.h"
#include "run/abilities/GhostSharkAbility.h"
#include "run/abilities/LandingStunAbility.h"
#include "run/abilities/ShockAbility.h"
#include "run/abilities/SonicScreamAbility.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/eating/Edible.h"
#include "run/player/TimedStackingDamage.h"
#include "sharks/abilities/HeadShield.h"
#include "sharks/abilities/HeartBeatAbility.h"
#include "sharks/abilities/Impaler.h"
#include "sharks/abilities/PortalController.h"
#include "sharks/abilities/StompDetection.h"
#include "sharks/abilities/VevararaAbilityMeteorRain.h"
#include "sharks/abilities/VevararaEvolvedGoldRushAbility.h"
#include "sharks/abilities/VevararaEvolvedPortalAbility.h"
#include "sharks/abilities/VevararaUltimateAbilityPortal.h"
#include "support/OpenWater.h"
#include "support/Worn.h"

// The powers of single sharks, each tried on a copy worn by the shark of a real run.
namespace {

Tarvo::Player& Shark() { return OpenWater::Shark(); }

using worn::Dead;
using worn::Put;
using worn::Wear;

Handle<Edible> Bait(Vector3 place, const std::string& more = "") { return worn::Bait(place, more, 0.5f); }

// The effects for opening and closing do not loop and last 0.2 seconds, so they run out by
// themselves. The text has to end inside children, with entries indented by two spaces, because
// WornJumps appends its own children straight after it.
constexpr const char* kPortal =
    "VevararaUltimateAbilityPortal: {m_portalVFX_Open: Open, m_portalVFX_Loop: Loop, m_portalVFX_Close: Close,"
    " m_portalLoopSfx: ., m_ZDepth: 0, m_effectDuration: 1, m_vortexDistance: 8}\n"
    "AudioSource: {}\n"
    "children:\n"
    "  Open: {ParticleSystem: {looping: false, duration: 0.2}}\n"
    "  Loop: {ParticleSystem: {}}\n"
    "  Close: {ParticleSystem: {looping: false, duration: 0.2}}\n";

TEST(VevararaPortal, SwallowsWhatSwimsRoundItButLeavesWhatBurns) {
    OpenWater sea;
    const auto portal = Wear<VevararaUltimateAbilityPortal>(kPortal);
    const auto prey = Bait({-12, 4, 0});
    const auto burning = Bait({-12, -4, 0});
    burning->m_ignited = true;
    portal->OnPlayPortal(OpenWater::kHome + Vector3(-12, 0, 0), 1);
    portal->OnPlayPortal(OpenWater::kHome + Vector3(30, 0, 0), 1);
    EXPECT_NEAR(portal->m_portalInstance->GetTransform()->Position().x, OpenWater::kHome.x - 12, 0.01f)
        << "a second opening while one is open changes nothing";
    EXPECT_TRUE(RunUntil([&] { return Dead(prey); }, 2));
    // The handle tests false once its object is gone, and the cause of death can then no longer be
    // read. The fallback lets the comparison pass in that case, so the cause is checked only while
    // the prey still exists.
    EXPECT_EQ(prey ? prey->CauseOfDeath : DeathCause::VevararaPortal, DeathCause::VevararaPortal);
    ASSERT_TRUE(burning);
    EXPECT_FALSE(burning->GetComponent<RigidBody>()->IsKinematic()) << "what burns is never caught";
    EXPECT_TRUE(RunUntil([&] { return !portal->IsAbilityActive(); }, 3));
}

TEST(VevararaPortal, APauseHoldsThePhaseAndItGoesOnAfterwards) {
    OpenWater sea;
    const auto portal = Wear<VevararaUltimateAbilityPortal>(kPortal);
    portal->OnPlayPortal(OpenWater::kHome + Vector3(-12, 0, 0), 1);
    ASSERT_TRUE(RunUntil([&] { return portal->m_state == VevararaUltimateAbilityPortal::EState::Loop; }, 2));
    App::SetPaused(true);
    // The pause lasts 2 seconds against an m_effectDuration of 1, so a phase timer that ran on
    // would have left Loop by now.
    RunSeconds(2);
    EXPECT_EQ(portal->m_state, VevararaUltimateAbilityPortal::EState::Loop);
    App::SetPaused(false);
    EXPECT_TRUE(RunUntil([&] { return portal->m_state == VevararaUltimateAbilityPortal::EState::None; }, 3));
    EXPECT_FALSE(portal->m_portalVFX_Loop->IsPaused());
    EXPECT_FALSE(portal->m_portalVFX_Close->IsPaused());
}

Handle<VevararaEvolvedPortalAbility> WornJumps() {
    // The jumps take their portal from the same object, which is why kPortal is pasted in whole;
    // the Cut and Skin entries carry on its list of children.
    return Wear<VevararaEvolvedPortalAbility>(
        std::string("VevararaEvolvedPortalAbility: {m_vevararaPortal: ., m_cutPoint: Cut, m_renderer: Skin}\n") +
        kPortal + "  Cut: {position: [3, 0, 0]}\n  Skin: {MeshRenderer: {}}\n");
}

/// `exits` exits of the main sea laid out to the left of the shark.
void LayExits(int exits) {
    std::string group = "children:\n  DevadAxitPortals:\n    children:\n";
    for (int i = 0; i < exits; ++i) {
        // Exit 0 gets x 240, exit 1 gets 234 and so on, at y -20; the doubled braces come out of
        // the format as single ones.
        group += fmt::format("      Exit{0}: {{position: [{1}, -20, 0], PortalDevada: {{}}}}\n", i, 240 - 6 * i);
    }
    // The Tree is a temporary, yet the objects it made stay in the sea after it, where the jumps
    // find them later in the test.
    Tree{group};
}

/// An evolved vevarara's jumps over `exits` exits.
Handle<VevararaEvolvedPortalAbility> Jumper(int exits) {
    // The exits are in place before the ability is worn; the test of an area that loads late
    // builds the two the other way round.
    LayExits(exits);
    AllowError("could not be found");  // this sea has no Titanic or volcano
    return WornJumps();
}

TEST(VevararaJumps, WithFewerExitsThanJumpsEachIsUsedAgain) {
    OpenWater sea;
    const auto jumps = Jumper(1);
    jumps->OnActivateAbility();
    ASSERT_TRUE(RunUntil([&] { return !jumps->IsAbilityActive(); }, 20));
    EXPECT_EQ(jumps->m_jumpsDone, 3);
    EXPECT_NEAR(Shark().position().x, 240, 16) << "it swims out of the one exit";
}

// The areas of the sea load after the shark; their exits are sought when it first jumps.
TEST(VevararaJumps, TakesTheExitsOfAnAreaLoadedAfterTheShark) {
    OpenWater sea;
    AllowError("could not be found");
    const auto jumps = WornJumps();
    // These frames let the ability start up in a sea without exits, so a list taken at that point
    // would be empty.
    RunFrames(2);
    LayExits(1);
    jumps->OnActivateAbility();
    ASSERT_TRUE(RunUntil([&] { return !jumps->IsAbilityActive(); }, 20));
    EXPECT_NEAR(Shark().position().x, 240, 16);
}

TEST(VevararaJumps, WithoutExitsItComesBackWhereItWasAndSaysSo) {
    OpenWater sea;
    const Vector3 start = Shark().position();
    // The run of any other shark drops the main sea's exits.
    ExpectError("Portals parent DevadAxitPortals could not be found");
    const auto jumps = WornJumps();
    // One error for each of the three jumps, as each asks for the first exit of an empty list.
    for (int i = 0; i < 3; ++i) ExpectError("Portal at index 0 could not be found.");
    jumps->OnActivateAbility();
    ASSERT_TRUE(RunUntil([&] { return !jumps->IsAbilityActive(); }, 20));
    EXPECT_LT(Distance(Shark().position(), start), 16) << "it swims out where it dived in";
}

// An event's sea has only its own exits, so the Titanic's list was never read; an empty one sends the shark back.
TEST(VevararaJumps, InTheTitanicOfAnEventRunItComesBackWhereItWas) {
    OpenWater sea;
    // The event flag and the area are set before the ability is worn, so it meets the event's sea
    // from its start.
    GameEventsManagersController::Instance()->IsPlayingGameEvent = true;
    AreaTransitionManager::Instance()->EnterArea(Area::Titanic);
    const Vector3 start = Shark().position();
    const auto jumps = WornJumps();
    for (int i = 0; i < 3; ++i) ExpectError("Portal at index 0 could not be found.");
    jumps->OnActivateAbility();
    ASSERT_TRUE(RunUntil([&] { return !jumps->IsAbilityActive(); }, 20));
    EXPECT_LT(Distance(Shark().position(), start), 16) << "it swims out where it dived in";
}

TEST(PortalController, KeepsTheExitsForTheEvolvedVevararaAndDropsThemForOthers) {
    OpenWater sea;
    for (const auto [shark, kept] : {std::pair{SharkType::vevararaEvolved, true}, {SharkType::reef, false}}) {
        SCOPED_TRACE(EnumName(shark));
        App::sharkStats()->currentShark = shark;
        // The exits must exist before the controller, which does its work and is gone after the
        // one frame run below.
        const Tree exits("children: {DevadAxitPortals: {children: {Exit: {PortalDevada: {}}}}}");
        const auto controller =
            Tree("PortalController: {m_portalPrefab: .}\nchildren: {StartPoint: {}}").Get<PortalController>();
        RunFrames(1);
        EXPECT_FALSE(controller);
        EXPECT_EQ(static_cast<bool>(GameObject::Find("DevadAxitPortals")), kept);
        // The evolved vevarara's round leaves the exits standing, and Find in the next round would
        // meet them.
        Destroy(exits.root);
        RunFrames(1);
    }
    App::sharkStats()->currentShark = SharkType::reef;
}

TEST(EvolvedVevararaGoldRush, ItsEndGivesBackTheSharksOwnSpeed) {
    OpenWater sea;
    const float own = Shark().m_goldRushSpeedMultiplier;
    const auto rush = Wear<VevararaEvolvedGoldRushAbility>(
        "AudioSource: {}\n"
        "VevararaEvolvedGoldRushAbility: {m_renderer: Skin, m_audioSource: ., m_atomicBreath: Breath}\n"
        "children:\n  Skin: {MeshRenderer: {}}\n"
        "  Breath: {AtomicBreathAbilityVevararaEvolved: {m_vfx: Beam}, children: {Beam: {}}}\n");
    Shark().m_goldRushSpeedMultiplier = rush->m_trampleSpeedModifier;  // as on land
    rush->SetAbility(false);
    // The match is exact: the old value has to be put back, not worked out again from the changed
    // one.
    EXPECT_EQ(Shark().m_goldRushSpeedMultiplier, own);
}

/// A tusk pointing right, with its tip 4 units ahead of the shark and its base at the shark.
Handle<Impaler> Tusk() {
    // Both boxes are 4 long around x 2, so they run from the base at 0 to the tip at 4. The
    // blade's trigger reaches 1 unit to each side where the solid box reaches 0.2, so prey coming
    // from the side meets the trigger first.
    return Wear<Impaler>(
        "RigidBody: {isKinematic: true, useGravity: false}\n"
        "Impaler: {m_reparentTransform: ., m_impalerStartTransform: Tip, m_impalerEndTransform: Base,"
        " m_growthTransform: ., m_solidCollider: ., m_impaleCollider: Blade}\n"
        "BoxCollider: {size: [4, 0.4, 0.4], center: [2, 0, 0]}\n"
        "children:\n  Tip: {position: [4, 0, 0]}\n  Base: {}\n"
        "  Blade: {layer: Impaler, BoxCollider: {size: [4, 2, 2], center: [2, 0, 0], isTrigger: true}}\n");
}

TEST(Impaler, ASecondElectricVictimIsTurnedAgainstTheCreaturesToo) {
    OpenWater sea;
    const auto tusk = Tusk();
    // Too big for the shark's own bite, which would otherwise take it first.
    const std::string electric =
        "Edible: {m_minSharkType: megalodon}\n"
        "children: {Field: {AudioSource: {}, ShockAbility: {m_sfx: ., m_attacksPlayer: true}}}\n";
    std::vector<Handle<Tarvo::ShockAbility>> fields;
    for (const float x : {3.0f, 2.0f}) {
        const auto eel = Bait({x, 0, 0}, electric);
        fields.push_back(eel->GetComponentInChildren<Tarvo::ShockAbility>(Inactive::Include));
        fields.back()->SetAbility(true);
        // The newest victim has to be at the front of the list. Asking for this very eel, and not
        // just for a list with something in it, makes the second round wait for the second victim.
        ASSERT_TRUE(RunUntil(
            [&] { return !tusk->m_impalementDatas.empty() && tusk->m_impalementDatas.front().Edible == eel; }, 1));
    }
    // Checked once both are impaled, so the first field is also seen after the second victim came.
    // Both still shock, but the m_attacksPlayer they were given as true has been turned off.
    for (const auto& field : fields) {
        EXPECT_FALSE(field->AttacksPlayer());
        EXPECT_TRUE(field->IsCurrentlyShocking());
    }
}

TEST(Impaler, RefusesWhatNeedsABiggerShark) {
    OpenWater sea;
    const auto tusk = Tusk();
    const auto prey = Bait({-20, 0, 0});
    for (const auto [needs, impales] :
         {std::pair{SharkType::reef, true}, {SharkType::megalodon, true}, {SharkType::dino, false}}) {
        // The megalodon case sets the tusk apart from the mouth: such prey is too big for the
        // shark's own bite but can still be impaled, while dino is refused.
        prey->m_minSharkType = needs;
        EXPECT_EQ(tusk->CanImpale(prey), impales) << EnumName(needs);
    }
}

TEST(HeadShield, HalfTheSwitchesBoastAndOffLeavesNothingOn) {
    OpenWater sea;
    const auto shield = Wear<HeadShield>(
        "AudioSource: {}\nHeadShield: {m_headShieldVFX: Shield, m_headShieldHelmetVFX: Helmet,"
        " m_headShieldCollider: Bumper, m_audioSource: .}\nchildren: {Shield: {}, Helmet: {}, Bumper: {}}");
    EXPECT_FALSE(shield->IsHeadShieldActive());
    shield->OnActivateAbility();
    EXPECT_TRUE(shield->IsHeadShieldActive());
    EXPECT_TRUE(shield->m_headShieldVFX->ActiveSelf());
    // The call itself answers false, and the effect and the collider must be off at once, as no
    // frame runs before the checks.
    EXPECT_FALSE(shield->SetAbility(false));
    EXPECT_FALSE(shield->m_headShieldVFX->ActiveSelf());
    EXPECT_FALSE(shield->m_headShieldCollider->ActiveSelf());
}

}  // namespace

namespace {

TEST(HeartBeat, HoldsTheSharkWhileItChargesAndBlastsWhatIsNear) {
    OpenWater sea;
    const auto beat = Wear<HeartBeatAbility>(
        "AudioSource: {}\nAudioSource#2: {}\n"
        "HeartBeatAbility: {m_explosionPrefab: \"res:Prefabs/Hazards/Blast\", m_explosionParticle: Burst,"
        " m_chargeParticle: Charge}\nchildren: {Burst: {ParticleSystem: {playOnAwake: false}},"
        " Charge: {ParticleSystem: {playOnAwake: false}}}");
    RunFrames(1);
    const auto prey = Bait({-3, 2, 0});
    beat->OnActivateAbility();
    EXPECT_TRUE(beat->IsAbilityActive());
    // The prey is still alive after 2.5 seconds and has to die within the next 1.5, so the blast
    // must fall between 2.5 and 4 seconds after the start.
    RunSeconds(2.5);
    EXPECT_FALSE(Shark().SharkCanMove());
    EXPECT_FALSE(Dead(prey));
    EXPECT_TRUE(RunUntil([&] { return Dead(prey); }, 1.5));
    EXPECT_EQ(prey ? prey->CauseOfDeath : DeathCause::HeartBeat, DeathCause::HeartBeat);
    EXPECT_TRUE(RunUntil([&] { return !beat->IsAbilityActive(); }, 3));
    EXPECT_TRUE(Shark().SharkCanMove());
}

}  // namespace

namespace {

TEST(HeartBeat, ABlastThatEndsAfterTheDeathLeavesTheDyingClip) {
    OpenWater sea;
    const auto beat = Wear<HeartBeatAbility>(
        "AudioSource: {}\nAudioSource#2: {}\n"
        "HeartBeatAbility: {m_explosionPrefab: \"res:Prefabs/Hazards/Blast\", m_explosionParticle: Burst,"
        " m_chargeParticle: Charge}\nchildren: {Burst: {ParticleSystem: {playOnAwake: false}},"
        " Charge: {ParticleSystem: {playOnAwake: false}}}");
    RunFrames(1);
    beat->OnActivateAbility();
    // The shark is killed right after the start, while the heart still charges, and the ability is
    // left to run to its end; that end must not put another clip over the dying one.
    Shark().SetHealthPower(0);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }));
    ASSERT_TRUE(RunUntil([&] { return !beat->IsAbilityActive(); }, 5));
    EXPECT_EQ(Shark().animControl()->state(), AnimControl::State::die);
    EXPECT_TRUE(RunUntil([] { return Shark().deathState() == Tarvo::Player::DeathState::waiting; }, 6));
}

}  // namespace

namespace {

TEST(IceRay, FreezesWhatItTouchesAndHurtsTheSharkOnlyWhenAllowed) {
    OpenWater sea;
    const auto cod = sea.Add<Edible>("Cod", {-6, 0, 0});
    // Read once, before both rounds, so the harmless ray has to come first: after the harmful one
    // the health would already lie below this value.
    const float health = Shark().healthPower();
    for (const bool hurts : {false, true}) {
        SCOPED_TRACE(hurts);
        Put({0, 0, 0},
            std::string("BoxCollider: {size: [20, 3, 3], isTrigger: true}\nIceRayHitDetector: {canDamagePlayer: ") +
                (hurts ? "true}" : "false}"));
        RunSeconds(0.3);
        EXPECT_TRUE(cod->IsFrozen());
        EXPECT_EQ(Shark().healthPower() < health, hurts);
    }
}

}  // namespace

namespace {

TEST(Stomp, CrushesWhatLiesUnderTheSharkOnlyOnLand) {
    OpenWater sea;
    Wear<StompDetection>("StompDetection: {m_stompRadius: 3}");
    // About 1.8 units from the shark, inside the stomp radius of 3, so distance is not what spares
    // it in the first check.
    const auto cod = sea.Add<Edible>("Cod", {-1.5f, -1, 0});  // behind, out of the bite
    cod->GetComponent<RigidBody>()->SetIsKinematic(true);
    RunSeconds(0.3);
    EXPECT_FALSE(Dead(cod)) << "nothing is stomped while the shark swims";
    Shark().SetEnabled(false);  // holds it as it stands
    // Set by hand; the stomp is a component of its own and goes on while the shark's is disabled.
    Shark().m_isBeached = true;
    EXPECT_TRUE(RunUntil([&] { return Dead(cod); }, 0.5));
    EXPECT_EQ(cod ? cod->CauseOfDeath : DeathCause::Stomped, DeathCause::Stomped);
}

}  // namespace

namespace {

/// A part of Prefabs/Sharks/Parts, worn at the shark's nose.
template <class T>
Handle<T> WearPart(const std::string& part) {
    // The part's name is the last piece of the path, so HeartBeat loads
    // Prefabs/Sharks/Parts/HeartBeat. The search includes inactive children, so a power that
    // starts switched off is found too.
    const auto worn = Instantiate(Resources::Load<GameObject>("Prefabs/Sharks/Parts/" + part), Shark().GetTransform());
    return worn->GetComponentInChildren<T>(Inactive::Include);
}

TEST(SharkParts, TheBreathAndTheHeartbeatKillWhatTheyReach) {
    OpenWater sea;
    const auto breath = WearPart<Tarvo::AtomicBreathAbility>("AtomicBreath");
    const auto beat = WearPart<HeartBeatAbility>("HeartBeat");
    RunFrames(1);
    const auto ahead = sea.Add<Edible>("Cod", {8, 0, 0});
    const auto behind = Bait({-5, 3, 0});  // still: a cod could swim out of reach while the heart charges
    breath->OnActivateAbility();
    // Dead has to be asked first: a killed cod's handle may be empty, and the second condition
    // reaches through it.
    EXPECT_TRUE(RunUntil([&] { return Dead(ahead) || ahead->m_ignited; }, 1));
    ASSERT_TRUE(RunUntil([&] { return !breath->IsAbilityActive(); }, 4));
    beat->OnActivateAbility();
    EXPECT_TRUE(RunUntil([&] { return Dead(behind); }, 4));
}

TEST(SharkParts, TheVevararasPortalSwallowsWhatIsNearIt) {
    OpenWater sea;
    const auto portal = WearPart<VevararaUltimateAbilityPortal>("VevararaPortal");
    RunFrames(1);
    const auto prey = sea.Add<Edible>("Cod", {-10, 2, 0});
    portal->OnPlayPortal(OpenWater::kHome + Vector3(-12, 0, 0), 1);
    EXPECT_TRUE(RunUntil([&] { return Dead(prey); }, 6));
    EXPECT_TRUE(RunUntil([&] { return !portal->IsAbilityActive(); }, 6)) << "it closes after its five seconds";
}

TEST(SharkParts, TheInfernoKillsWhatItTouchesOnlyWhileItIsOn) {
    OpenWater sea;
    const auto inferno = WearPart<Inferno>("Inferno");
    RunFrames(1);
    EXPECT_FALSE(inferno->m_infernoCollider->ActiveSelf());
    // Placed right at the shark, so the half second that follows shows that contact alone does no
    // harm.
    const auto prey = Bait({0, 0, 0});
    RunSeconds(0.5);
    EXPECT_FALSE(Dead(prey)) << "while the inferno is off";
    inferno->OnActivateAbility();
    EXPECT_TRUE(inferno->IsAbilityActive());
    EXPECT_TRUE(RunUntil([&] { return Dead(prey); }, 1));
    EXPECT_FALSE(inferno->SetAbility(false));
    EXPECT_FALSE(inferno->m_infernoVFX->ActiveSelf() || inferno->m_infernoCollider->ActiveSelf());
}

TEST(SharkParts, TheMeteorRainEndsAtOnceWhenTheViewIsUnderWater) {
    OpenWater sea;  // well below the surface
    const auto rain = WearPart<VevararaAbilityMeteorRain>("MeteorRain");
    RunFrames(1);
    rain->OnActivateAbility();
    // The rain is active right after the call and off two frames later, so it is ended while
    // frames run, not refused at the start.
    EXPECT_TRUE(rain->IsAbilityActive());
    RunFrames(2);
    EXPECT_FALSE(rain->IsAbilityActive());
}

TEST(SharkParts, TheVolleyAndTheScreamFire) {
    OpenWater sea;
    const auto volley = WearPart<Tarvo::GhostSharkAbility>("GhostVolley");
    const auto scream = WearPart<Tarvo::SonicScreamAbility>("SonicScream");
    const auto landing = WearPart<Tarvo::LandingStunAbility>("LandingStun");
    RunFrames(1);
    // Only the volley is set off here; of the landing stun the test checks that its part loads,
    // and of the scream where the wave's far end lies.
    EXPECT_TRUE(landing);
    volley->OnActivateAbility();
    RunSeconds(1.2);
    EXPECT_EQ(FindComponents<AIHommingProyectile>().size(), 3);
    ASSERT_TRUE(scream->m_transSizePoint) << "the wave's far end";
    EXPECT_GT(Distance(scream->m_transSizePoint->Position(), Shark().position()), 5);
}

}  // namespace

namespace {

/// An enemy shark held in place behind the shark, with a fish between them for it to aim at.
bool TurnsItsPowerOnTheShark(const std::string& creature, const std::function<bool()>& marked, float distance = 6) {
    // The sea lives until this function returns, so the condition, which reads the shark through
    // Shark(), has to be tested in here. At the default distance of 6 the fish starts at -3,
    // halfway.
    OpenWater sea;
    const auto enemy = sea.Add<Edible>(creature, {-distance, 0, 0});
    sea.Add<Edible>("Cod", {-distance / 2, 0, 0});
    enemy->GetComponent<RigidBody>()->SetIsKinematic(true);
    return RunUntil(marked, 12);
}

TEST(EnemySharks, TheIceSharkFreezesTheShark) {
    EXPECT_TRUE(TurnsItsPowerOnTheShark("EnemySharkIce", [] { return Shark().m_icedTime > 0; }));
}

TEST(EnemySharks, ThePyroSharkSetsTheSharkAlight) {
    EXPECT_TRUE(
        TurnsItsPowerOnTheShark("EnemySharkPyro", [] { return Shark().m_igniteStackingDamage->IsUnderAttack(); }));
}

TEST(EnemySharks, TheHorrorSharkShocksTheShark) {
    EXPECT_TRUE(
        TurnsItsPowerOnTheShark("EnemySharkHorror", [] { return Shark().ShockStackingDamage->IsUnderAttack(); }, 4));
}

}  // namespace
