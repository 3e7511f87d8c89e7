/*
 * Follows missions from progress to reward, and on to the last one, which opens when the first
 * eight are complete. Tests pick missions by their place in the current shark's list, so they
 * depend on its order. Some earn progress by swimming; others write counts or states directly to
 * skip the way there. Writing m_status only changes the state, while SetComplete also pays and
 * unlocks, and several tests rest on that difference.
 */
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "engine/input/InjectInput.h"
#include "liveops/missions/EventSumMission.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/MissionEventManager.h"
#include "liveops/missions/MissionShell.h"
#include "support/ProgressLines.h"
#include "support/RunningGame.h"
#include "support/Trees.h"
#include "ui/hud/UIHudManager.h"

using namespace Tarvo::MissionSystem;

namespace {

class MissionScenario : public RunningGame {
protected:
    // Asks the manager again on every call, so the tests still see the current list after a new
    // run has started.
    static const MissionAchievementsManager::Missions& Missions() {
        return App::missionAchievementsManager()->GetCurrentSharkMissions();
    }
    static Handle<EventSumMission> SwimmingLesson() { return Missions()[1].As<EventSumMission>(); }
};

}  // namespace

TEST_F(MissionScenario, SwimmingFarEnoughCompletesAMissionThatPays) {
    RunSeconds(1.5);
    EXPECT_EQ(std::ssize(App::missionAchievementsManager()->currentSharkActiveMissionsList), 8);
    EXPECT_EQ(Missions().back()->Status(), MissionStatus::eUnavailable);

    const int balance = App::sharkStats()->Currency;
    // Leaves 15 metres to swim, which keeps the test short while real swimming still completes the
    // mission.
    SwimmingLesson()->currentEventQuantity = 1485;  // of 1500 metres
    InjectInput::KeyDown(Key::LeftArrow);
    int coinsBefore = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (SwimmingLesson()->Status() == MissionStatus::eCompleted) return true;
        // Refreshed at every poll that finds the mission unfinished, so it ends as the total just
        // before completion. Coins won earlier on the way thus stay out of the difference of 60.
        coinsBefore = GameLogic::sessionStandardCurrency();
        return false;
    }));
    EXPECT_EQ(GameLogic::sessionStandardCurrency() - coinsBefore, 60);
    RunSeconds(0.4);
    game.Screenshot("mission");

    game.EndRun();
    // At least, not exactly: the run's other winnings reach the balance too.
    EXPECT_GE(App::sharkStats()->Currency, balance + 60);
    game.LeaveResults();
    game.StartRun();
    RunFrames();
    EXPECT_EQ(SwimmingLesson()->Status(), MissionStatus::eCompleted);
    EXPECT_EQ(Missions()[0]->Status(), MissionStatus::eActive);
}

TEST_F(MissionScenario, ARewardPaidDuringADeliveryIsCountedOnce) {
    const auto coinMission = [](const std::string& fields) {
        const auto mission = Tree(
                                 "EventSumMission: {m_eventCriteria: {type: MustBeType, m_requiredTypeString: "
                                 "CoinsMissionEvent}, " +
                                 fields + "}")
                                 .Get<EventSumMission>();
        mission->SetActive();
        return mission;
    };
    // Three coins complete this mission, and its reward of 100 is itself a coin event, sent while
    // the first is still being delivered.
    coinMission("requiredEventQuantity: 1, rewardAmount: 100");
    const auto later = coinMission("requiredEventQuantity: 9999");
    MissionEventManager::Instance()->FireCoinsEvent(3);
    // 3 + 100 = 103. A lost reward would leave 3, and one counted twice would give 203.
    EXPECT_EQ(later->currentEventQuantity, 103);
}

TEST_F(MissionScenario, ADyingSharkIsStillPaid) {
    Shark().SetHealthPower(0);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }));
    // Read after the death and with no frame run before the check, so the difference can only come
    // from the reward.
    const int coins = GameLogic::sessionStandardCurrency();
    SwimmingLesson()->SetComplete();
    EXPECT_EQ(GameLogic::sessionStandardCurrency(), coins + 60);
}

TEST_F(MissionScenario, TheSuperMissionUnlocksEvenWithoutAHud) {
    RunFrames();
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    // Bypasses the success handling, so the last mission stays shut until SetComplete below runs
    // it once, with no HUD to turn to.
    for (int i = 0; i < 8; ++i) Missions()[i]->m_status = MissionStatus::eCompleted;
    UIHudManager::SetInstance(nullptr);
    Missions()[0]->SetComplete();
    // Put back before any frame runs, because the rest of the game goes on with it.
    UIHudManager::SetInstance(hud);
    RunFrames();
    EXPECT_EQ(Missions().back()->Status(), MissionStatus::eActive);
}

TEST_F(MissionScenario, AMissedUnlockIsMadeGoodInTheNextRun) {
    AllowTheFirstChargeQueue();
    RunFrames();
    for (int i = 0; i < 8; ++i) Missions()[i]->m_status = MissionStatus::eCompleted;  // with no success handling
    game.EndRun();
    game.LeaveResults();
    EXPECT_EQ(Missions()[0]->Status(), MissionStatus::eCompleted);
    // All eight are complete, yet nothing has opened the last one; starting the next run has to
    // notice that.
    EXPECT_EQ(Missions().back()->Status(), MissionStatus::eUnavailable);
    game.StartRun();
    RunFrames();
    EXPECT_EQ(Missions().back()->Status(), MissionStatus::eActive);
}

TEST_F(MissionScenario, SwimmingThroughAShellAndATriggerUnlocksAndCompletes) {
    const auto reach =
        Tree(
            "EventSumMission: {hasRequiredEventQuantity: false, m_eventCriteria: {type: MustReachPoint, m_reachPoint: DodovCave}}")
            .Get<NewMission>();
    reach->SetActive();
    // Both spheres have radius 3 and lie in the shark's path to the left. The trigger spans x -11
    // to -5 and the shell -19 to -13, so they do not overlap and the trigger is met first.
    const std::string volume = "layer: HitPlayerOnly\nSphereCollider: {radius: 3, isTrigger: true}\n";
    const Tree trigger(volume + "position: [-8, -12, 0]\nEventReachTriggerMission: {m_triggerType: DodovCave}");
    const Tree shell(volume + "position: [-16, -12, 0]\nMissionShell: {}");
    shell.Get<MissionShell>()->missionToUnlock = Missions().back();

    InjectInput::KeyDown(Key::LeftArrow);
    // The shell disappears when it is taken. As it lies beyond the trigger, the shark has passed
    // both by then.
    ASSERT_TRUE(RunUntil([&] { return !shell.root; }));
    EXPECT_EQ(reach->Status(), MissionStatus::eCompleted);
    // A shell makes its mission available, whereas completing the first eight makes it active.
    EXPECT_EQ(Missions().back()->Status(), MissionStatus::eAvailable);
}

TEST_F(MissionScenario, ABoostedLeapCompletesTheFirstJumpMission) {
    RunSeconds(1.5);
    const Handle<NewMission> miniJump = Missions()[4];
    EXPECT_EQ(miniJump->Status(), MissionStatus::eActive);
    InjectInput::KeyDown(Key::UpArrow);
    InjectInput::KeyDown(Key::LeftShift);
    ASSERT_TRUE(RunUntil([&] { return miniJump->Status() == MissionStatus::eCompleted; }, 4));
    // Read at the moment of completion, so it shows that the mission did not complete below this
    // height.
    EXPECT_GE(Shark().position().y, 6);
}
