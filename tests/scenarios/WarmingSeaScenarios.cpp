#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Setting.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/bosses/AITrashBoss.h"
#include "liveops/gameevents/DAZ2023SpawnersController.h"
#include "liveops/gameevents/GameEventManager2024.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "liveops/gameevents/Popup_GGJamRewards_2024.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/DialogView.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudRadar.h"

namespace {

constexpr int64_t kDay = 86400;

/// The switch reply dates the warming-sea event from a day ago to four weeks on.
void DateTheWarmingSea() {
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    Setting::Override("servers.switches", fmt::format("generativepersonswitch hyppocampusswitch anniversarystart={} "
                                                      "anniversaryend={}",
                                                      now - kDay, now + 28 * kDay));
}

Ref<GameEventManager2024> WarmingSea() {
    return GameEventsManagersController::Instance()->GameEventManager.As<GameEventManager2024>();
}

bool PopupShowing() { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards_2024>()); }

/// Brings the shark to a target's spawner until its boss is out, and breaks the boss up as five rams would.
void BreakUpTheBossOf(Game& game, const Handle<Spawner>& spawner) {
    Handle<AITrashBoss> boss;
    game.WaitUntil("the trash boss", [&] {
        Tarvo::Player& shark = *GameLogic::player();
        shark.GetTransform()->SetPosition(spawner->GetTransform()->Position() + Vector3(-12, 0, 0));
        shark.cachedRigidbody()->SetVelocity(kZero3);
        GameLogic::gameCamera()->Snap();
        for (const Handle<AITrashBoss>& one : FindComponents<AITrashBoss>()) {
            if (Distance(one->GetTransform()->Position(), spawner->GetTransform()->Position()) < 8) boss = one;
        }
        return static_cast<bool>(boss);
    });
    const auto kills = New<KillAccumulator>(boss->GetTransform()->Position(), 0.0f, true);
    boss->GetComponent<Edible>()->OnBitten(GameLogic::player()->eater(), Edible::KillStyle::instagibs, kills);
    kills->ProcessKills(true);
    RunFrames(2);
}

}  // namespace

TEST(WarmingSeaScenario, ThePhaseOf2040IsPlayedToItsEndAndThe2070sAwait) {
    DateTheWarmingSea();
    Game::Session([] {
        Game game;
        BattlePassManager::Instance()->mEnabled = false;  // its rewards would come first after each run
        game.StartRun();                                  // a first run, after which the event shows
        game.EndRun();
        game.LeaveResults();
        game.GoToMainMenu();
        ASSERT_TRUE(WarmingSea());
        EXPECT_TRUE(WarmingSea()->IsActive());
        game.WaitUntil("the event's button", [] { return UiInput::CanReach("BtnGameEvent"); });
        game.Screenshot("warming-sea-menu");
        game.Tap("BtnGameEvent");
        game.WaitUntil("the event's popup", PopupShowing);
        RunSeconds(1);
        game.Screenshot("warming-sea-popup-2040");
        game.Tap("BtnPlay");
        game.WaitFor(Game::State::InGame);
        ASSERT_TRUE(GameEventsManagersController::Instance()->IsPlayingGameEvent);

        // Only the event's creatures: the standard spawners are gone, the year's world is in.
        EXPECT_FALSE(GameObject::Find("Spawners/A-Spawners"));
        const std::vector<Handle<Spawner>> targets = WarmingSea()->mSpawnersToFind;
        ASSERT_EQ(targets.size(), 3u);
        EXPECT_EQ(targets[2]->Name(), "SP_DAZ2024_2040_Target3");
        EXPECT_EQ(WarmingSea()->mRadars.size(), 3u);

        // The intro under water, then the markers.
        game.WaitUntil("the intro", [] { return !FindComponents<DialogView>().empty(); });
        game.Screenshot("warming-sea-intro");
        game.WaitUntil("the markers",
                       [] { return FindComponents<DialogView>().empty() && !FindComponents<UIHudRadar>().empty(); });

        BreakUpTheBossOf(game, targets[0]);
        BreakUpTheBossOf(game, targets[1]);
        EXPECT_EQ(WarmingSea()->mTrashBossKilled, 2);
        BreakUpTheBossOf(game, targets[2]);
        EXPECT_EQ(WarmingSea()->mTrashBossKilled, 3);
        EXPECT_FALSE(FindComponents<DialogView>().empty());  // "任务完成！"
        game.Screenshot("warming-sea-completed");
        game.WaitFor(Game::State::ResultsScreen);
        EXPECT_EQ(WarmingSea()->mCurrentPhase, GameEventManager2024::PHASE_2070);
        RunSeconds(1);
        if (UiInput::Find("SkipArea")) game.Tap("SkipArea");
        game.Tap("BtnNext");
        game.WaitUntil("the popup of 2070", PopupShowing);
        EXPECT_EQ(WarmingSea()->GetBattriesCollected(), "0/12");
        RunSeconds(1);
        game.Screenshot("warming-sea-popup-2070");
        game.AnswerPopups();
        game.Screenshot("warming-sea-menu-2070");  // the bubble of the batteries waiting in the sea
    });
    // A restart keeps the phase and the kills.
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        ASSERT_TRUE(WarmingSea());
        EXPECT_EQ(WarmingSea()->mCurrentPhase, GameEventManager2024::PHASE_2070);
        EXPECT_EQ(WarmingSea()->mSpawnersKilled.size(), 3u);
        EXPECT_EQ(WarmingSea()->mCurrentBatteries, 0);
    });
}

TEST(HalloweenScenario, TheStoryBeginsOnTheMangroveCoastWithTheFirstLostMermaid) {
    Game::Session([] {
        Game game;
        BattlePassManager::Instance()->mEnabled = false;
        game.StartRun();
        game.EndRun();
        game.LeaveResults();
        game.GoToMainMenu();
        // The story's record, as the live events would hand it over.
        GameEventsManagersController::Instance()->InitGameEventManager(Json::Parse(R"({
            "GameEventClass": "GameEventsManager2023", "GameMode": "halloween", "TidTitle": "GGJ23_HALLOWEEN_INFO_TITLE",
            "TotalEventPointsToCollect": 400, "EventPointsSegmentGoals": 4, "GameTriggers": "Halloween",
            "FirstGameTrigger": "Intro", "Rewards": ["Coins:100", "Gems:5", "Coins:300", "Gems:20"]})"),
                                                                       RunningGameEventRecord("halloween1"));
        RunSeconds(1);
        game.WaitUntil("the event's button", [] { return UiInput::CanReach("BtnGameEvent"); });
        game.Tap("BtnGameEvent");
        game.WaitUntil("the story's popup", [] { return PopupManager::Instance()->IsPopupShowing(); });
        RunSeconds(1);
        game.Tap("BtnPlay");
        game.WaitFor(Game::State::InGame);
        ASSERT_TRUE(GameEventsManagersController::Instance()->IsPlayingGameEvent);
        ASSERT_TRUE(GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>());
        ASSERT_TRUE(DAZ2023SpawnersController::Instance()) << "the story's missions are in its world";
        game.WaitUntil("the story's intro", [] { return !FindComponents<DialogView>().empty(); });
        game.Screenshot("halloween-intro");
        game.WaitUntil("the first mission",
                       [] { return GameTriggersManager::Instance()->GetCurrentGameTriggerSku() == "SaveMermaid1"; });
        const Handle<GameObject> point = DAZ2023SpawnersController::Instance()->CurrentActiveSpawner();
        ASSERT_TRUE(point);
        EXPECT_EQ(point->Name(), "Mermaid1A") << "the farther of her two places";
    });
}
