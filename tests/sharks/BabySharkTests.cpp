/*
 * Runs companions in a live game and watches their state, target and position over time. The
 * Babies fixture starts a run with one pet, clears everything else that was spawned and parks the
 * shark in open water, so a fish added by a test is the only prey about. The tests then cover
 * hunting, following a boosting shark, returning from far away, sharing prey and recruiting a
 * squad. The last fixture puts an evolved shark in the abyss to check the same recruiting with its
 * own squad.
 */
#include <fmt/format.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/companions/BabyShark.h"
#include "sharks/companions/EnemyRecruitment.h"
#include "shop/inventory/InventoryManager.h"
#include "support/RunningGame.h"
#include "support/Trees.h"

namespace {

using State = BabyShark::State;

/// A run with one primary baby along and nothing else alive, the shark resting in open water facing right.
class Babies : public testing::Test {
protected:
    static constexpr Vector3 kHome{0, -12, 0};  // open water, clear of rocks that would hide a creature

    // The pet must be in the inventory before the run starts. Prepare is called in between, after
    // the reef baby has been added, so that a derived fixture can put another pet in its place.
    void SetUp() override {
        game.GoToMainMenu();
        Owned().AddItemToInventory("Baby Reef", 1, true, SharkType::reef);
        Prepare();
        game.StartRun();
        // Spawners go before the creatures, or they could put new ones in place of those destroyed
        // next.
        for (const Handle<Spawner>& spawner : FindComponents<Spawner>()) Destroy(spawner->GetGameObject());
        for (const Handle<SpawnedObject>& spawned : FindComponents<SpawnedObject>()) {
            // The baby is a spawned object too, and its tag is what spares it from the clearing.
            if (!spawned->CompareTag("BabyShark")) Destroy(spawned->GetGameObject());
        }
        // Without this the shark would lose health throughout the long waits of these tests.
        Shark().m_healthDrainPerSecond = 0;
        Shark().m_easyStartTimer = Shark().m_easyStartDuration;
        RunSeconds(1);
        MoveShark(kZero3);
        // The baby needs time to settle around the shark after the move.
        RunSeconds(2);
    }
    virtual void Prepare() {}

    static InventoryManager& Owned() { return *Rozu::_Instance->_InventoryManager; }
    static Tarvo::Player& Shark() { return *GameLogic::player(); }
    // The list is looked up on every call and at() throws when it is empty, so tests about the
    // pet's arrival assert the size first.
    static BabyShark& Baby() { return *GameLogic::babySharks().at(0); }
    static Vector3 BabyAt() { return Baby().GetTransform()->Position(); }

    // The place is an offset from kHome, so kZero3 puts the shark at (0, -12, 0). The velocity is
    // cleared so that the shark does not drift off, and the camera jumps along at once because the
    // area in which things are kept alive belongs to it.
    static void MoveShark(Vector3 place) {
        Shark().GetTransform()->SetPositionAndRotation(kHome + place, kIdentity);
        Shark().ResetVelocity();
        GameLogic::gameCamera()->Snap();
        RunFrames(2);
    }

    // The place is measured from kHome and not from the shark: {-1.8, 0.6, 0} becomes (-1.8,
    // -11.4, 0). The two agree as long as the shark still rests at home.
    static Handle<Edible> AddFish(Vector3 place) {
        const Handle<GameObject> fish = SpawnerManager::Spawn(
            Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr, kHome + place, kIdentity);
        fish->AddComponent<SpawnedObject>();  // babies look only at what the spawners keep track of
        RunFrames(1);
        return fish->GetComponent<Edible>();
    }

    Game game;
};

TEST_F(Babies, APrimaryBabyWandersNearTheSharkAndEatsAFishThatComesNear) {
    ASSERT_EQ(GameLogic::babySharks().size(), 1u);
    EXPECT_EQ(Baby().state(), State::wander);
    EXPECT_LT(Distance(BabyAt(), Shark().position()), Baby().m_maxDistanceToPlayer);

    const Handle<Edible> fish = AddFish({-1.8f, 0.6f, 0});  // behind the shark, in the baby's reach
    ASSERT_TRUE(RunUntil([&] { return Baby().state() == State::chase; }, 2));
    EXPECT_EQ(Baby().chaseTarget(), fish);
    // The claim is held on both sides: the baby has the fish as its target, and the fish has the
    // baby as its predator.
    EXPECT_EQ(fish->Predator().Get(), &Baby());
    // An eaten fish may still be dying or already be gone, and its handle must be tested before it
    // is used.
    EXPECT_TRUE(RunUntil([&] { return !fish || fish->isDying(); }, 5));
    EXPECT_TRUE(RunUntil([&] { return Baby().state() == State::wander; }, 6));
}

TEST_F(Babies, ABabySwimsAheadWhileTheSharkBoostsAndComesBackWhenLeftBehind) {
    InjectInput::KeyDown(Key::D);
    InjectInput::KeyDown(Key::LeftShift);
    ASSERT_TRUE(RunUntil([] { return Baby().state() == State::chasePlayer; }, 1));
    RunSeconds(1.5);
    // Up to one unit behind the shark is still accepted: with the shark at x = 30, the baby must
    // be past 29.
    EXPECT_GT(BabyAt().x, Shark().position().x - 1);  // it keeps pace just ahead
    InjectInput::KeyUp(Key::LeftShift);
    InjectInput::KeyUp(Key::D);
    EXPECT_TRUE(RunUntil([] { return Baby().state() == State::wander; }, 1));

    const Vector3 far = Shark().position() + Vector3(-80, 0, 0);
    Baby().GetTransform()->SetPosition(far);
    RunFrames(3);
    // It was 80 units away three frames ago, too far to have swum back, so it must have been
    // moved.
    EXPECT_LT(Distance(BabyAt(), Shark().position()), 40);
    EXPECT_TRUE(GameLogic::gameCamera()->KeepAliveWorldBounds().Contains(BabyAt()));
    EXPECT_LT(BabyAt().x, Shark().position().x);  // on the line from the shark through where it was
}

TEST_F(Babies, TwoBabiesNeverChaseTheSameCreature) {
    // This baby is spawned directly, one unit below the first, without going through the
    // inventory.
    const auto second = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Accessories/PF_BabyReef"), nullptr,
                                              BabyAt() + Vector3(0, -1, 0), kIdentity)
                            ->GetComponent<BabyShark>();
    RunSeconds(0.5);
    const Handle<Edible> fish = AddFish({-1.8f, 0.6f, 0});
    // Collected over all the checks, because a target shared for just a frame or so would be
    // missed by a single look at the end.
    bool both = false;
    const bool chased = RunUntil(
        [&] {
            both = both || (Baby().chaseTarget() == fish && second->chaseTarget() == fish);
            return Baby().state() == State::chase || second->state() == State::chase;
        },
        2);
    ASSERT_TRUE(chased);
    for (int frame = 0; frame < 60 && fish && !fish->isDying(); ++frame) {
        RunFrames(1);
        // The fish is tested again because the frame just run may have removed it, and a lost fish
        // must not be matched against babies that have no target.
        both = both || (fish && Baby().chaseTarget() == fish && second->chaseTarget() == fish);
    }
    EXPECT_FALSE(both);
}

TEST_F(Babies, ABabyWhosePreyIsEatenWandersOn) {
    const Handle<Edible> fish = AddFish({-1.8f, 0.6f, 0});
    ASSERT_TRUE(RunUntil([&] { return Baby().state() == State::chase; }, 2));
    // The fish vanishes without being eaten by this baby, which has to notice the lost target by
    // itself.
    Destroy(fish->GetGameObject());
    RunFrames(2);
    EXPECT_EQ(Baby().state(), State::wander);
    EXPECT_FALSE(Baby().chaseTarget());
}

TEST_F(Babies, ARecruiterKeepsItsSquadFullButNeverLarger) {
    std::vector<Handle<Edible>> fish;
    // The five fish stand at x = -4 to -8, two more than the squad has room for.
    for (int i = 0; i < 5; ++i) fish.push_back(AddFish({-4.0f - i, 3, 0}));
    // Doubled braces are fmt's way to write a literal one; the two single pairs take the
    // coordinates, giving position: [0, -12, 0].
    const Tree recruiter(
        fmt::format("{{position: [{}, {}, 0], EnemyRecruitment: {{m_enemyToRecruit: clownFish, "
                    "m_enemyPrefab: res:Prefabs/Accessories/PF_SquadReef}}}}",
                    kHome.x, kHome.y));
    const auto squad = recruiter.Get<EnemyRecruitment>();
    RunFrames(2);
    ASSERT_EQ(squad->Babies().size(), 3u);
    // Recruiting uses up the fish, so three empty handles match the three babies.
    EXPECT_EQ(std::ranges::count_if(fish, [](const auto& one) { return !one; }), 3);
    for (const auto& baby : squad->Babies()) EXPECT_EQ(baby->m_recruitment, squad);

    Destroy(squad->Babies().front()->GetGameObject());
    RunFrames(2);
    EXPECT_EQ(squad->Babies().size(), 3u);
    // The replacement cost a fourth fish, which leaves one of the five.
    EXPECT_EQ(std::ranges::count_if(fish, [](const auto& one) { return !one; }), 4);
}

/// A pet bought in the shop, in place of the baby reef shark.
class APetOfTheShop : public Babies {
protected:
    void Prepare() override { Owned().AddItemToInventory("Baby Parrot", 1, true, SharkType::reef); }
};

TEST_F(APetOfTheShop, EveryPetJoinsTheRunAndWanders) {
    ASSERT_EQ(GameLogic::babySharks().size(), 1u);
    // Only the start of the name is compared, so anything added to a spawned copy's name does no
    // harm.
    EXPECT_TRUE(Baby().Name().starts_with("PF_BabyParrot")) << Baby().Name();
    EXPECT_EQ(Baby().state(), State::wander);

    // Every other pet of the shop, joining the same run.
    constexpr const char* kPets[] = {"PF_BabyHammer",   "PF_BabyMako",     "PF_BabySeal",      "PF_BabyRobo",
                                     "PF_BabyGuard",    "PF_BabyNarwhal",  "PF_BabyEMI",       "PF_BabyAstronaut",
                                     "PF_MermaidNoera", "PF_MermaidRhoda", "PF_MermaidZombie", "PF_VampireSquid",
                                     "PF_SquadReef",    "PF_SquadTiger",   "PF_SquadVaquita"};
    // These pets skip the inventory and are spawned from their prefabs, all at the place of the
    // first pet.
    std::vector<Handle<BabyShark>> pets;
    for (const char* pet : kPets) {
        const Handle<GameObject> prefab = Resources::Load<GameObject>(std::string("Prefabs/Accessories/") + pet);
        ASSERT_TRUE(prefab) << pet;
        pets.push_back(SpawnerManager::Spawn(prefab, nullptr, BabyAt(), kIdentity)->GetComponent<BabyShark>());
    }
    RunFrames(2);
    for (size_t i = 0; i < pets.size(); ++i) {
        ASSERT_TRUE(pets[i]) << kPets[i];
        EXPECT_EQ(pets[i]->state(), State::wander) << kPets[i];
    }
}

class Abysshark : public RunningGame {
protected:
    // The evolved shark has both locks cleared before the menu is pointed at it, so it is open to
    // play by the time it becomes the current one.
    void Prepare() override {
        game.ChooseShark(SharkType::abysshark);
        SharkProgress& evolved = SharkStats::OfRoot()->GetStats(SharkType::abyssharkEvolved)->m_progress;
        evolved.buyLocked = evolved.playLocked = false;
        UIMenu_Main::Current()->CurrentShark = SharkType::abyssharkEvolved;
    }
};

TEST_F(Abysshark, InTheAbyssItRecruitsASquadOfThreeAnglers) {
    ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky; }));
    ASSERT_EQ(Shark().SharkType, SharkType::abyssharkEvolved);
    // Inactive spawners are removed as well, since they could wake up once the shark moves and add
    // creatures of their own.
    for (const auto& spawner : FindComponents<Spawner>(Inactive::Include)) Destroy(spawner->GetGameObject());
    PutSharkAt({260, -180, 0});
    Shark().m_healthDrainPerSecond = 0;
    // The squad's object may still be switched off at this point, so the search has to include
    // inactive ones. The wait below then sees it come on in the abyss.
    const auto squad = Shark().GetComponentInChildren<EnemyRecruitment>(Inactive::Include);
    ASSERT_TRUE(squad);
    ASSERT_TRUE(RunUntil([&] { return squad->GetGameObject()->ActiveInHierarchy(); }, 3));
    // Five anglers stand at 8, 10, 12, 14 and 16 units to the left, more than the squad of three
    // can take.
    for (int i = 0; i < 5; ++i) {
        SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_Angler"), nullptr,
                              Shark().position() + Vector3(-8.0f - 2 * i, 6, 0), kIdentity);
    }
    const std::string called = Localization::instance()->Get("IG_TEXTPULSE_ABYSSAURUS_SQUAD");
    // The call may have left the screen by the time the squad is full, so having seen it once is
    // remembered.
    bool calledOut = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            calledOut = calledOut || std::ranges::any_of(FindComponents<Label>(), [&](const Handle<Label>& label) {
                            return label->GetText() == called;
                        });
            return squad->Babies().size() == 3;
        },
        2));
    EXPECT_TRUE(calledOut) << "the recruits are called to the squad";
    RunSeconds(1);
    // Two anglers are left over, so a squad that ignored its limit would have grown during this
    // second.
    EXPECT_EQ(squad->Babies().size(), 3u);
}

}  // namespace
