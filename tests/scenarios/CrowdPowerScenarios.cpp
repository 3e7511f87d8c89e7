/*
 * Drives one shark per fixture with injected keys and direct field writes, then reads the outcome
 * from live game objects. A fixture passes its shark type to Played, whose Prepare chooses it and
 * whose SetUp settles the shark and confirms the choice before a test body begins. Tests place
 * creatures relative to the shark, trigger a power and step the game with RunFrames, RunSeconds or
 * RunUntil. Several checks accept a null handle as success, because a creature may be eaten and
 * gone before they look.
 */
#include <algorithm>

#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/Projectile.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Renderer.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/areas/FishCannon.h"
#include "sharks/abilities/AttractObjects.h"
#include "sharks/abilities/FearRoar.h"
#include "sharks/abilities/MindControl.h"
#include "sharks/abilities/PortalController.h"
#include "sharks/abilities/RoboSharkMineLauncher.h"
#include "sharks/abilities/TauntGrowl.h"
#include "sharks/abilities/ToxicCloud.h"
#include "sharks/abilities/ToxicCloudExplosion.h"
#include "sharks/abilities/VoidMouthAbility.h"
#include "sharks/equipment/VortexAbysshark.h"
#include "support/EmptySea.h"
#include "support/UiInput.h"
#include "ui/hud/UIHudManager.h"

// The robo, the abysshark, the tiger, the evolved xeno, the dino and the devada, each chosen in the menu and played
// by its keys in an empty sea.
namespace {

// Shifts along kRight alone, so the point lies ahead only while the shark faces that way. Callers
// that want height add it themselves.
Vector3 InFrontOfMouth(float distance) { return GameLogic::player()->mouthPoint()->Position() + kRight * distance; }

/// A creature of Prefabs/Creatures, past its first frame.
template <class T = Edible>
Handle<T> Creature(const std::string& name, Vector3 at) {
    // The name is appended to the prefab path, so "Cod" extends Prefabs/Creatures/PF_Cod. The
    // position is set before the frame runs, so the creature's first update already happens in
    // place. That frame advances the whole game, not just the creature.
    const Handle<GameObject> object = Tree("extends: Prefabs/Creatures/PF_" + name).root;
    object->GetTransform()->SetPosition(at);
    RunFrames(1);
    return object->GetComponent<T>();
}

template <class T>
Handle<T> Carried() {
    // Searches switched-off children too, so a part that starts inactive on the shark is still
    // found.
    return GameLogic::player()->GetComponentInChildren<T>(Inactive::Include);
}

class Played : public EmptySea {
protected:
    // The type is only stored here; Prepare reads it later, when the shark is chosen.
    explicit Played(SharkType shark) : m_shark(shark) {}

    void Prepare() override {
        EmptySea::Prepare();
        game.ChooseShark(m_shark);
    }

    void SetUp() override {
        EmptySea::SetUp();
        // A fatal assertion in a helper returns from that helper only. The wrapper makes this
        // function stop as well, here and wherever a helper with assertions is called.
        ASSERT_NO_FATAL_FAILURE(SettleShark());
        ASSERT_EQ(Shark().SharkType, m_shark);
    }

    /// Eats its way into a gold rush of `seconds`.
    static void StartGoldRush(float seconds) {
        // Written before the bite, so the test's length is in place when the rush begins.
        Shark().m_goldRushDuration = seconds;
        // One prey is worth four times the barrier: a barrier of 500 gives 2000 points, so a
        // single bite should be enough.
        Bite(Prey("m_pointsForKilling: " + std::to_string(Shark().m_goldRushPointsBarrier * 4)));
        ASSERT_TRUE(RunUntil([] { return Shark().IsGoldRush; }, 1));
    }

    /// Waits for the save-me offer and takes it with a gem.
    static void Revive() {
        // The offer opens on its video button; the gems button is beside it.
        ASSERT_TRUE(RunUntil([] { return UiInput::CanReach("GemsButton"); }, 8)) << "the save-me offer";
        // Tries left first, and right only if left did not land on the gems button. Once it is
        // selected no more arrows are pressed, and the check after the loop fails if neither key
        // reached it.
        for (Key key : {Key::LeftArrow, Key::RightArrow}) {
            if (UiInput::SelectedName() != "GemsButton") UiInput::Press(key);
        }
        ASSERT_EQ(UiInput::SelectedName(), "GemsButton");
        UiInput::Press(Key::Enter);
        // Being alive is not enough: control must be back too, since callers go on to play the
        // shark.
        ASSERT_TRUE(RunUntil([] { return !Shark().isDead() && Shark().SharkCanMove(); }, 8));
    }

    SharkType m_shark;
};

class RoboPower : public Played {
protected:
    RoboPower() : Played(SharkType::robo) {}
};

// A lamp counts as lit when its renderer's shared material equals entry 1 of the launcher's
// indicator materials, so that array needs at least two entries.
int LitLamps(const RoboSharkMineLauncher& launcher) {
    return static_cast<int>(std::ranges::count_if(launcher.m_roboMinesIndicators, [&](const Handle<GameObject>& lamp) {
        return lamp->GetComponent<Renderer>()->SharedMaterial() == launcher.m_roboMinesIndicatorsMaterials[1];
    }));
}

TEST_F(RoboPower, FiresTheMineItHasEatenOnAPressOfFireAndClicksWhenEmpty) {
    const Handle<RoboSharkMineLauncher> launcher = Carried<RoboSharkMineLauncher>();
    ASSERT_TRUE(launcher);
    UiInput::Press(Key::LeftShift);
    RunFrames(2);
    EXPECT_TRUE(FindComponents<Projectile>().empty()) << "an empty store only clicks";
    // The shoot state is entered even with nothing to fire, so the animation alone is no proof of
    // a missile.
    EXPECT_EQ(Shark().animControl()->state(), AnimControl::State::shoot);
    RunSeconds(1);

    Creature("Mine", InFrontOfMouth(3));
    // The key stays down until KeyUp, so the shark swims on into the mine. The wait below is an
    // EXPECT, which lets the test go on and release the key even if the mine is missed.
    InjectInput::KeyDown(Key::D);
    EXPECT_TRUE(RunUntil([&] { return launcher->RoboMinesProjectilesStored() == 10; }, 4)) << "eaten and stored";
    InjectInput::KeyUp(Key::D);
    RunSeconds(1.5);
    // One eaten mine stores ten missiles but lights a single lamp.
    EXPECT_EQ(LitLamps(*launcher), 1);
    game.Screenshot("roboLoaded");

    UiInput::Press(Key::LeftShift);
    RunFrames(2);
    ASSERT_EQ(FindComponents<Projectile>().size(), 1u) << "a missile";
    // A press takes one missile from the store, 10 to 9.
    EXPECT_EQ(launcher->RoboMinesProjectilesStored(), 9);
    const auto missile = FindComponents<Projectile>().front()->GetTransform();
    const float from = missile->Position().x;
    RunSeconds(0.2);
    // More than 3 units in 0.2 seconds means an average above 15 units a second.
    EXPECT_GT(missile->Position().x, from + 3) << "it flies ahead";
}

class AbyssharkPower : public Played {
protected:
    AbyssharkPower() : Played(SharkType::abysshark) {}
    // Static, so the captureless lambdas given to RunUntil can call it. It reads the ultimate slot
    // afresh at each call.
    static Handle<VoidMouthAbility> Mouth() { return Shark().m_ultimateAbility.As<VoidMouthAbility>(); }
};

TEST_F(AbyssharkPower, ItsAbilityKeyOpensTheVoidMouthForTwoSeconds) {
    ASSERT_TRUE(Mouth());
    const auto cod = Creature("Cod", InFrontOfMouth(3));
    cod->m_minSharkType = SharkType::reef;
    ASSERT_NO_FATAL_FAILURE(FireUltimate());
    // Taken right after firing and in game time, the same clock the closing check uses.
    const float openedAt = GameLogic::GameTime;
    EXPECT_TRUE(Mouth()->IsAbilityActive());
    EXPECT_TRUE(Mouth()->Vortex()->suctionEnabled());
    EXPECT_EQ(UIHudManager::Instance()->AbilityAmount(), 0);
    RunSeconds(0.5);
    game.Screenshot("voidMouth");
    // A null handle means the cod has already been swallowed, which counts as sucked in.
    EXPECT_TRUE(!cod || cod->IsVortexStunned() || cod->isDying()) << "sucked in";
    ASSERT_TRUE(RunUntil([] { return !Mouth()->IsAbilityActive(); }, 3));
    // The wait above only bounds the use loosely, as half a second had already passed. This
    // narrows it to between 1.9 and 2.1 seconds.
    EXPECT_NEAR(GameLogic::GameTime - openedAt, 2, 0.1f);
    EXPECT_NEAR(Mouth()->VoidMouthMissionTimer, 2, 0.05f);
    EXPECT_EQ(Mouth()->Vortex()->state(), Vortex::State::off);
}

TEST_F(AbyssharkPower, TheVortexGoesOffAtADeathInAUseAlsoAfterARevival) {
    // The first pass dies and is revived; the second repeats the checks on the revived shark and
    // leaves it dead.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        ASSERT_NO_FATAL_FAILURE(FireUltimate());
        ASSERT_TRUE(Mouth()->Vortex()->suctionEnabled());
        Shark().SetHealthPower(0);
        ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }, 2));
        RunFrames(2);
        EXPECT_FALSE(Mouth()->Vortex()->suctionEnabled());
        EXPECT_FALSE(Mouth()->Vortex()->activated());
        if (life == 0) ASSERT_NO_FATAL_FAILURE(Revive());
        RunSeconds(2.5);  // the rest of the use runs out
    }
}

TEST_F(AbyssharkPower, ItsGoldRushHoldsTheCreaturesInItsRadarTillItEnds) {
    const Handle<MindControl> power = Shark().m_goldRushAbility.As<MindControl>();
    ASSERT_TRUE(power) << "in the gold rush's slot";
    ASSERT_NO_FATAL_FAILURE(StartGoldRush(3));
    // Placed after the rush has begun, so the power has to take in a newcomer and not just what
    // was there at the start.
    const auto cod = Creature("Cod", Shark().position() + Vector3(-4, 5, 0));
    RunFrames(2);
    EXPECT_TRUE(power->IsAbilityActive());
    // Exactly one entry: the power has run for several frames by now and must not list the same
    // creature twice.
    EXPECT_EQ(std::ranges::count(power->m_mindControlEdibles, cod), 1);
    EXPECT_TRUE(cod->IsHitStunned()) << "held where it is";
    game.Screenshot("mindControl");
    ASSERT_TRUE(RunUntil([] { return !Shark().IsGoldRush; }, 4));
    // One more frame after the flag clears lets the power notice the end and release what it
    // holds.
    RunFrames(1);
    EXPECT_FALSE(power->IsAbilityActive());
    EXPECT_TRUE(power->m_mindControlEdibles.empty());
    EXPECT_FALSE(cod->IsHitStunned()) << "let go";
}

class TigerPower : public Played {
protected:
    TigerPower() : Played(SharkType::tiger) {}
};

// It roared once a run: the roar plays in the shoot state, and the power waited for the roar state to end it.
TEST_F(TigerPower, RoarsAtZeroFourAndEightSecondsOfANineSecondBoostStunningFish) {
    const Handle<FearRoar> roar = Shark().GetComponent<FearRoar>();
    ASSERT_TRUE(roar);
    const auto cod = Creature<AIGenericFish>("Cod", Shark().position() + Vector3(-3, 2.5f, 0));
    std::vector<float> roars;
    const float start = GameLogic::GameTime;
    bool wasRoaring = false;
    bool shown = false;
    InjectInput::KeyDown(Key::LeftShift);
    bool stunned = false;
    // Nine seconds of game time end the loop; the cap of 720 frames stops it if game time fails to
    // advance.
    for (int frame = 0; frame < 12 * 60 && GameLogic::GameTime - start < 9; ++frame) {
        // Refilled before each frame, so the boost cannot run dry before the nine seconds are
        // over.
        Shark().SetBoostPower(Shark().boostPowerMax());
        RunFrames(1);
        const bool roaring = roar->m_state == FearRoar::EState::Roar;
        // Only the change into the roar state is recorded, so a roar lasting many frames gives one
        // entry.
        if (roaring && !wasRoaring) roars.push_back(GameLogic::GameTime - start);
        if (roars.size() == 2 && !shown && GameLogic::GameTime - start > roars[1] + 0.4f) {
            game.Screenshot("tigerRoar");  // its wave
            shown = true;
        }
        wasRoaring = roaring;
        // Latched, because the stun may have worn off by the end of the loop.
        stunned = stunned || (cod && cod->state() == AI::State::laserStunned);
    }
    InjectInput::KeyUp(Key::LeftShift);
    // Fatal on purpose of the lines below, which index three entries. Starts at 0, 4 and 8 fit in
    // nine seconds; a fourth at 12 would not.
    ASSERT_EQ(roars.size(), 3u) << testing::PrintToString(roars);
    EXPECT_NEAR(roars[0], 0, 0.1f);
    EXPECT_NEAR(roars[1], 4, 0.1f);
    EXPECT_NEAR(roars[2], 8, 0.1f);
    EXPECT_TRUE(stunned) << "the fish round it";
}

TEST_F(TigerPower, ItsGoldRushSetsTheHuntersOnItAndTheyFleeAfterwards) {
    const auto hunter = Creature<AIGenericFish>("Barracuda", Shark().position() + Vector3(-14, 6, 0));
    const auto shy = Creature<AIGenericFish>("Cod", Shark().position() + Vector3(-14, -6, 0));
    // Set by hand so that the taunt has a different reaction to replace with attack and later to
    // restore.
    hunter->m_playerReaction = AIGenericFish::PlayerReaction::attackFromBehind;
    // Both original values are kept before the rush, as the taunt overwrites the hunter's and must
    // leave the cod's alone.
    const float sight = hunter->m_seeVictimDistance;
    const auto shyReaction = shy->m_playerReaction;
    ASSERT_NO_FATAL_FAILURE(StartGoldRush(4));
    const Handle<TauntGrowl> taunt = Shark().GetComponent<TauntGrowl>();
    // The enemies list filling up is the sign that the taunt has taken hold, so the hunter is
    // examined only after it.
    ASSERT_TRUE(RunUntil([&] { return !taunt->m_enemies.empty(); }, 3));
    EXPECT_EQ(hunter->m_playerReaction, AIGenericFish::PlayerReaction::attack);
    EXPECT_EQ(hunter->m_seeVictimDistance, TauntGrowl::kTauntSightDistance);
    EXPECT_EQ(hunter->state(), AI::State::chase);
    EXPECT_EQ(shy->m_playerReaction, shyReaction) << "a fish that avoids the shark is left alone";
    ASSERT_TRUE(RunUntil([] { return !Shark().IsGoldRush; }, 5));
    RunFrames(2);
    EXPECT_EQ(hunter->m_playerReaction, AIGenericFish::PlayerReaction::attackFromBehind);
    EXPECT_EQ(hunter->m_seeVictimDistance, sight);
    EXPECT_TRUE(taunt->m_enemies.empty());
}

class EvolvedXenoPower : public Played {
protected:
    EvolvedXenoPower() : Played(SharkType::xenoEvolved) {}
    static Handle<ToxicCloud> Cloud() { return Shark().m_ultimateAbility.As<ToxicCloud>(); }
};

TEST_F(EvolvedXenoPower, ItsCloudBlowsApartFishAndPeopleButNotABoat) {
    ASSERT_TRUE(Cloud());
    // The cod is 2 above and the diver 2 below a point 2.5 ahead of the mouth, so the cloud has to
    // reach both sides.
    const auto cod = Creature("Cod", InFrontOfMouth(2.5f) + Vector3(0, 2, 0));
    const auto diver = Creature("Diver", InFrontOfMouth(2.5f) - Vector3(0, 2, 0));
    ASSERT_NO_FATAL_FAILURE(FireUltimate());
    EXPECT_EQ(Cloud()->m_state, ToxicCloud::EState::SharkInflate);
    EXPECT_FALSE(Shark().SharkCanMove()) << "held while it puffs up";
    ASSERT_TRUE(RunUntil([] { return !FindComponents<ToxicCloudExplosion>().empty(); }, 3)) << "a cloud";
    RunSeconds(0.6);
    game.Screenshot("toxicCloud");
    EXPECT_TRUE(RunUntil([&] { return (!cod || cod->isDying()) && (!diver || diver->isDying()); }, 3));
    EXPECT_TRUE(RunUntil([] { return Cloud()->m_state == ToxicCloud::EState::None && Shark().SharkCanMove(); }, 3));
    EXPECT_NE(Shark().animControl()->state(), AnimControl::State::roar) << "swimming again";
    // Waiting for the shark's own clouds to go leaves the one created below as the cloud that
    // tests the boat.
    EXPECT_TRUE(RunUntil([] { return FindComponents<ToxicCloudExplosion>().empty(); }, 5)) << "each cloud goes";

    const auto boat = Creature("FishingBoat", Shark().position() + Vector3(-14, 0, 0));
    ASSERT_TRUE(boat);
    // Creates the cloud directly on the boat, with no need to fill the meter or aim the shark.
    Instantiate(Cloud()->m_toxicCloudPrefab, boat->position(), kIdentity);
    RunSeconds(1);
    EXPECT_FALSE(boat->isDying()) << "no boat";
}

// A shark killed while it puffed up played swim over its death, and the run waited for a death that never ended.
// Held still, the shark cannot be hurt; the test hands it back its freedom, as another power might.
TEST_F(EvolvedXenoPower, ADeathWhilePuffingUpBringsTheSaveMeOfferAndThenTheResults) {
    ASSERT_NO_FATAL_FAILURE(FireUltimate());
    ASSERT_EQ(Cloud()->m_state, ToxicCloud::EState::SharkInflate);
    Shark().SetSharkCanMove(true);
    Shark().SetHealthPower(0);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }, 1));
    bool swam = false;
    for (int frame = 0; frame < 3 * 60; ++frame) {  // past the end of the death clip
        RunFrames(1);
        // Latched over 180 frames, so even one frame in another animation state is caught.
        swam = swam || Shark().animControl()->state() != AnimControl::State::die;
    }
    EXPECT_FALSE(swam) << "nothing plays over its death";
    EXPECT_EQ(Cloud()->m_state, ToxicCloud::EState::None);
    EXPECT_FALSE(Cloud()->IsAbilityActive()) << "no cloud is on its way, so the meter may fill after a revival";
    EXPECT_TRUE(RunUntil([] { return UiInput::CanReach("GemsButton"); }, 8)) << "the save-me offer";
    // The test presses nothing at the offer, so the results have to come without an answer to it.
    game.WaitFor(Game::State::ResultsScreen);
}

TEST_F(EvolvedXenoPower, ItsSkinStunsAndPoisonsTheHuntersThatTouchIt) {
    const Vector3 skin = Shark().GetTransform()->FindDescendant("SkinBack")->Position();
    // Takes x and y from the skin, half a unit higher, but sets z to 0 instead of the skin's own
    // depth.
    const auto hunter = Creature("Barracuda", {skin.x, skin.y + 0.5f, 0});
    EXPECT_TRUE(RunUntil([&] { return hunter->m_isPoisoned; }, 1));
    EXPECT_TRUE(hunter->IsLaserStunned());
}

class DinoPower : public Played {
protected:
    DinoPower() : Played(SharkType::dino) {}
};

TEST_F(DinoPower, PullsGoldenCreaturesIntoItsMouth) {
    const auto golden = Creature("Cod", Shark().position() + Vector3(-3, 6, 0));
    const auto plain = Prey();  // no coins, so never golden
    // Mirrors the golden cod: both are 3 behind, one 6 above and one 6 below, so distance cannot
    // explain why only one is pulled.
    plain->GetTransform()->SetPosition(Shark().position() + Vector3(-3, -6, 0));
    golden->ConvertToGoldForced();
    // The MoveToTarget component is what shows that a creature is being pulled; the plain prey
    // must not have one.
    EXPECT_TRUE(RunUntil([&] { return golden && golden->GetComponent<MoveToTarget>(); }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return !golden || golden->isDying(); }, 1)) << "eaten in its mouth";
    EXPECT_FALSE(plain->GetComponent<MoveToTarget>());
}

class DevadaStream : public Played {
protected:
    DevadaStream() : Played(SharkType::devada) {}
};

TEST_F(DevadaStream, HyperspaceFillsWithFish) {
    PutSharkAt({200, -42, 0});
    RunSeconds(0.5);
    UIHudManager::Instance()->SetAbilityAmount(1000);
    // The rush is set directly in its fields instead of through StartGoldRush. Its 8 seconds
    // outlast the wait of up to 2 for the area and the 3 of streaming.
    Shark().IsGoldRush = true;
    Shark().m_goldRushTimer = 0;
    Shark().m_goldRushDuration = 8;
    PortalController::Instance()->OpenPortal();
    ASSERT_TRUE(RunUntil([] { return AreaTransitionManager::Instance()->currentArea() == Area::Hyperspace; }, 2));
    // Looked up only once Hyperspace is the current area.
    const Handle<FishCannon> cannon = FindComponents<FishCannon>().front();
    RunSeconds(3);
    game.Screenshot("hyperspaceStream");
    const FastBounds2D& screen = GameLogic::gameCamera()->ScreenWorldBounds();
    // Null handles are skipped here, but the total in the failure message still includes them.
    const auto onScreen = std::ranges::count_if(cannon->m_fishes, [&](const Handle<GameObject>& fish) {
        return fish && GameLogic::gameCamera()->IsOnScreen2D(fish->GetTransform()->Position());
    });
    EXPECT_GE(onScreen, 5) << "of " << cannon->m_fishes.size() << " within " << screen.x0 << ".." << screen.x1;
}

}  // namespace
