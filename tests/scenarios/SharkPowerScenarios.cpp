/*
 * Sets off sharks' powers in an otherwise empty sea by key presses, eating or swimming, and checks
 * the mark each leaves. A table holds one row for each power, and a fixture runs every row through
 * three tests: the power acts, a death during it still leads to the save-me offer and the results,
 * and a pause freezes it without leaving effects behind. Setting a power off prepares the shark,
 * fills its boost gauge, places the prey and polls the row's mark, leaving held keys down until
 * the test lets go. Since the rows hold plain function pointers, what they share, such as the boat
 * or the recorded cause of death, lives in variables of the file. Further tests cover a dead
 * kraken, the wereshark's two forms and a newcomer who buys the tiger.
 */
#include <algorithm>
#include <set>
#include <string>

#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/AIHommingProyectile.h"
#include "creatures/hazards/Projectile.h"
#include "engine/animation/Animation.h"
#include "engine/core/DateTime.h"
#include "engine/input/InjectInput.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "run/abilities/AbilityControl.h"
#include "run/abilities/CrossWallsAbility.h"
#include "run/abilities/FreezeAbility.h"
#include "run/areas/Meteor.h"
#include "sharks/abilities/FearRoar.h"
#include "sharks/abilities/GreenAura.h"
#include "sharks/abilities/HeadShield.h"
#include "sharks/abilities/HeartBeatAbility.h"
#include "sharks/abilities/HorsesCascade.h"
#include "sharks/abilities/Impaler.h"
#include "sharks/abilities/MindControl.h"
#include "sharks/abilities/PortalController.h"
#include "sharks/abilities/RoboSharkMineLauncher.h"
#include "sharks/abilities/ToxicCloudExplosion.h"
#include "sharks/abilities/VevararaEvolvedPortalAbility.h"
#include "sharks/abilities/VevararaWrath.h"
#include "sharks/abilities/VoidMouthAbility.h"
#include "sharks/equipment/JetPack.h"
#include "sharks/equipment/VortexAbysshark.h"
#include "sharks/kraken/PlayerKraken.h"
#include "sharks/players/PlayerAlien.h"
#include "sharks/players/PlayerHammerheadEvolved.h"
#include "sharks/players/PlayerLuminite.h"
#include "sharks/players/PlayerMosasaurEvolved.h"
#include "sharks/roster/WeresharkController.h"
#include "support/EmptySea.h"
#include "support/Newcomer.h"
#include "support/UiInput.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kMoreThanAnyMeterNeeds = 1000;

/// How a power is set off: by holding the boost, still or while swimming ahead, by Space on a full meter, by eating up
/// to a gold rush, by eating an enemy shark, or by swimming up to what the power acts on.
enum class Trigger { boost, swimmingBoost, ability, goldRush, eat, swim };

/// One shark's power, and what shows that it acted: the mark it leaves on a victim or on the shark.
struct Power {
    // Also the ending of the test's name and the name of its screenshot, so it has to be unique
    // and made of letters and digits.
    const char* name;
    SharkType shark;
    Trigger trigger;
    // Polled with the current prey until it holds. The prey may have been eaten and removed by
    // then, so a mark that reads it has to check the handle first.
    bool (*mark)(const Handle<Edible>& prey);
    // A function and not a fixed point, because the place depends on where the shark is at the
    // moment the prey is set down.
    Vector3 (*preyAt)();                       // where the prey waits for the power
    Vector3 (*rushPreyAt)() = nullptr;         // where a fish waits once the gold rush is on; above the shark if none
    void (*setup)() = nullptr;                 // what else the power needs about the shark
    // Waited for after the keys are let go, for up to 8 seconds, and only by the test that checks
    // the mark itself.
    bool (*end)() = nullptr;                   // what the power comes to once it has played, when its mark is not that
    const char* enemyEaten = "enemySharkIce";  // for a power taken by eating an enemy shark
};

// Measured along kRight whichever way the shark faces, so it is ahead only of a shark that faces
// right.
Vector3 AheadOfMouth(float distance) { return GameLogic::player()->mouthPoint()->Position() + kRight * distance; }
// Follows the found part without a check, so the name has to be that of a descendant the chosen
// shark has.
Vector3 At(std::string_view part) { return GameLogic::player()->GetTransform()->FindDescendant(part)->Position(); }

template <class T>
Handle<T> SharkAs() {
    // The rows use the result unchecked, so a row may ask only for the class of its own shark.
    return GameLogic::player().As<T>();
}

/// What killed the prey, kept when a kill that bursts it removes it at once.
DeathCause powerVictimDiedOf = DeathCause::None;

// Clears the recorded cause first, so an earlier victim's death can't pass for this one's. The
// handler captures nothing and writes to the file's variable, which outlives the prey.
void Watch(const Handle<Edible>& prey) {
    powerVictimDiedOf = DeathCause::None;
    prey->OnEdibleKilled +=
        [](Handle<GameObject> victim) { powerVictimDiedOf = victim->GetComponent<Edible>()->CauseOfDeath; };
}

// Accepts either a prey that is still there and dying, or the cause recorded at its death. A fish
// that lightning bursts at once leaves an empty handle, and then the record alone answers.
bool DiedOf(const Handle<Edible>& prey, DeathCause cause) {
    return (prey && prey->isDying() && prey->CauseOfDeath == cause) || powerVictimDiedOf == cause;
}

bool Burning(const Handle<Edible>& prey) { return prey && prey->m_ignited; }
// Takes a prey it doesn't use, so that it fits the table's mark.
bool AbilityPlays(const Handle<Edible>&) { return GameLogic::player()->Ability()->IsAbilityActive(); }
Vector3 NearShark(Vector3 offset) { return GameLogic::player()->position() + offset; }

/// A fishing boat on the surface just ahead of the shark, which swims near the surface.
Handle<GameObject> boatAhead;

void BoatAhead() {
    // Moves the shark first, to a depth of 4, with the boat then 11 along and 4 above. Places
    // measured from the shark have to be worked out after this.
    RunningGame::PutSharkAt({0, -4, 0});
    boatAhead = Tree("extends: Prefabs/Creatures/PF_FishingBoat").root;
    boatAhead->GetTransform()->SetPosition({11, 0, 0});
}

template <class T>
Handle<T> SharkPart() {
    // Includes inactive objects, since a part may be switched off until its power plays and would
    // otherwise not be found.
    return GameLogic::player()->GetComponentInChildren<T>(Inactive::Include);
}

bool InWrath() { return SharkPart<VevararaWrath>()->m_effectActive; }

/// A cod a few metres ahead, which the scream can stun as it stuns any creature of the sea.
Handle<Edible> screamed;
// The cod stands apart from the row's prey, which waits 20 ahead; the scream's mark reads this one
// and leaves the other aside.
void CodAhead() {
    screamed = Tree("extends: Prefabs/Creatures/PF_Cod").root->GetComponent<Edible>();
    screamed->GetTransform()->SetPosition(AheadOfMouth(5));
}
bool Stunned(const Handle<Edible>&) { return screamed && screamed->m_medusaStunned; }

/// A wall across the shark's way, a few metres ahead.
void WallAhead() {
    // Thirty high, so the shark meets the wall instead of passing over or under it, and nearer
    // than the row's prey at 20.
    Tree("BoxCollider: {size: [1, 30, 4]}").root->GetTransform()->SetPosition(NearShark(kRight * 5.0f));
}

// The fields are given in order, with nullptr for a skipped one. In the rows that put the prey 20
// ahead of the mouth, the mark doesn't read the prey, which is there only because each row has
// one. The shorter distances put it within the power's reach.
const Power kPowers[] = {
    {"HorrorShocks", SharkType::horror, Trigger::boost,
     [](const Handle<Edible>& prey) { return prey && prey->IsLaserStunned(); },
     [] { return GameLogic::player()->position() - kRight * 1.5f; }},
    {"IceFreezes", SharkType::ice, Trigger::boost, [](const Handle<Edible>& prey) { return prey && prey->IsFrozen(); },
     [] { return AheadOfMouth(3.5f); }},
    {"KrakenDrills", SharkType::kraken, Trigger::boost,
     [](const Handle<Edible>& prey) {
         // Needs the drill to be running and the death to be the drill's, so a fish that was
         // merely bitten doesn't count.
         return SharkAs<PlayerKraken>()->IsDrilling && DiedOf(prey, DeathCause::Drilled);
     },
     [] { return At("DrillTrigger"); }},
    {"KrakenWhips", SharkType::kraken, Trigger::ability,
     [](const Handle<Edible>& prey) {
         // A prey that is already gone counts as whipped, since the power and the whip clip have
         // to be on at the same moment.
         return SharkAs<PlayerKraken>()->IsWhipOfChaosEnabled() &&
                GameLogic::player()->animControl()->state() == AnimControl::State::whip && (!prey || prey->isDying());
     },
     [] { return GameLogic::player()->position() - kRight * 2.0f; }},
    {"KrakenCrushesABoatFromBelow", SharkType::kraken, Trigger::swim,
     [](const Handle<Edible>&) { return GameLogic::player()->animControl()->state() == AnimControl::State::boatCrush; },
     [] { return NearShark({-20, 0, 0}); }, nullptr, BoatAhead,
     [] { return !boatAhead || boatAhead->GetComponent<Edible>()->CauseOfDeath == DeathCause::BlownUp; }},
    {"XenoTakesTheIceOfAnEatenShark", SharkType::xeno, Trigger::eat,
     [](const Handle<Edible>&) {
         // Xeno's ability comes from the shark it ate. This row keeps the default enemy, the ice
         // one, and so expects freeze.
         return GameLogic::player()->m_specialAbility == Tarvo::Player::SpecialAbility::freeze;
     },
     [] { return AheadOfMouth(1); }},
    {"SeaHorseStampedes", SharkType::hyppocampus, Trigger::boost,
     [](const Handle<Edible>&) { return GameLogic::player()->GetComponent<HorsesCascade>()->m_isShooting; },
     [] { return AheadOfMouth(20); }},
    {"MosasaurTurnsFishToGold", SharkType::mosasaur, Trigger::goldRush,
     [](const Handle<Edible>&) {
         // A fish in either list will do: the sum is above zero as soon as the aura has taken
         // notice of one.
         const auto aura = GameLogic::player()->GetComponentInChildren<GreenAura>();
         return aura->m_convertEnabled && aura->m_convertedFishes.size() + aura->m_checkedFish.size() > 0;
     },
     [] { return AheadOfMouth(1); }},
    {"PyroBreathesFire", SharkType::pyro, Trigger::boost, Burning, [] { return AheadOfMouth(2.5f); }},
    {"MobyBlowsItsJet", SharkType::moby, Trigger::boost,
     [](const Handle<Edible>& prey) { return prey && prey->IsHitStunned(); }, [] { return NearShark({6, 0.6f, 0}); }},
    {"NarwhalFiresItsTusk", SharkType::narwhal, Trigger::boost,
     [](const Handle<Edible>& prey) { return prey && prey->GetComponentInParent<Impaler>(); },
     [] { return AheadOfMouth(6); }},
    {"GhostGlidesThroughAWall", SharkType::ghost, Trigger::swimmingBoost,
     [](const Handle<Edible>&) {
         return GameLogic::player()->GetComponentInChildren<Tarvo::CrossWallsAbility>()->IsCrossing;
     },
     [] { return AheadOfMouth(20); }, nullptr, WallAhead},
    {"GhostSendsOutItsVolley", SharkType::ghost, Trigger::ability,
     [](const Handle<Edible>&) { return !FindComponents<AIHommingProyectile>().empty(); },
     [] { return AheadOfMouth(12); }},
    {"VikingRainsLightning", SharkType::viking, Trigger::ability,
     [](const Handle<Edible>& prey) { return DiedOf(prey, DeathCause::Lightning); },
     [] { return NearShark({-9, 5, 0}); }},
    {"SharkjiraBreathesItsBeam", SharkType::sharkjira, Trigger::ability,
     [](const Handle<Edible>& prey) { return Burning(prey) || DiedOf(prey, DeathCause::AtomicBreath); },
     [] { return AheadOfMouth(8); }},
    {"LuminiteDashesWithItsBlade", SharkType::luminite, Trigger::swimmingBoost,
     [](const Handle<Edible>&) { return SharkAs<PlayerLuminite>()->IsHornBladeActive(); },
     [] { return AheadOfMouth(20); }},
    {"LuminiteBlastsItsHeartbeat", SharkType::luminite, Trigger::ability,
     [](const Handle<Edible>& prey) { return DiedOf(prey, DeathCause::HeartBeat); },
     [] { return NearShark({-6, 3, 0}); }},
    {"DevadaOpensAPortal", SharkType::devada, Trigger::ability,
     [](const Handle<Edible>&) { return PortalController::Instance()->PortalIsInUse(); },
     [] { return AheadOfMouth(20); }},
    {"CookieCutterWhirls", SharkType::cookieCutter, Trigger::boost, AbilityPlays, [] { return AheadOfMouth(20); }},
    {"EvolvedTigerRoars", SharkType::tigerEvolved, Trigger::boost, AbilityPlays, [] { return AheadOfMouth(20); }},
    {"EvolvedMosasaurWearsSteelScales", SharkType::mosasaurEvolved, Trigger::boost,
     [](const Handle<Edible>&) { return SharkAs<PlayerMosasaurEvolved>()->IsSteelScaleActive(); },
     [] { return AheadOfMouth(20); }},
    {"EvolvedHammerheadRaisesItsShield", SharkType::hammerheadEvolved, Trigger::goldRush,
     [](const Handle<Edible>&) { return SharkAs<PlayerHammerheadEvolved>()->IsHeadShieldActive(); },
     [] { return AheadOfMouth(1); }},
    {"EvolvedXenoBreathesPoison", SharkType::xenoEvolved, Trigger::goldRush,
     [](const Handle<Edible>& prey) { return prey && prey->m_isPoisoned; }, [] { return AheadOfMouth(1); },
     [] { return AheadOfMouth(4.5f); }},
    {"EvolvedSharkjiraRainsMeteors", SharkType::sharkjiraEvolved, Trigger::goldRush,
     [](const Handle<Edible>&) { return !FindComponents<Tarvo::Meteor>().empty(); }, [] { return AheadOfMouth(1); }},
    {"EvolvedSharkjiraBurnsInItsInferno", SharkType::sharkjiraEvolved, Trigger::goldRush,
     [](const Handle<Edible>& prey) {
         // Asks for the inferno to be playing as well as for the cause, and the fish waits at the
         // Inferno part itself.
         return SharkPart<Inferno>()->IsAbilityActive() && DiedOf(prey, DeathCause::AtomicBreath);
     },
     [] { return AheadOfMouth(1); }, [] { return At("Inferno"); }},
    {"VevararaSwallowsWhatSwimsRoundItsPortal", SharkType::vevarara, Trigger::ability,
     [](const Handle<Edible>& prey) { return InWrath() && DiedOf(prey, DeathCause::VevararaPortal); },
     [] { return NearShark({0, 4, 0}); }},
    {"VevararaBreathesInWrathInItsGoldRush", SharkType::vevarara, Trigger::goldRush,
     [](const Handle<Edible>& prey) { return InWrath() && DiedOf(prey, DeathCause::AtomicBreath); },
     [] { return AheadOfMouth(1); }, [] { return AheadOfMouth(6); }},
    {"EvolvedVevararaJumpsThroughPortals", SharkType::vevararaEvolved, Trigger::ability,
     [](const Handle<Edible>&) {
         // It has dived into the portal ahead of it: its body no longer meets anything.
         return SharkPart<VevararaEvolvedPortalAbility>()->IsAbilityActive() &&
                !GameLogic::player()->CachedCollider()->Enabled();
     },
     [] { return AheadOfMouth(20); }},
    {"EvolvedVevararaBreathesInItsGoldRush", SharkType::vevararaEvolved, Trigger::goldRush,
     [](const Handle<Edible>& prey) {
         // Burning or blown up both count, as the breath may kill the fish before a poll sees it
         // alight.
         return GameLogic::player()->m_goldRushAbility->IsAbilityActive() &&
                (Burning(prey) || DiedOf(prey, DeathCause::BlownUp));
     },
     [] { return AheadOfMouth(1); }, [] { return AheadOfMouth(6); }},
    {"MosasaurScreamsAndStunsWhatIsAhead", SharkType::mosasaur, Trigger::ability, Stunned,
     [] { return AheadOfMouth(20); }, nullptr, CodAhead},
    {"EvolvedMosasaurScreamsAndStunsWhatIsAhead", SharkType::mosasaurEvolved, Trigger::ability, Stunned,
     [] { return AheadOfMouth(20); }, nullptr, CodAhead},
    {"LuminiteSweepsItsRaysInItsGoldRush", SharkType::luminite, Trigger::goldRush,
     [](const Handle<Edible>& prey) {
         return SharkPart<RaysOfExtintion>()->IsActive && DiedOf(prey, DeathCause::RaysOfExtintion);
     },
     [] { return AheadOfMouth(1); }, [] { return AheadOfMouth(5); }},
    {"XenoTakesTheFireAndTheJetsOfAnEatenShark", SharkType::xeno, Trigger::eat,
     [](const Handle<Edible>&) {
         // Eating the pyro shark has to bring two things, the flamethrower and the jets, and one
         // without the other is not enough.
         return GameLogic::player()->m_specialAbility == Tarvo::Player::SpecialAbility::flamethrowerMouth &&
                SharkPart<JetPack>()->Enabled();
     },
     [] { return AheadOfMouth(1); }, nullptr, nullptr, nullptr, "enemySharkPyro"},
    {"AbyssharkOpensItsVoidMouth", SharkType::abysshark, Trigger::ability,
     [](const Handle<Edible>&) {
         // An active ability is not enough: the mark waits until the vortex in the mouth has begun
         // to pull.
         const auto mouth = GameLogic::player()->m_ultimateAbility.As<VoidMouthAbility>();
         return mouth->IsAbilityActive() && mouth->Vortex()->suctionEnabled();
     },
     [] { return AheadOfMouth(20); }},
    {"AbyssharkHoldsWhatIsInItsRadarInItsGoldRush", SharkType::abysshark, Trigger::goldRush,
     [](const Handle<Edible>& prey) {
         return GameLogic::player()->m_goldRushAbility->IsAbilityActive() && prey && prey->IsHitStunned();
     },
     [] { return AheadOfMouth(1); }, [] { return NearShark({-4, 4, 0}); }},
    {"TigerRoarsAsItBoosts", SharkType::tiger, Trigger::boost,
     [](const Handle<Edible>&) { return GameLogic::player()->GetComponent<FearRoar>()->isEnabled(); },
     [] { return AheadOfMouth(20); }},
    {"EvolvedXenoPuffsUpAndBreathesAPoisonCloud", SharkType::xenoEvolved, Trigger::ability,
     [](const Handle<Edible>&) { return !FindComponents<ToxicCloudExplosion>().empty(); },
     [] { return AheadOfMouth(20); }},
    {"RoboFiresAMineThatItHasSwallowed", SharkType::robo, Trigger::boost,
     [](const Handle<Edible>&) { return !FindComponents<Projectile>().empty(); }, [] { return AheadOfMouth(20); },
     nullptr, [] { SharkPart<RoboSharkMineLauncher>()->IncrementRoboMinesProjectilesStored(); }},
    {"AlienSnatchesWithItsSecondMouth", SharkType::alien, Trigger::swim,
     [](const Handle<Edible>&) {
         // The bite shows only while its clip plays and the mouth's collider is on, so both have
         // to hold in the same poll.
         const auto alien = SharkAs<PlayerAlien>();
         return alien->m_alienMouthAnim->IsPlaying(PlayerAlien::m_alienMouthAnimNameAttack) &&
                alien->m_alienMouthCollider->Enabled();
     },
     [] { return AheadOfMouth(2); }},
};

class PowerByInput : public EmptySea, public testing::WithParamInterface<Power> {
protected:
    // The shark is chosen here, as part of the preparation, and SetUp then checks that the run has
    // really started with it.
    void Prepare() override {
        EmptySea::Prepare();
        game.ChooseShark(GetParam().shark);
    }

    void SetUp() override {
        EmptySea::SetUp();
        // An ASSERT that fails inside a helper leaves only the helper; this wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(SettleShark());
        ASSERT_EQ(Shark().SharkType, GetParam().shark);
    }

    static UIHudManager& Meter() { return *UIHudManager::Instance(); }

    /// A still fish where the power will reach it, or one worth a gold rush.
    static Handle<Edible> PreyAhead(const std::string& fields = "") {
        // The fields become part of the fish as it is made; after that it is moved into place and
        // watched, which also clears the last recorded cause.
        const Handle<Edible> prey = Prey(fields);
        prey->GetTransform()->SetPosition(GetParam().preyAt());
        Watch(prey);
        return prey;
    }

    static void Hold(Key key, bool down) { down ? InjectInput::KeyDown(key) : InjectInput::KeyUp(key); }

    void SetOff();
    static void LetGo();

    /// Whatever of the shark's powers still plays, the portal's trip among them.
    static bool PowerPlays() {
        // A slot may be empty, as not every shark has both abilities; an empty one counts as not
        // playing.
        const auto playing = [](const Handle<Tarvo::AbilityControl>& slot) { return slot && slot->IsAbilityActive(); };
        const auto portal = PortalController::Instance();
        // The gold rush and the portal's trip are asked for separately, and the portal controller
        // may itself be missing.
        return playing(Shark().Ability()) || playing(Shark().m_ultimateAbility) || Shark().IsGoldRush ||
               Shark().IsUltimateAbilityPlaying() || (portal && portal->PortalIsInUse());
    }

    /// The effects about the shark that are giving off particles.
    static std::set<std::string> EmittingEffects() {
        // Collects names and not objects, so an effect that is made anew under its old name still
        // matches. Two effects of one name count once.
        std::set<std::string> emitting;
        for (const auto& effect : Shark().GetComponentsInChildren<ParticleSystem>()) {
            // A system that plays with its emission off gives off nothing new, so it is not
            // counted as hanging.
            if (effect->IsPlaying() && effect->emissionEnabled) emitting.insert(effect->GetGameObject()->Name());
        }
        return emitting;
    }

    // The victim the mark reads now. Setting off by eating or by a gold rush replaces it on the
    // way.
    Handle<Edible> m_prey;
};

/// Sets the power off by its input and waits for its mark; the keys stay down.
void PowerByInput::SetOff() {
    const Power& power = GetParam();
    // Comes before the prey is placed, since a setup may move the shark and the prey's place is
    // measured from it.
    if (power.setup) power.setup();
    // A full gauge, so that the boost doesn't run out before the power shows its mark.
    Shark().SetBoostPower(Shark().boostPowerMax());
    RunFrames(2);  // what the gauge grows, such as the narwhal's tusk, has grown
    m_prey = PreyAhead();
    switch (power.trigger) {
        case Trigger::boost: Hold(Key::LeftShift, true); break;
        case Trigger::swimmingBoost:
            Hold(Key::D, true);
            // Half a second gets the shark moving before the boost begins; the gauge is then
            // filled again, so the boost starts from full either way.
            RunSeconds(0.5);
            Shark().SetBoostPower(Shark().boostPowerMax());
            Hold(Key::LeftShift, true);
            break;
        case Trigger::ability: {
            ASSERT_TRUE(Meter().HasAbility());
            Meter().SetAbilityAmount(kMoreThanAnyMeterNeeds);
            EXPECT_TRUE(Meter().IsAbilityAvailable()) << "full, and glowing";
            // Held across two frames so that the game sees the key go down, then released: this
            // power needs a tap and not a hold.
            Hold(Key::Space, true);
            RunFrames(2);
            Hold(Key::Space, false);
            EXPECT_EQ(Meter().AbilityAmount(), 0) << "empty while the power plays";
            break;
        }
        case Trigger::swim: Hold(Key::D, true); break;
        case Trigger::eat:
            // Takes away the ordinary fish, so that the enemy shark stands alone in front of the
            // mouth. The text given to Prey becomes, for instance, "TypeAttributes: {m_ID:
            // enemySharkPyro}".
            Destroy(m_prey->GetGameObject());
            m_prey = Prey("", std::string("TypeAttributes: {m_ID: ") + power.enemyEaten + "}");
            m_prey->GetTransform()->SetPosition(power.preyAt());
            Hold(Key::D, true);
            break;
        case Trigger::goldRush:
            Destroy(m_prey->GetGameObject());
            // One fish worth four times the barrier sets off the rush by itself: with a barrier of
            // 500 it brings 2000 points.
            m_prey = PreyAhead("m_pointsForKilling: " + std::to_string(Shark().m_goldRushPointsBarrier * 4));
            Hold(Key::D, true);
            ASSERT_TRUE(RunUntil([] { return Shark().IsGoldRush; }, 4)) << "eaten up to a gold rush";
            // The shark stops being driven before the second fish is placed, since that place is
            // measured from where it is now.
            Hold(Key::D, false);
            // Marked as a fish by species, for powers that act on fish alone. It replaces the one
            // that was eaten to start the rush.
            m_prey = Prey("", "TypeAttributes: {m_species: [fish]}");
            m_prey->GetTransform()->SetPosition(power.rushPreyAt ? power.rushPreyAt()
                                                                 : Shark().position() + kUp * 1.5f);
            // Watched anew, which wipes the cause left by the fish that started the rush. Without
            // that, its death could pass for the power's work.
            Watch(m_prey);
            break;
    }
    // Captures by reference, so the poll reads the prey as it now is. A failure here leaves only
    // this method, which is why callers that go on to further steps wrap the call.
    ASSERT_TRUE(RunUntil([&] { return power.mark(m_prey); }, 4)) << "its mark";
}

void PowerByInput::LetGo() {
    // Releases all three keys whatever the trigger was, so no test has to know which of them its
    // row held.
    for (const Key key : {Key::LeftShift, Key::D, Key::Space}) Hold(key, false);
}

TEST_P(PowerByInput, ActsByRealInputAndLeavesItsMark) {
    SetOff();
    // Taken before the keys are let go, while a power that lasts only as long as its key is still
    // on.
    game.Screenshot(GetParam().name);
    LetGo();
    if (GetParam().end) EXPECT_TRUE(RunUntil(GetParam().end, 8));
}

TEST_P(PowerByInput, ADeathDuringItBringsTheSaveMeOfferAndThenTheResults) {
    ASSERT_NO_FATAL_FAILURE(SetOff());
    Shark().SetHealthPower(0);
    // The shark cannot die while it is held in a portal's trip or a crush, so its death waits for their end.
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }, 8));
    LetGo();
    // The reachable button shows that the offer is up and can be answered. The test leaves it
    // alone, and the results screen has to follow by itself.
    EXPECT_TRUE(RunUntil([] { return UiInput::CanReach("GemsButton"); }, 8)) << "the save-me offer";
    game.WaitFor(Game::State::ResultsScreen);
}

TEST_P(PowerByInput, APauseHoldsItWhereItIsAndNoEffectHangsOnceItEnds) {
    // Taken before the power starts, so effects the shark gives off anyway aren't blamed on it.
    const std::set<std::string> emittingBefore = EmittingEffects();
    ASSERT_NO_FATAL_FAILURE(SetOff());
    // Tells powers that run on their own time from those that last only while a key is held. Only
    // the first kind is required to be still on after the pause.
    const bool timedPowerPlays = Shark().IsUltimateAbilityPlaying() || Shark().IsGoldRush;

    UiInput::Press(Key::Escape);
    RunSeconds(0.5);  // the pause opens
    ASSERT_TRUE(App::paused());
    const Vector3 at = Shark().position();
    const float rushTimer = Shark().m_goldRushTimer;
    RunSeconds(2);
    // Exact equality is meant: in two seconds of pause neither the place nor the rush's timer may
    // change at all.
    EXPECT_EQ(Shark().position(), at);
    EXPECT_EQ(Shark().m_goldRushTimer, rushTimer);
    UiInput::Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return !App::paused(); }, 1));
    if (timedPowerPlays) EXPECT_TRUE(Shark().IsUltimateAbilityPlaying() || Shark().IsGoldRush) << "it goes on";

    // The keys stay down through the whole pause, and a held power can end only from here on.
    LetGo();
    EXPECT_TRUE(RunUntil([] { return !PowerPlays(); }, 20)) << "it ends";
    RunSeconds(2);
    const std::set<std::string> emittingAfter = EmittingEffects();
    // Every effect still emitting has to be among those from before. {Bubbles} before and
    // {Bubbles, Fire} after fails, while fewer effects than before passes. std::ranges::includes
    // needs sorted ranges, which std::set gives.
    EXPECT_TRUE(std::ranges::includes(emittingBefore, emittingAfter))
        << "no effect hangs: " << testing::PrintToString(emittingAfter);
}

INSTANTIATE_TEST_SUITE_P(EachShark, PowerByInput, testing::ValuesIn(kPowers),
                         [](const testing::TestParamInfo<Power>& info) { return info.param.name; });

}  // namespace

namespace {

class DeadKraken : public EmptySea {
protected:
    void Prepare() override {
        EmptySea::Prepare();
        game.ChooseShark(SharkType::kraken);
    }
};

// A dying kraken that drifts under a boat grabbed it, and the crush clip took the place of the one whose end brings
// the save-me offer.
TEST_F(DeadKraken, CrushesNoBoatThatItDriftsUnderAndGetsTheSaveMeOffer) {
    // Waits until the shark has landed and can move, so the start of the run can't interfere with
    // the place it is put in next.
    ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky; }));
    BoatAhead();
    Shark().SetHealthPower(0);
    // The death has to be in force before the shark is moved under the boat, or a living kraken
    // would rightly crush it.
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }, 1));
    // With the boat at (11, 0, 0), this puts the kraken at (5, -3, 0), below and just short of it.
    PutSharkAt(boatAhead->GetTransform()->Position() + Vector3(-6, -3, 0));  // the boat is in its reach
    RunSeconds(1);
    // The dying clip has to be still in charge after a second within reach; a crush would show as
    // boatCrush instead.
    EXPECT_EQ(Shark().animControl()->state(), AnimControl::State::die);
    EXPECT_TRUE(RunUntil([] { return UiInput::CanReach("GemsButton"); }, 8)) << "the save-me offer";
    EXPECT_TRUE(boatAhead && !boatAhead->GetComponent<Edible>()->isDying());
}

}  // namespace

namespace {

/// A run of the wereshark that starts at a local hour, and whether that is at night.
struct StartHour {
    const char* name;
    int hour;
    bool night;
};

class WeresharkRun : public EmptySea, public testing::WithParamInterface<StartHour> {
protected:
    void Prepare() override {
        EmptySea::Prepare();
        // Shifts local time by the wanted hour less the current UTC hour. At 15:20 UTC, a start at
        // 22 gives an offset of +7 and a local time of 22:20; at 23:20 UTC, a start at 12 gives
        // -11 and 12:20. The minutes stay as they are, so the hour is right whenever the test
        // runs.
        TimeZone::SetFixed(TimeSpan(GetParam().hour, 0, 0) - TimeSpan(DateTime::UtcNow().Hour(), 0, 0));
        game.ChooseShark(SharkType::wereshark);
    }
};

TEST_P(WeresharkRun, StartsAsTheWolfAtNightAndAsTheSharkByDay) {
    ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky; }));
    const auto forms = Shark().GetComponent<WeresharkController>();
    ASSERT_TRUE(forms);
    const bool night = GetParam().night;
    // The controller's answer and the two bodies are checked apart, since exactly one body may be
    // shown and it has to be the one the controller names.
    EXPECT_EQ(forms->IsWolf(), night);
    EXPECT_EQ(forms->m_wereshark_wolf->ActiveSelf(), night);
    EXPECT_EQ(forms->m_wereshark_shark->ActiveSelf(), !night);
    // The wereshark plays with another shark's stats in each form, the megalodon's as the wolf and
    // the great white's by day.
    EXPECT_EQ(App::sharkStats()->currentGameplaySharkType, night ? SharkType::megalodon : SharkType::greatWhite)
        << "the form's numbers";
    game.Screenshot(std::string("wereshark-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Wereshark, WeresharkRun,
                         testing::Values(StartHour{"AtTenInTheEvening", 22, true}, StartHour{"AtNoon", 12, false}),
                         [](const testing::TestParamInfo<StartHour>& info) { return info.param.name; });

}  // namespace

namespace {

// From the first card three swipes reach the tiger; the two to spare keep the loop finite without
// making it tight.
constexpr int kMostSwipesToTheTiger = 5;  // the tiger is the fourth on the carousel

/// The main menu's carousel, swiped on by its arrow until it shows the tiger.
void SwipeToTheTiger(const Newcomer& newcomer, Game& game) {
    // Looks before it swipes, so a carousel that already shows the tiger isn't moved.
    for (int swipes = 0; UIMenu_Main::Current()->CurrentShark != SharkType::tiger; ++swipes) {
        // Thrown and not asserted, because an ASSERT would leave only this helper and let the test
        // go on with the wrong shark.
        if (swipes == kMostSwipesToTheTiger) throw StateError("The carousel never shows the tiger");
        newcomer.hands.Press("BtnNextShark");
        RunSeconds(1);
    }
    // The current shark may change before its card has come to rest, so this waits until the buy
    // button can really be pressed.
    game.WaitUntil("the tiger's buttons", [] { return UiInput::CanReach("BtnBuyGems"); });
}

}  // namespace

// The first shark with a power of its own that a new player can have: the tiger, for the gems of a first purchase. Its
// boost, held on the shift key, roars at the fish about it.
TEST(PowerReached, ANewcomerBuysTheTigerWithPaidGemsAndItsBoostRoars) {
    Game game;
    const Newcomer newcomer(game);
    newcomer.ReachTheMainMenu();
    newcomer.BuyGems("com.tarvo.Gulpy.gems30");

    SwipeToTheTiger(newcomer, game);
    newcomer.hands.Press("BtnBuyGems");
    newcomer.hands.Press("BtnGems");
    newcomer.Dismiss();
    // Checked before the run starts, so a failed purchase is reported as such and not as a missing
    // roar.
    ASSERT_TRUE(SharkStats::OfRoot()->IsSharkOwned(SharkType::tiger));

    newcomer.Play();
    ASSERT_EQ(GameLogic::player()->SharkType, SharkType::tiger);
    const auto roar = GameLogic::player()->GetComponent<FearRoar>();
    ASSERT_TRUE(roar);
    // The silence before the key makes the roar after it the boost's doing.
    EXPECT_FALSE(roar->isEnabled());
    InjectInput::KeyDown(Key::LeftShift);
    EXPECT_TRUE(RunUntil([&roar] { return roar->isEnabled(); }, 2)) << "the boost roars";
    // Lets the roar develop for the screenshot, with the key still held.
    RunSeconds(0.5);
    game.Screenshot("power");
    InjectInput::KeyUp(Key::LeftShift);
    // Releasing the key has to end the roar, though not at once, so it gets up to 8 seconds.
    EXPECT_TRUE(RunUntil([&roar] { return !roar->isEnabled(); }, 8)) << "and falls silent";
}
