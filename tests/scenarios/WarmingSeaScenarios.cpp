#include <fmt/format.h>
#include <gtest/gtest.h>

#include "creatures/ai/TypeAttributes.h"
#include "engine/core/DateTime.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Setting.h"
#include "engine/ui/Label.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/bosses/AIJellyfishBoss.h"
#include "liveops/bosses/AITrashBoss.h"
#include "liveops/gameevents/GameEventManager2024.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/Popup_GGJamRewards_2024.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "shop/currency/CurrencyManager.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/DialogView.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudRadar.h"
#include "ui/widgets/ButtonAddOns.h"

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

/// The target creature that a spawner of the phase has brought, once the shark waits beside it.
Handle<Edible> TargetOf(Game& game, const Handle<Spawner>& spawner) {
    Handle<Edible> target;
    game.WaitUntil("the target " + spawner->Name(), [&] {
        Tarvo::Player& shark = *GameLogic::player();
        shark.SetHealthPower(shark.healthPowerMax());
        shark.GetTransform()->SetPosition(spawner->GetTransform()->Position() + Vector3(-12, 0, 0));
        shark.cachedRigidbody()->SetVelocity(kZero3);
        GameLogic::gameCamera()->Snap();
        for (const Handle<Edible>& one : FindComponents<Edible>()) {
            const Handle<SpawnedObject> spawned = one->GetComponent<SpawnedObject>();
            if (spawned && spawned->spawner() == spawner && one->GetGameObject()->ActiveInHierarchy()) target = one;
        }
        return static_cast<bool>(target);
    });
    return target;
}

/// A target taken as the shark's bite would take it; a jellyfish boss takes a hit of the shark's weapons for each
/// point of its health, each while it attacks, and bursts at the last.
void TakeTarget(Game& game, const Handle<Edible>& target) {
    if (const Handle<AIJellyfishBoss> boss = target->GetComponent<AIJellyfishBoss>()) {
        for (int hit = 1; boss && boss->HealthPoints() > 0; ++hit) {
            const int health = boss->HealthPoints();
            bool struck = false;
            game.WaitUntil("the jellyfish boss open to hit " + std::to_string(hit), [&] {
                GameLogic::player()->SetHealthPower(GameLogic::player()->healthPowerMax());
                if (!boss) return true;
                if (!struck && boss->state() == AI::State::attack) struck = boss->OnHitDone();  // open while it attacks
                return struck;
            });
            if (boss) EXPECT_EQ(boss->HealthPoints(), health - 1);
        }
        game.WaitUntil("the jellyfish boss to burst", [&] { return !boss; });
        return;
    }
    const auto kills = New<KillAccumulator>(target->GetTransform()->Position(), 0.0f, true);
    target->OnBitten(GameLogic::player()->eater(), Edible::KillStyle::instagibs, kills);
    kills->ProcessKills(true);
    RunFrames(2);
}

/// With the batteries that the phase needs, as normal runs would have brought them: its run from the event's popup,
/// every target taken, the end of the run two seconds after the last, and the popup of the next phase.
void PlayTheWarmingSeaPhase(Game& game, int32_t phase, std::string_view firstTarget) {
    ASSERT_EQ(WarmingSea()->mCurrentPhase, phase);
    game.AnswerPopups();  // the popup that the last phase's end opened, before the batteries came
    WarmingSea()->mCurrentBatteries = WarmingSea()->mBatteriesNeeded[static_cast<size_t>(phase)];
    game.WaitUntil("the event's button", [] { return UiInput::CanReach("BtnGameEvent"); });
    game.Tap("BtnGameEvent");
    game.WaitUntil("the event's popup", PopupShowing);
    RunSeconds(1);
    game.Tap("BtnPlay");
    game.WaitFor(Game::State::InGame);
    const std::vector<Handle<Spawner>> targets = WarmingSea()->mSpawnersToFind;
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0]->Name(), firstTarget);
    game.WaitUntil("the intro", [] { return !FindComponents<DialogView>().empty(); });
    game.WaitUntil("the intro to end", [] { return FindComponents<DialogView>().empty(); });
    for (const Handle<Spawner>& spawner : targets) TakeTarget(game, TargetOf(game, spawner));
    game.Screenshot(fmt::format("warming-sea-phase-{}", phase));
    game.WaitFor(Game::State::ResultsScreen);
    EXPECT_EQ(WarmingSea()->mCurrentPhase, phase + 1);
    RunSeconds(1);
    if (UiInput::Find("SkipArea")) game.Tap("SkipArea");
    game.Tap("BtnNext");
    game.WaitUntil("the event's popup", PopupShowing);
}

/// Back on the main menu after a first run, after which the event shows. The battle pass is off, since its rewards
/// would come first after each run.
void ReachTheWarmingSeaMenu(Game& game) {
    BattlePassManager::Instance()->mEnabled = false;
    game.StartRun();
    game.EndRun();
    game.LeaveResults();
    game.GoToMainMenu();
}

}  // namespace

TEST(WarmingSeaScenario, ThePhaseOf2040IsPlayedToItsEndAndThe2070sAwait) {
    AllowTheFirstChargeQueue();
    DateTheWarmingSea();
    Game::Session([] {
        Game game;
        ReachTheWarmingSeaMenu(game);
        ASSERT_TRUE(WarmingSea());
        EXPECT_TRUE(WarmingSea()->IsActive());
        game.WaitUntil("the event's button", [] { return UiInput::CanReach("BtnGameEvent"); });
        game.Screenshot("warming-sea-menu");
        game.Tap("BtnGameEvent");
        game.WaitUntil("the event's popup", PopupShowing);
        RunSeconds(1);
        EXPECT_FALSE(CurrencyManager::Instance()->isUICurrencyEnabled()) << "the coins and gems give way to the popup";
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
        // Short of batteries, Play is greyed out as well as dead.
        const Handle<ButtonAddOns> play = PopupManager::Instance()
                                              ->GetCurrentPopup<Popup_GGJamRewards_2024>()
                                              ->GetTransform()
                                              ->FindDescendant("BtnPlay")
                                              ->GetComponent<ButtonAddOns>();
        ASSERT_TRUE(play);
        EXPECT_EQ(play->RenderedAs(), ButtonAddOns::ERenderedAs::Disabled);
        RunSeconds(1);
        game.Screenshot("warming-sea-popup-2070");
        game.AnswerPopups();
        EXPECT_TRUE(CurrencyManager::Instance()->isUICurrencyEnabled()) << "and come back once it is closed";
        WarmingSea()->mBatteriesStorage = 2;  // two waiting in the sea, short of the nine the stock holds
        RunFrames(2);
        game.Screenshot("warming-sea-menu-2070");  // the bubble of the batteries waiting in the sea
        const Handle<Label> nextBattery =
            UiInput::Find("BatteryBubble")->GetTransform()->Find("Time")->GetComponent<Label>();
        EXPECT_EQ(nextBattery->GetColor(), Color(0, 0, 0, 1)) << "the time to the next battery, dark on its white edge";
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

TEST(WarmingSeaScenario, EachPhaseIsPlayedInTurnUpToTheJellyfishBossesOf2100AndThePrizeWaits) {
    AllowTheFirstChargeQueue();
    AllowTheScoresCooldown();
    DateTheWarmingSea();
    Game::Session([] {
        Game game;
        ReachTheWarmingSeaMenu(game);
        ASSERT_TRUE(WarmingSea());
        PlayTheWarmingSeaPhase(game, GameEventManager2024::PHASE_2040, "SP_DAZ2024_2040_Target1");
        PlayTheWarmingSeaPhase(game, GameEventManager2024::PHASE_2070, "SP_DAZ2024_2070_Target1");
        PlayTheWarmingSeaPhase(game, GameEventManager2024::PHASE_2090, "SP_DAZ2024_2090_Target1");
        PlayTheWarmingSeaPhase(game, GameEventManager2024::PHASE_2100, "SP_DAZ2024_2100_Target1");
        EXPECT_EQ(WarmingSea()->mJellyBossKilled, 3);
        EXPECT_FALSE(WarmingSea()->IsPlayButtonAvailable()) << "no phase is left";
        EXPECT_EQ(WarmingSea()->GetRewards()[0]->mState, GameEventManager2024::Reward::EState::Ready);
        game.Screenshot("warming-sea-prize");
    });
}

TEST(WarmingSeaScenario, ANormalRunLaysABatteryAheadOfTheSharkAndTheEatenOneCounts) {
    AllowTheFirstChargeQueue();
    DateTheWarmingSea();
    Game::Session([] {
        Game game;
        ReachTheWarmingSeaMenu(game);
        ASSERT_TRUE(WarmingSea());
        WarmingSea()->mBatteriesStorage = 2;  // two came in since the phase began
        const int32_t collected = WarmingSea()->mCurrentBatteries;
        game.StartRun();
        ASSERT_FALSE(GameEventsManagersController::Instance()->IsPlayingGameEvent);
        const auto batteryInSea = [] {
            Handle<Edible> battery;
            for (const Handle<TypeAttributes>& thing : FindComponents<TypeAttributes>()) {
                if (thing->m_ID == "battery") battery = thing->GetComponent<Edible>();
            }
            return battery;
        };
        const Hands hands(Hands::Device::Keyboard);
        for (int second = 0; second < 60 && !batteryInSea(); ++second) hands.Swim({1, 0}, 1);
        const Handle<Edible> battery = batteryInSea();
        ASSERT_TRUE(battery) << "a battery appears ahead of a shark that swims";
        game.Screenshot("warming-sea-battery");
        const auto kills = New<KillAccumulator>(battery->GetTransform()->Position(), 0.0f, true);
        battery->OnBitten(GameLogic::player()->eater(), Edible::KillStyle::instagibs, kills);
        kills->ProcessKills(true);
        RunFrames(3);
        EXPECT_EQ(WarmingSea()->mCurrentBatteries, collected + 1);
        EXPECT_EQ(WarmingSea()->mBatteriesStorage, 1);
        game.EndRun();
        game.LeaveResults();
    });
}
