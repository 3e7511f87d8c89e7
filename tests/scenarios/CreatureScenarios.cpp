/*
 * Sets creatures in open water near the player's shark and checks how they swim, hunt, flee, take
 * stuns and do harm. Each test builds its own OpenWater, which holds the game and the shark and
 * adds creatures. Positions given to its helpers are offsets from kHome, while a transform's
 * SetPosition takes world coordinates, so kHome is added there. The tests step time themselves
 * with RunSeconds, RunFrames and RunUntil, and many checks are placed just before or after the
 * moment a behaviour should change.
 */
#include "creatures/ai/AICollisionBasedEntity.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "creatures/ai/AIFlyingFish.h"
#include "creatures/ai/AIJellyfish.h"
#include "creatures/ai/AILovers.h"
#include "creatures/ai/LatchingBiter.h"
#include "creatures/ai/SpikyFish.h"
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "run/spawning/Shoal.h"
#include "support/OpenWater.h"

namespace {

using FishState = AI::State;

float DistanceToShark(const Handle<SceneThing>& thing) {
    return Distance(thing->GetTransform()->Position(), OpenWater::Shark().position());
}

// Takes away a creature's own movement, so that the places chosen by the test decide who meets
// whom.
void HoldStill(const Handle<AIGenericFish>& fish) { fish->m_disableMovement = true; }

float SwimRate(const Handle<AIGenericFish>& fish) {
    return fish->GetComponent<AnimControl>()->Anim()->State("swim")->speed;
}

}  // namespace

TEST(CreatureScenario, EveryCreatureSwimsAndStaysNearItsHome) {
    OpenWater sea;
    // The shark is made unattackable and put 60 units away, so that it does not disturb how the
    // creatures swim round their home.
    sea.Shark().SetNotAttackableStack(1);
    sea.MoveShark({-60, 0, 0});
    std::vector<Handle<AIGenericFish>> creatures;
    for (const auto& prefab : Resources::LoadAll<AIGenericFish>("Prefabs/Creatures")) {
        // Add takes the name without its prefix: "PF_Cod" is passed as "Cod".
        if (prefab->Name().starts_with("PF_"))
            creatures.push_back(sea.Add<AIGenericFish>(prefab->Name().substr(3), kZero3));
    }
    // Without this floor, an empty load would let the loops below pass with nothing checked.
    ASSERT_GE(creatures.size(), 20u);

    std::vector<float> farthest(creatures.size());
    for (int second = 0; second < 20; ++second) {
        RunSeconds(1);
        for (size_t i = 0; i < creatures.size(); ++i) {
            // Keeps the greatest distance seen in twenty samples, one a second. More than 1 proves
            // that the creature swam, and less than 20 that it did not stray.
            farthest[i] = std::max(farthest[i], Distance(creatures[i]->GetTransform()->Position(), sea.kHome));
        }
    }
    for (size_t i = 0; i < creatures.size(); ++i) {
        SCOPED_TRACE(creatures[i]->Name());
        EXPECT_GT(farthest[i], 1);
        EXPECT_LT(farthest[i], 20);
        EXPECT_NEAR(creatures[i]->GetTransform()->Position().z, 0, 0.01f);
    }
}

TEST(CreatureScenario, AShoalFleesAsOneAndGathersAgain) {
    OpenWater sea;
    // With min and max both 8 the size of the shoal is fixed, so the count below can be exact.
    const Handle<Spawner> spawner =
        sea.AddSpawner({10, 0, 0}, "extends: Spawners/Shoal\nwith: {min: 8, max: 8, range: 0, width: 1, height: 1}");
    RunSeconds(3);
    const std::vector<Handle<AIGenericFish>> fish = FindComponents<AIGenericFish>();
    ASSERT_EQ(fish.size(), 8u);
    const Handle<Shoal> shoal = spawner->GetComponent<Shoal>();
    for (const auto& one : fish) EXPECT_LT(Distance(one->GetTransform()->Position(), shoal->centrePos()), 2);

    sea.Shark().SetSharkCanMove(false);  // so that it does not bite
    // centrePos() is a world position and MoveShark takes an offset, hence the subtraction. The
    // shark lands in the middle of the shoal.
    sea.MoveShark(shoal->centrePos() - sea.kHome);
    RunSeconds(0.4);
    for (const auto& one : fish) EXPECT_EQ(one->state(), FishState::evade);
    RunSeconds(0.5);
    for (const auto& one : fish) EXPECT_GT(DistanceToShark(one), 2);

    // Back at home the shark is 10 units from the spawner, far enough for the fish to gather
    // again.
    sea.MoveShark(kZero3);
    RunSeconds(6);
    for (const auto& one : fish) EXPECT_LT(Distance(one->GetTransform()->Position(), shoal->centrePos()), 2);
}

TEST(CreatureScenario, AJellyfishStingsOnlyASharkThatCannotEatIt) {
    OpenWater sea;
    const Handle<AIJellyfish> harmless = sea.Add<AIJellyfish>("Jellyfish1", {0, 5, 0});
    HoldStill(harmless);
    // Enabled while the jellyfish is still 5 units up, and only then is it brought to the shark,
    // so that it is edible from the first contact.
    harmless->GetComponent<Edible>()->SetEnabled(true);
    harmless->GetTransform()->SetPosition(sea.kHome + Vector3(-0.8f, 0, 0));
    RunSeconds(1);
    EXPECT_EQ(sea.Shark().healthPower(), 100);

    // This one keeps its Edible as Add left it, and it stings from the same distance at which the
    // first did nothing.
    HoldStill(sea.Add<AIJellyfish>("Jellyfish1", {-0.8f, 0, 0}));
    RunSeconds(0.2);
    // Leaving ends the contact, but the harm goes on. The expected loss is 5 * 2.5 = 12.5, so
    // health should end near 87.5.
    sea.MoveShark({0, 6, 0});
    RunSeconds(3);
    EXPECT_NEAR(sea.Shark().healthPower(), 100 - 5 * 2.5f, 1.2f);
}

TEST(CreatureScenario, AnEnemySharkChasesBitesAndRests) {
    OpenWater sea;
    const Handle<AIGenericFish> enemy = sea.Add<AIGenericFish>("EnemySharkReef", {-9, 1, 0});
    ASSERT_TRUE(RunUntil([&] { return enemy->state() == FishState::chase; }, 1));
    ASSERT_TRUE(RunUntil([&] { return sea.Shark().healthPower() < 100; }, 3));
    sea.game.Screenshot("enemy-bite");
    // One bite takes 18 and leaves 82. The same value two seconds later shows that the enemy went
    // back to wandering without a second bite.
    EXPECT_EQ(sea.Shark().healthPower(), 100 - 18);
    RunSeconds(2);
    EXPECT_EQ(enemy->state(), FishState::wander);
    EXPECT_EQ(sea.Shark().healthPower(), 100 - 18);
}

TEST(CreatureScenario, EveryHunterCanLandItsBite) {
    OpenWater sea;
    for (const char* name : {"Barracuda", "Angler", "Gulper", "ElectricEel", "Stingray", "EnemySharkHammerhead",
                             "EnemySharkGreatWhite", "EnemySharkMegalodon"}) {
        SCOPED_TRACE(name);
        sea.MoveShark(kZero3);
        // The wait below looks for health under 100, so the last hunter's bite must be made good
        // first.
        sea.Shark().SetHealthPower(100);
        // Made 20 units off, because the right starting gap depends on fields that can be read
        // only once the hunter exists.
        const Handle<AIGenericFish> hunter = sea.Add<AIGenericFish>(name, kZero3 + kLeft * 20.0f);
        // A hunter that attacks backwards starts 3 units away; the others start half a unit inside
        // the distance at which they see a victim.
        const float gap = hunter->m_attackBackwards ? 3 : hunter->m_seeVictimDistance - 0.5f;
        hunter->GetTransform()->SetPosition(sea.kHome + kLeft * gap);
        EXPECT_TRUE(RunUntil([&] { return sea.Shark().healthPower() < 100; }, 3));
        Destroy(hunter->GetGameObject());
        RunSeconds(1.5);
    }
}

TEST(CreatureScenario, AKillerLeavesTheScreen) {
    OpenWater sea;
    // Less than the 18 that this enemy's bite takes, so the first bite kills.
    sea.Shark().SetHealthPower(5);
    const Handle<AIGenericFish> enemy = sea.Add<AIGenericFish>("EnemySharkReef", {-9, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return enemy->state() == FishState::goOutOftheScreen; }, 3));
    // The handle turns false once the enemy has been destroyed.
    EXPECT_TRUE(RunUntil([&] { return !enemy; }, 2));
}

TEST(CreatureScenario, ARivalSeesThePlayerOnlyAgainstRockAndIsWornDownByBites) {
    OpenWater sea;
    sea.MoveShark({-30, 0, 0});  // the eastern cliff is now more than a hundred units away
    // Eight units from the shark, the same gap as in the second half, where the shark is at 40 and
    // the rival at 32. Only the surroundings differ, so they alone explain wandering here and
    // chasing there.
    const Handle<AIEnemyPlayers> rival = sea.Add<AIEnemyPlayers>("EnemySharkRival", {-38, 0, 0});
    HoldStill(rival);
    RunSeconds(1.1);
    EXPECT_EQ(rival->state(), FishState::wander);

    // Two blows in a row count as one: the health falls from 40 by a single SharkDamage().
    rival->TakeDamage();
    rival->TakeDamage();
    EXPECT_EQ(rival->m_currentHealthPoint, 40 - sea.Shark().SharkDamage());

    sea.MoveShark({40, 0, 0});
    rival->GetTransform()->SetPosition(sea.kHome + Vector3(32, 0, 0));
    RunFrames(2);
    EXPECT_EQ(rival->state(), FishState::chase);
}

TEST(CreatureScenario, APredatorEatsASmallerFishInView) {
    OpenWater sea;
    sea.Shark().SetNotAttackableStack(1);
    const Handle<AIGenericFish> sardine = sea.Add<AIGenericFish>("Sardine", {1, 3, 0});
    HoldStill(sardine);
    const Handle<AIGenericFish> barracuda = sea.Add<AIGenericFish>("Barracuda", {-3, 3, 0});
    // With no range to wander in, its home is the spot where it was made, at -3. Moved to -7, it
    // swims right, towards the sardine at 1.
    barracuda->m_wanderRangeX = barracuda->m_wanderRangeY = 0;
    barracuda->GetTransform()->SetPosition(sea.kHome + Vector3(-7, 3, 0));  // it heads home, towards the sardine
    EXPECT_TRUE(RunUntil([&] { return !sardine; }, 4));
    // The barracuda made this kill, so the player gets no points for it.
    EXPECT_EQ(GameLogic::playerScore(), 0);
}

TEST(CreatureScenario, TimedStunsEndWithTheClipsAtTheirOwnRate) {
    OpenWater sea;
    struct Case {
        void (AI::*stun)(float);
        FishState state;
        float rate;
    };
    // The laser triples the speed of the swim clip, while freezing and the medusa stop it at 0.
    // Each stun lasts 0.5 seconds and is checked at 0.4 and 0.6, on either side of its end.
    for (const auto [stun, state, rate] : {Case{&AI::OnLaserStun, FishState::laserStunned, 3},
                                           {&AI::OnFreeze, FishState::frozen, 0},
                                           {&AI::OnMedusaStun, FishState::medusaStunned, 0}}) {
        SCOPED_TRACE(EnumName(state));
        const Handle<AIGenericFish> fish = sea.Add<AIGenericFish>("Giftopus", {-10, 0, 0});
        (*fish.*stun)(0.5f);
        RunSeconds(0.4);
        EXPECT_EQ(fish->state(), state);
        EXPECT_EQ(SwimRate(fish), rate);
        RunSeconds(0.2);
        EXPECT_EQ(fish->state(), FishState::wander);
        EXPECT_EQ(SwimRate(fish), 1);
    }
}

TEST(CreatureScenario, ALuredFishFollowsTheLureUntilItIsGone) {
    OpenWater sea;
    const Handle<GameObject> lure = GameObject::Create("Lure");
    lure->GetTransform()->SetPosition(sea.kHome + Vector3(-10, 5, 0));
    // The lure is 8 units across and 5 up, about 9.4 away, and the cod has three seconds to come
    // within 0.6 of it.
    const Handle<AIGenericFish> fish = sea.Add<AIGenericFish>("Cod", {-18, 0, 0});
    fish->OnLured(lure->GetTransform(), true);
    RunSeconds(3);
    EXPECT_LT(Distance(fish->GetTransform()->Position(), lure->GetTransform()->Position()), 0.6f);
    // The lure is destroyed without a call to OnLured(..., false), so the fish has to notice by
    // itself that its target is gone.
    Destroy(lure);
    RunFrames(2);
    EXPECT_EQ(fish->state(), FishState::wander);
}

TEST(CreatureScenario, SpikyFishHurtTheSharkThatBitesThem) {
    OpenWater sea;
    const Handle<AIPufferFish> puffer = sea.Add<AIPufferFish>("PufferFish", {-12, 0, 0});
    const Handle<Edible> edible = puffer->GetComponent<Edible>();
    EXPECT_FALSE(edible->useMinSharkType());
    // By now the fish has puffed up to 1.45 times its size. A bite then fails and costs the shark
    // 10 health; 2.2 seconds later the fish is back at its plain size.
    RunSeconds(2.7);
    EXPECT_NEAR(puffer->GetTransform()->LocalScale().x, 1.45f, 1e-4f);
    EXPECT_FALSE(edible->OnBitten(sea.Shark().eater(), KillStyle::normal, nullptr));
    EXPECT_EQ(sea.Shark().healthPower(), 90);
    RunSeconds(2.2);
    EXPECT_EQ(puffer->GetTransform()->LocalScale().x, 1);
    EXPECT_FALSE(edible->useMinSharkType());

    const Handle<AILionfish> lionfish = sea.Add<AILionfish>("Lionfish", {-12, 5, 0});
    const Handle<AnimControl> spines = lionfish->GetComponent<AnimControl>();
    EXPECT_FALSE(lionfish->GetComponent<Edible>()->OnBitten(sea.Shark().eater(), KillStyle::normal, nullptr));
    // Health is not restored between the two fish, so the lionfish's 12 comes off the 90 that the
    // puffer left.
    EXPECT_EQ(sea.Shark().healthPower(), 78);
    RunSeconds(1);
    EXPECT_TRUE(spines->IsAnimPlaying(AnimControl::AnimID::puffedSwim));
    RunSeconds(2);
    EXPECT_FALSE(spines->IsAnimPlaying(AnimControl::AnimID::puffedSwim));
    EXPECT_TRUE(spines->IsAnimPlaying(AnimControl::AnimID::swim));
}

TEST(CreatureScenario, ASailfishStabsOnceInTwoSeconds) {
    OpenWater sea;
    HoldStill(sea.Add<AIGenericFish>("Sailfish", {-2.4f, 0, 0}));
    // The checks at 1.5 and 3 seconds fall between stabs two seconds apart. Each stab takes 20, so
    // health reads 80 and then 60.
    RunSeconds(1.5);
    EXPECT_EQ(sea.Shark().healthPower(), 80);
    RunSeconds(1.5);
    EXPECT_EQ(sea.Shark().healthPower(), 60);
}

TEST(CreatureScenario, AFlyingFishLeapsAndAnOctopusInks) {
    OpenWater sea;
    const Handle<AIGenericFish> octopus = sea.Add<AIGenericFish>("Giftopus", {-3, 0, 0});
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("PF_GiftopusInk(Clone)")); }, 1));
    RunSeconds(0.5);
    sea.game.Screenshot("ink");
    EXPECT_GT(DistanceToShark(octopus), 7);
    RunSeconds(2.5);
    EXPECT_FALSE(GameObject::Find("PF_GiftopusInk(Clone)"));

    // The shark goes up with the flying fish, which is added one unit above it.
    sea.MoveShark({0, 21, 0});
    const Handle<FlyingFishEdible> flyer = sea.Add<FlyingFishEdible>("FlyingFish", {-3, 22, 0}, true);
    const Handle<GameObject> wings = flyer->GetTransform()->Find("Flying")->GetGameObject();
    EXPECT_EQ(flyer->pointsForKilling(), 25);
    EXPECT_FALSE(wings->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return flyer->position().y > 1.5f; }, 2));
    sea.game.Screenshot("flying-fish");
    // A leap triples the fish's worth, from 25 to 75, and shows its wings; both are checked before
    // the leap and during it.
    EXPECT_EQ(flyer->pointsForKilling(), 75);
    EXPECT_TRUE(wings->ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !wings->ActiveSelf(); }, 2));
}

TEST(CreatureScenario, ALatchedBiterDrainsItsTotalAndLetsGo) {
    OpenWater sea;
    const Handle<AIGenericFish> biter = sea.Add<AIGenericFish>("TurkeyFish", {-6, 0, 0});
    // Idle is the state of a biter that has latched on. While it holds, it can be neither bitten
    // nor frozen.
    ASSERT_TRUE(RunUntil([&] { return biter->state() == FishState::idle; }, 3));
    EXPECT_FALSE(biter->CanBeBitten());
    EXPECT_FALSE(biter->CanBeFrozen());
    ASSERT_TRUE(RunUntil([&] { return biter->state() == FishState::wander; }, 3.1));
    // Bite and drain together cost 22, which leaves about 78.
    EXPECT_NEAR(sea.Shark().healthPower(), 100 - 4 - 18, 0.3f);
}

TEST(CreatureScenario, ASealLatchesOnUnlessTheSharkKeepsOneAsAPet) {
    OpenWater sea;
    for (const bool hasPet : {true, false}) {
        sea.Shark().hasBabySealPet = hasPet;
        const Handle<AIGenericFish> seal = sea.Add<AIGenericFish>("BabySealEnemy", {-6, 0, 0});
        // RunUntil returns whether the seal latched within three seconds, so one comparison covers
        // both cases: false with the pet, true without.
        EXPECT_EQ(RunUntil([&] { return seal->state() == FishState::idle; }, 3), !hasPet);
        Destroy(seal->GetGameObject());
    }
}

TEST(CreatureScenario, AMachineSurvivesOnePointOfDamageForEachEffect) {
    OpenWater sea;
    const Tree machine(R"(
extends: Prefabs/Edible
position: [250, -25, 0]
AICollisionBasedEntity: {m_edible: ., m_damageParticles: [Smoke, Fire]}
children: {Smoke: {ParticleSystem: {emissionEnabled: false}}, Fire: {ParticleSystem: {emissionEnabled: false}}})");
    RunFrames();
    const Handle<AICollisionBasedEntity> entity = machine.Get<AICollisionBasedEntity>();
    // Two effects allow two points of damage: the second point lights Fire, the last in the list,
    // and the machine still stands.
    entity->DealDamage(2, sea.Shark().eater());
    EXPECT_TRUE(machine.Get<ParticleSystem>("Fire")->emissionEnabled);
    EXPECT_FALSE(entity->isDestroyed);
    entity->DealDamage(3, sea.Shark().eater());
    // Destroy comes on top of a blow that already exceeds what the machine can bear, yet the score
    // shows 10 points, paid once.
    entity->Destroy(sea.Shark().eater());
    EXPECT_EQ(GameLogic::playerScore(), 10);
}

TEST(CreatureScenario, GarbageBobsAndThrownLoversFloat) {
    OpenWater sea;
    const Tree garbage("extends: Prefabs/Edible\nlayer: Garbage\nposition: [250, -25, 0]\nAIGarbage: {}");
    // Kinematic and without gravity, the lovers would hang at y = 1, so it is Eject that has to
    // set them moving.
    const Tree lovers("position: [250, 1, 0]\nRigidBody: {useGravity: false, isKinematic: true}\nAILovers: {}");
    lovers.Get<AILovers>()->Eject();
    float lowest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // Tracks the lowest point over 600 frames. The garbage starts at -25 and must dip one
        // unit, to -26.
        lowest = std::min(lowest, garbage.root->GetTransform()->Position().y);
    }
    EXPECT_NEAR(lowest, -26, 0.01f);
    EXPECT_FALSE(garbage.Get<AI>()->CanBeBitten());
    EXPECT_NEAR(lovers.root->GetTransform()->Position().y, -9.81f / 20, 0.3f);
}
