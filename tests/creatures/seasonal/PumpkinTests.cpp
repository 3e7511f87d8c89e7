/*
 * Plays the Halloween pumpkin hunt from a first pumpkin to the reward, in real runs. Progress
 * lives in the PumpkinsCollected flags of SharkStats, indexed by pumpkin number from 0 to 14; the
 * tests set them before a run to stand for earlier finds, and wait on them to learn that a pumpkin
 * was eaten. PumpkinManager starts from the flags already set and steps through its reward states
 * once the count reaches fifteen. The Halloween switch and the flags go in at the main menu, ahead
 * of the run that is to use them.
 */
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "creatures/hazards/Projectile.h"
#include "creatures/seasonal/Pumpkins.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "run/eating/Edible.h"
#include "run/effects/AutoDeleter.h"
#include "run/spawning/SpawnerManager.h"
#include "run/spawning/SpecialSpawners.h"
#include "shop/inventory/InventoryManager.h"
#include "support/ProgressLines.h"
#include "support/RunningGame.h"

namespace {

// Returned by reference, so a write through it changes the player's stats themselves.
std::vector<bool>& Collected() { return SharkStats::OfRoot()->PumpkinsCollected; }

void SwitchHalloweenOn() { RemoteConfigManager::Instance().OverrideVariable("RemoteConfigSwitch.Halloween", true); }

// Inactive objects are searched too, so a spawner is found whether or not it is awake. The result
// is null for a number that no spawner carries, and callers use it directly, so they must pass one
// of the hunt's numbers.
Handle<Spawner> SpawnerOf(int number) {
    for (const auto& data : FindComponents<PumpkinSpawnerData>(Inactive::Include)) {
        if (data->m_pumkinNumber == number) return data->GetComponent<Spawner>();
    }
    return nullptr;
}

/// Swims the shark into pumpkin `number` from its left, with the keys, until it has been collected.
void EatPumpkin(int number) {
    const Vector3 place = SpawnerOf(number)->GetTransform()->Position();
    RunningGame::PutSharkAt(place + Vector3(-4, 0, 0));
    GameLogic::player()->GetTransform()->SetRotation(kIdentity);
    // Looks afresh on each call, because the pumpkin does not exist until its spawner makes it;
    // until then the handle is null.
    const auto pumpkin = [number] {
        for (const auto& edible : FindComponents<PumpkinEdible>()) {
            if (edible->m_pumpkinNumber == number) return edible;
        }
        return Handle<PumpkinEdible>();
    };
    ASSERT_TRUE(RunUntil([&] { return !!pumpkin(); }, 2)) << "pumpkin " << number << " does not spawn";
    // The shark swims on while the pumpkin appears: line it up again, just short of the pumpkin.
    RunningGame::PutSharkAt(pumpkin()->GetTransform()->Position() + Vector3(-4, 0, 0));
    GameLogic::player()->GetTransform()->SetRotation(kIdentity);
    InjectInput::KeyDown(Key::D);
    const bool eaten = RunUntil([&] { return Collected()[static_cast<size_t>(number)]; }, 4);
    // The key goes up before the assertion, which returns at once on failure and would leave it
    // held down.
    InjectInput::KeyUp(Key::D);
    ASSERT_TRUE(eaten) << "pumpkin " << number << " is not eaten";
}

/// A run with the Halloween hunt switched on, and the pumpkins of `m_found` collected in earlier runs.
class HalloweenRun : public RunningGame {
protected:
    void Prepare() override {
        game.GoToMainMenu();
        SwitchHalloweenOn();
        // at() throws on a number outside the flags, so a bad entry in m_found stops the test
        // rather than writing past the end.
        for (int number : m_found) Collected().at(static_cast<size_t>(number)) = true;
    }

    void SetUp() override {
        RunningGame::SetUp();
        ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky && !App::paused(); }));
        manager = FindComponent<PumpkinManager>();
        ASSERT_TRUE(manager);
    }

    // Must be filled before HalloweenRun::Prepare reads it; a derived fixture does so at the top
    // of its own Prepare.
    std::vector<int> m_found;
    Handle<PumpkinManager> manager;
};

TEST_F(HalloweenRun, EachPumpkinEatenIsCollectedAndBurstsIntoPulp) {
    AllowTheFirstChargeQueue();
    EXPECT_EQ(manager->GetGameObject()->Name(), "PF_PumpkinManager");
    EatPumpkin(4);
    EXPECT_EQ(PumpkinEdible::m_pumkpinManager, manager);
    EXPECT_TRUE(Collected()[4]);
    EXPECT_EQ(manager->pumkinsCollected(), 1);
    EXPECT_EQ(manager->rewardsState(), PumpkinManager::RewardState::Idle);
    EXPECT_FALSE(DeathballLockableSpawner::UnlockCheck());
    size_t most = 0;  // fifteen pieces, one a frame, once the pumpkin reaches the mouth
    EXPECT_TRUE(RunUntil([&] { return (most = std::max(most, FindComponents<AutoDeleter>().size())) == 15; }, 2));
    game.Screenshot("pumpkin-burst");
    // Ten more frames without a sixteenth piece show that the burst has ended at fifteen.
    RunFrames(10);
    EXPECT_EQ(FindComponents<AutoDeleter>().size(), 15u);
    EXPECT_TRUE(RunUntil([] { return FindComponents<AutoDeleter>().empty(); }, 2.5));
    game.EndRun();
    game.LeaveResults();
    ASSERT_TRUE(Collected()[4]);  // and kept for the next runs
    // The static handle to the manager must not outlive its run.
    EXPECT_FALSE(PumpkinEdible::m_pumkpinManager);
}

// Numbers 0 to 13 are found already, which leaves pumpkin 14 as the last.
class HalloweenRunWithFourteen : public HalloweenRun {
protected:
    void Prepare() override {
        for (int number = 0; number < 14; ++number) m_found.push_back(number);
        HalloweenRun::Prepare();
    }
};

TEST_F(HalloweenRunWithFourteen, TheLastPumpkinPansTheCameraToTheRewardAndUnlocksTheDeathBall) {
    EXPECT_EQ(manager->pumkinsCollected(), 14);
    EXPECT_EQ(SpawnerOf(3)->state(), Spawner::State::dead);
    EatPumpkin(14);
    EXPECT_EQ(manager->rewardsState(), PumpkinManager::RewardState::CatchThemAll);
    EXPECT_TRUE(DeathballLockableSpawner::UnlockCheck());
    // The states follow in time: CatchThemAll on the fifteenth pumpkin, PanCamera within 1.6
    // seconds, and Inactive at most 3.7 seconds after that, 1 spent below and 2.7 waited. The
    // shark is held still during the pan and can move again once it ends.
    EXPECT_TRUE(RunUntil([&] { return manager->rewardsState() == PumpkinManager::RewardState::PanCamera; }, 1.6));
    RunSeconds(1);
    game.Screenshot("pumpkin-pan");
    const Vector3 target = manager->m_cameraTarget->Position();
    EXPECT_NEAR(GameLogic::gameCamera()->GetTransform()->Position().x, target.x, 0.01f);
    EXPECT_FALSE(Shark().SharkCanMove());
    EXPECT_TRUE(RunUntil([&] { return manager->rewardsState() == PumpkinManager::RewardState::Inactive; }, 2.7));
    RunFrames(2);
    EXPECT_TRUE(Shark().SharkCanMove());
    EXPECT_NEAR(GameLogic::gameCamera()->GetTransform()->Position().x, Shark().position().x, 15);

    // The death ball wakes below the lantern and blows apart what swims into it, counting down its lives.
    PutSharkAt(target + Vector3(-7, -15, 0));
    const auto ball = [] {
        for (const Handle<Projectile>& each : FindComponents<Projectile>()) {
            if (each->m_PersistantProjectileClass == Projectile::PersistantProjectileClass::deathBall) return each;
        }
        return Handle<Projectile>();
    };
    ASSERT_TRUE(RunUntil([&] { return !!ball(); }, 5)) << "the death ball wakes";
    const auto cod = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_Cod"), nullptr,
                                           ball()->GetTransform()->Position(), kIdentity)
                         ->GetComponent<Edible>();
    EXPECT_TRUE(RunUntil([&] { return !cod || cod->isDying(); }, 2));
    EXPECT_LT(Projectile::m_PersistantProjectileLives_deathBall, Projectile::kDeathBallLives) << "a life used";
    RunSeconds(1);
    game.Screenshot("death-ball");
}

TEST_F(HalloweenRunWithFourteen, ANumberOutsideTheHuntCountsNothing) {
    int heard = -1;
    PumpkinManager::HandlePumpkinCollected = {kNoOwner, [&heard](int number) { heard = number; }};
    // The hunt's numbers end at 0 and 14, so these are the nearest ones outside. With fourteen
    // found, counting either would make fifteen and set off the reward.
    for (int number : {-1, 15}) manager->OnPumpkinCollected(number);
    EXPECT_EQ(manager->pumkinsCollected(), 14);
    EXPECT_EQ(heard, -1);
    EXPECT_EQ(manager->rewardsState(), PumpkinManager::RewardState::Idle);
}

TEST(HalloweenScenario, ACollectedPumpkinStaysGoneInTheNextRunsAndOnTheMap) {
    AllowTheFirstChargeQueue();
    // The first run has a session to itself, so the second Game can know of pumpkin 9 just through
    // the progress that was kept.
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        SwitchHalloweenOn();
        game.StartRun();
        EatPumpkin(9);
        game.EndRun();
        game.LeaveResults();
    });
    Game game;
    game.GoToMainMenu();
    SwitchHalloweenOn();
    GameProgress::BizLogic::mGameMapFlow = GameProgress::BizLogic::EGameMapFlow::AvailableForFree;
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Treasure Map", 1, false);  // which shows the hunt's markers
    game.StartRun();
    EXPECT_TRUE(Collected()[9]);
    EXPECT_EQ(FindComponent<PumpkinManager>()->pumkinsCollected(), 1);
    EXPECT_EQ(SpawnerOf(9)->state(), Spawner::State::dead);
    EXPECT_NE(SpawnerOf(8)->state(), Spawner::State::dead);
    UiInput::Press(Key::M);
    ASSERT_TRUE(RunUntil([] { return App::paused(); }));
    RunFrames(2);
    game.Screenshot("pumpkin-map");
    const auto markers = FindComponent<PumpkinMapManager>();
    ASSERT_TRUE(markers);
    ASSERT_EQ(markers->m_Pumpkins.size(), 15u);
    // Markers share the pumpkins' numbers: all fifteen are in the list, and just the one for
    // pumpkin 9 is switched off.
    for (size_t number = 0; number < 15; ++number) EXPECT_EQ(markers->m_Pumpkins[number]->ActiveSelf(), number != 9);
}

}  // namespace
