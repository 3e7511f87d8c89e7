#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Time.h"
#include "engine/resources/Content.h"
#include "engine/ui/Label.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointController.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "regional/shell/dailyshark/TaskKinds.h"
#include "regional/shell/dailyshark/TaskTime.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

using QRV::DailySharkController;
using QRV::GameMode;
using QRV::QRVTaskEvent;
using Result = QRV::TaskRewardType::Result;

/// Every kind, duels and points included, with targets that the cases below work out by hand.
constexpr const char* kTasks = R"(
DailySharkController: {}
children:
  Visit: {TaskTime: {total: 1, reward: {key: Coins, value: 200}, hourStart: 20, hourEnd: 21}}
  Play: {TaskPlay: {total: 3, reward: {key: Coins, value: 300}}}
  Coins: {TaskCoin: {total: 150, reward: {key: Gems, value: 2}}}
  Score: {TaskScore: {total: 2147483647, reward: {key: Coins, value: 1}}}
  Survive: {TaskSurvive: {total: 90, reward: {key: Coins, value: 250}}}
  Eat: {TaskEat: {total: 60, reward: {key: Antidote, value: 1}}}
  Save: {TaskSave: {total: 2, reward: {key: Points, value: 5}}}
  Collect: {TaskCollect: {total: 1, reward: {key: Gems, value: 3}, sharkMin: mako}}
  Duels: {TaskPVP: {total: 1, reward: {key: Points, value: 10}}}
)";

// Supplies the task list from its constructor, so that merely declaring a member of this type
// ahead of the game puts the list in place before the game boots.
struct ProvidedTasks {
    ProvidedTasks() { Content::Provide("resources/Prefabs/Regional/DailySharkController.yaml", kTasks); }
};

// Starts each case at the main menu with popups answered, no saved task progress and the regional
// clock at UTC+8. The controller and its tasks belong to the running game, so the helpers look
// them up on each call and keep no pointer.
class DailyShark : public testing::Test {
protected:
    DailyShark() {
        // Fixed before the menu comes up, so that hours such as 05:00 and 20:00 do not depend on
        // the time zone of the machine.
        TimeZone::SetFixed(TimeSpan::FromHours(8));
        game.GoToMainMenu();
        game.AnswerPopups();
        // An empty map takes the place of the task record, so nothing counted earlier can reach
        // the case.
        QRV::QRVTool::setUserDataDictionaryByKey(QRV::UserDataKey::task, Value::NewMap());
    }

    static DailySharkController& Controller() { return *QRV::QRVManager::Instance()->dailySharkController; }
    // Finds a task by its class. This works because the list above has one task of each kind; with
    // two of a kind a case could not tell which one it got.
    template <class T>
    static T& The() {
        return *Controller().GetComponentInChildren<T>();
    }
    // Takes its numbers in the same order as fireGameOver, so one row of a table can serve both
    // calls.
    static QRVTaskEvent Run(int coin, int64_t score, int second, int prey, int save, int treasure,
                            GameMode mode = GameMode::PVE) {
        return {coin, score, second, prey, save, treasure, mode};
    }
    /// Moves the clock on to the next time that the regional clock reads this hour and minute.
    static void ClockTo(int hour, int minute = 0) {
        const DateTime now = QRV::ServerTimeManager::Now();
        DateTime at = now.Date().AddHours(hour).AddMinutes(minute);
        // An equal time also moves on a day, so the clock never stands still or runs backwards. At
        // 20:59, asking for 21:00 advances one minute; asking for 20:59 again advances 24 hours.
        if (at <= now) at = at.AddDays(1);
        Clock::Advance((at - now).TotalSeconds());
    }
    // Gives an empty string when no popup is up or the current one is of another type, so a
    // missing message shows as a failed comparison and not as a crash.
    static std::string MessageText() {
        const Handle<Popup_Message> popup = PopupManager::Instance()->GetCurrentPopup().As<Popup_Message>();
        return popup ? popup->m_messageLabel->GetText() : "";
    }

    // Must stay above game: members are constructed in the order of their declaration, and the
    // game reads the task list while it starts.
    ProvidedTasks provided;
    Game game;
};

}  // namespace

// Before 05:00 the date still belongs to the day before. One second to five on 30 December gives
// 20261229, and 02:00 on 1 January 2027 goes back over the year's end to 20261231.
TEST_F(DailyShark, TheTaskDayTurnsAtFiveOnTheRegionalClock) {
    struct Case {
        DateTime at;
        const char* key;
    };
    for (const auto& [at, key] : {Case{DateTime(2026, 12, 30, 4, 59, 59), "20261229"},
                                  {DateTime(2026, 12, 30, 5, 0, 0), "20261230"},
                                  {DateTime(2027, 1, 1, 2, 0, 0), "20261231"}}) {
        EXPECT_EQ(DailySharkController::getKey(at), key) << at.ToString();
    }

    // The first run falls one minute before the turn, and the 61 seconds carry the clock just past
    // it. A missing wipe would show as 2 after the second run.
    ClockTo(4, 59);
    Controller().fireGameOver(0, 0, 0, 0, 0, 0, GameMode::PVE);
    EXPECT_EQ(The<QRV::TaskPlay>().Value(), 1);
    RunSeconds(61);
    Controller().fireGameOver(0, 0, 0, 0, 0, 0, GameMode::PVE);
    EXPECT_EQ(The<QRV::TaskPlay>().Value(), 1) << "wiped at 05:00, then counted";
    EXPECT_EQ(QRV::QRVTool::getUserDataByKey(QRV::UserDataKey::taskKey, ""),
              DailySharkController::getKey(QRV::ServerTimeManager::Now()));
}

// Coins and survival keep the day's best, while runs played, prey, saves, treasures and duels add
// up. A task that has reached its total takes no more, yet the run that finishes it counts in
// full: prey goes 20, 30, 75 against a total of 60.
TEST_F(DailyShark, RunsKeepTheBestOfTheDayOrAddUpAndAFinishedTaskStandsStill) {
    struct Step {
        QRVTaskEvent run;
        int play, coin, survive, eat, save, collect, duels;
    };
    // Each line gives the values after that run.
    const Step steps[] = {
        {Run(100, 500, 40, 20, 1, 0), 1, 100, 40, 20, 1, 0, 0},
        {Run(60, 300, 30, 10, 0, 0), 2, 100, 40, 30, 1, 0, 0},   // worse: the best stays
        {Run(0, 0, 0, 0, 0, 0), 3, 100, 40, 30, 1, 0, 0},        // an empty run still counts as played
        {Run(200, 900, 95, 45, 2, 1), 3, 200, 95, 75, 3, 1, 0},  // done: no further count, values not capped
        {Run(500, 100, 120, 5, 1, 1, GameMode::PVP), 3, 200, 95, 75, 3, 1, 1},  // a duel is no normal run
    };
    for (int line = 0; const Step& step : steps) {
        // Puts the number of the step, counted from 1, into any failure message, since the same
        // checks run for all five steps.
        SCOPED_TRACE(++line);
        const QRVTaskEvent& run = step.run;
        Controller().fireGameOver(run.coin, run.score, run.second, run.prey, run.save, run.treasure, run.gameMode);
        EXPECT_EQ(The<QRV::TaskPlay>().Value(), step.play);
        EXPECT_EQ(The<QRV::TaskCoin>().Value(), step.coin);
        EXPECT_EQ(The<QRV::TaskSurvive>().Value(), step.survive);
        EXPECT_EQ(The<QRV::TaskEat>().Value(), step.eat);
        EXPECT_EQ(The<QRV::TaskSave>().Value(), step.save);
        EXPECT_EQ(The<QRV::TaskCollect>().Value(), step.collect);
        EXPECT_EQ(The<QRV::TaskPVP>().Value(), step.duels);
    }
    // 1000 coins would beat the best of 200, but the total of 150 was reached in the fourth step,
    // so the task refuses the event and says so by its result.
    EXPECT_FALSE(The<QRV::TaskCoin>().fireEvent(Run(1000, 0, 0, 0, 0, 0))) << "done for the day";
}

// The score arrives as 64 bits and progress is an int. A plain narrowing would turn 5,000,000,000
// into 705,032,704 and leave the task unfinished; held at 2,147,483,647 it meets the total
// exactly.
TEST_F(DailyShark, AScoreBeyondTheProgressRangeCountsAsItsLargestValue) {
    Controller().fireGameOver(0, 5'000'000'000, 0, 0, 0, 0, GameMode::PVE);
    EXPECT_EQ(The<QRV::TaskScore>().Value(), std::numeric_limits<int>::max());
    EXPECT_TRUE(The<QRV::TaskScore>().isDone());
}

// The start hour is inside the window and the end hour outside: 20:00 and 20:59 count, 19:59 and
// 21:00 do not.
TEST_F(DailyShark, TheVisitIsDoneOnlyByOpeningTheMenuInsideItsHours) {
    struct Case {
        int hour, minute;
        bool done;
    };
    for (const auto& [hour, minute, done] : {Case{19, 59, false}, {20, 0, true}, {20, 59, true}, {21, 0, false}}) {
        SCOPED_TRACE(hour * 100 + minute);
        // With the key emptied, the next report sees another day and wipes the progress. Otherwise
        // the visit completed at 20:00 would still be done at 20:59, and the check after the run
        // would fail.
        QRV::QRVTool::setUserDataByKey(QRV::UserDataKey::taskKey, "");  // a fresh day each time
        ClockTo(hour, minute);
        Controller().fireGameOver(10, 10, 10, 10, 10, 10, GameMode::PVE);
        EXPECT_FALSE(The<QRV::TaskTime>().isDone()) << "runs never complete it";
        // This is the call that stands for opening the menu. It comes after the run so that the
        // two effects on the visit can be told apart.
        Controller().fireCheckToResetTask();
        EXPECT_EQ(The<QRV::TaskTime>().isDone(), done);
    }
    EXPECT_EQ(The<QRV::TaskTime>().Description(), "每天20:00至21:00来看看，领取200金币");
}

// With the clock not ready there is no telling which day a run belongs to. The run is dropped, the
// reset check answers false, and no day key is written.
TEST_F(DailyShark, WithoutTheRegionalClockNothingIsCounted) {
    QRV::ServerTimeManager::Instance()->isReady = false;
    Controller().fireGameOver(100, 100, 100, 100, 100, 100, GameMode::PVE);
    EXPECT_FALSE(Controller().fireCheckToResetTask());
    EXPECT_EQ(The<QRV::TaskPlay>().Value(), 0);
    EXPECT_EQ(QRV::QRVTool::getUserDataByKey(QRV::UserDataKey::taskKey, ""), "");
}

TEST_F(DailyShark, AClaimPaysOnceAndTheOrderPutsTheVisitFirstAndClaimedTasksLast) {
    ClockTo(20, 30);
    // Completes the visit, as 20:30 lies within its hours.
    Controller().fireCheckToResetTask();
    // 200 coins finish the coin task (total 150), and one treasure finishes the collection, which
    // still waits for the mako. The other numbers stay below their totals.
    Controller().fireGameOver(200, 10, 10, 10, 0, 1, GameMode::PVE);
    Controller().rebuildTasks();
    std::vector<std::string> order;
    for (const Handle<QRV::Task>& task : Controller().Tasks()) order.push_back(task->TID());
    // The visit, then the claimable coins, then those under way in their order, then the locked collection.
    EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "2", "4", "5", "6", "7", "9", "8"}));

    QRV::TaskTime& visit = The<QRV::TaskTime>();
    const int coins = QRV::Currency::coins();
    // Default stands for no answer yet, which makes it possible to tell a callback that never ran
    // from one that reported a failure.
    Result answer = Result::Default;
    // The result is checked straight after this call, with no frames run in between: a coin reward
    // must answer before claim returns.
    visit.claim({Keep(&visit), [&](Result result) { answer = result; }});
    EXPECT_EQ(answer, Result::Success);
    EXPECT_EQ(QRV::Currency::coins(), coins + 200);
    EXPECT_TRUE(visit.isClaimed());
    EXPECT_FALSE(visit.canClaim());
    EXPECT_TRUE(FindComponent<QRV::QRVTipReward>());
    // The list is sorted when it is rebuilt. The claimed visit now falls from the first place to
    // the last, behind even the locked collection.
    Controller().rebuildTasks();
    EXPECT_EQ(Controller().Tasks().back()->TID(), "1");
}

TEST_F(DailyShark, AFullItemAndPointsWithoutTheDuelServerPayNothing) {
    // 60 prey and 2 saves meet the totals of the item task and of the save task, and the duel that
    // follows meets the third, so it is not unfinished progress that holds back the claims below.
    Controller().fireGameOver(0, 0, 0, 60, 2, 0, GameMode::PVE);
    Controller().fireGameOver(0, 0, 0, 0, 0, 0, GameMode::PVP);
    Localization& texts = *Localization::instance();

    // With ten already held, the single antidote of the reward no longer fits. The claim must
    // answer Overflow and leave the task unclaimed, so that the player can come back for it.
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Antidote", 10, false);
    QRV::TaskEat& eat = The<QRV::TaskEat>();
    Result answer = Result::Default;
    eat.claim({Keep(&eat), [&](Result result) { answer = result; }});
    EXPECT_EQ(answer, Result::Overflow);
    EXPECT_FALSE(eat.isClaimed());
    EXPECT_EQ(MessageText(), texts.Get("QRV_SHARKDAILY_TIP_ITEMMAX", eat.rewardType->LocalisedName()));
    PopupManager::Instance()->GetCurrentPopup()->OnButtonClose();
    RunSeconds(1);

    QRV::TaskPVP& duels = The<QRV::TaskPVP>();
    // Refuses one request to the daily event. The answer comes over the network, so the claim
    // below has to be waited for, unlike the item's.
    standins::Servers::Fail("dailyevent", standins::Failure::Refuse, 1);
    answer = Result::Default;
    duels.claim({Keep(&duels), [&](Result result) { answer = result; }});
    EXPECT_TRUE(RunUntil([&] { return answer != Result::Default; }));
    EXPECT_EQ(answer, Result::Fail);
    EXPECT_FALSE(duels.isClaimed());
    EXPECT_EQ(MessageText(), texts.Get("QRV_SHARKDAILY_PVPREWARD_FAIL"));
    PopupManager::Instance()->GetCurrentPopup()->OnButtonClose();
    RunSeconds(1);

    // This task also pays points, but it is not the duel task and has nothing to claim them from
    // the server with. Its callback is not run, and the task stays unclaimed.
    QRV::TaskSave& save = The<QRV::TaskSave>();
    answer = Result::Default;
    save.claim({Keep(&save), [&](Result result) { answer = result; }});
    RunSeconds(1);
    EXPECT_EQ(answer, Result::Default) << "no claimer, no answer";
    EXPECT_FALSE(save.isClaimed());
}

TEST_F(DailyShark, TheDuelServerPaysTheDuelTasksPointsOnceADay) {
    const std::string user = QRV::QRVPVPManager::Instance()->UserID();
    // The points are held under the player's duel profile, so the claims wait until it has
    // arrived.
    game.WaitUntil("the duel profile", [] { return QRV::QRVPVPManager::Instance()->hasQRVProfile(); });
    standins::DuelServer::SetPoints(user, 30);
    Controller().fireGameOver(0, 0, 0, 0, 0, 0, GameMode::PVP);
    QRV::TaskPVP& duels = The<QRV::TaskPVP>();
    const auto pay = [&duels] {
        Result answer = Result::Default;
        // Goes to the point reward directly and not through the task's claim, so that the same
        // payment can be asked for again and the server alone decides whether it pays.
        QRV::TaskRewardType::Point()->add(10, {Keep(&duels), [&](Result result) { answer = result; }},
                                          duels.rewardClaimer());
        EXPECT_TRUE(RunUntil([&] { return answer != Result::Default; }));
        return answer;
    };
    // The balance goes from 30 to 50: the server adds 20, although the call asks for 10.
    EXPECT_EQ(pay(), Result::Success);
    EXPECT_EQ(standins::DuelServer::Points(user), 50) << "the server's own amount";
    EXPECT_EQ(QRV::QRVManager::Instance()->pointController->pointAmount(), 50) << "and the shop's copy";
    EXPECT_EQ(pay(), Result::Success) << "paid before today: the server's errcode 80";
    EXPECT_EQ(standins::DuelServer::Points(user), 50);

    // The next day's claim is carried out and its answer lost, as when the game is killed before it comes: the task
    // stays unclaimed, and claiming it again hears that it was paid, and pays nothing more.
    QRV::QRVTool::setUserDataByKey(QRV::UserDataKey::taskKey,
                                   DailySharkController::getKey(QRV::ServerTimeManager::Now().AddDays(1)));
    // The server carries out the payment and its reply is dropped. The player hears Fail while the
    // balance has already gone from 50 to 70.
    standins::DuelServer::LoseReplies("dailyevent");
    EXPECT_EQ(pay(), Result::Fail);
    EXPECT_EQ(standins::DuelServer::Points(user), 70);
    EXPECT_EQ(pay(), Result::Success);
    EXPECT_EQ(standins::DuelServer::Points(user), 70) << "paid once";

    // Any error is not taken for a payment made earlier: 80 counts as success, 81 as failure.
    standins::Servers::Answer("dailyevent", R"({"err": {"errcode": 81}})", 1);
    EXPECT_EQ(pay(), Result::Fail);
}

// Being done and being claimable are separate. The treasure is counted while the mako is locked,
// and the finished task then becomes claimable as soon as both locks are cleared, with no further
// run or rebuild.
TEST_F(DailyShark, ALockedTaskCountsButWaitsForItsShark) {
    Controller().fireGameOver(0, 0, 0, 0, 0, 1, GameMode::PVE);
    QRV::TaskCollect& collect = The<QRV::TaskCollect>();
    EXPECT_TRUE(collect.isDone());
    EXPECT_FALSE(collect.isActive());
    EXPECT_FALSE(collect.canClaim());
    EXPECT_EQ(collect.priority(), 4);
    const std::string mako = QRV::QRVTool::sharkStats(SharkType::mako)->LocalisedName();
    EXPECT_EQ(collect.LockTip(), Localization::instance()->Get("QRV_SHARKDAILY_TASK_NEEDSHARK", mako));
    SharkProgress& progress = SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress;
    progress.buyLocked = progress.playLocked = false;
    EXPECT_TRUE(collect.canClaim());
}

// A reward name that is neither a currency nor a known item throws, and the message carries the
// name so that the faulty entry in the task list can be found. Currencies come back as shared
// reward types, and an item's name becomes its virtual good.
TEST(DailySharkRewards, AnUnknownRewardStopsTheTaskWithItsName) {
    Game game;
    game.GoToMainMenu();
    try {
        QRV::TaskRewardType::createTaskRewardType("Pearls");
        ADD_FAILURE() << "no error";
    } catch (const RangeError& error) {
        EXPECT_NE(std::string(error.what()).find("Pearls"), std::string::npos);
    }
    EXPECT_EQ(QRV::TaskRewardType::createTaskRewardType("Gems"), QRV::TaskRewardType::Gem());
    EXPECT_EQ(QRV::TaskRewardType::createTaskRewardType("Antidote")->VirtualGood(), "Antidote");
}

// Reads the list the game itself comes with, as no other is provided here. A change to that
// content has to keep one task of each kind, at least one task above the reef shark, and points as
// the duel task's reward.
TEST(DailySharkContent, OneTaskOfEachKindWithTheDuelPayingPoints) {
    Game game;
    game.GoToMainMenu();
    const DailySharkController& controller = *QRV::QRVManager::Instance()->dailySharkController;
    std::vector<std::string> kinds;
    bool aboveTheFirstShark = false;
    std::set<std::string> rewards;
    for (const Handle<QRV::Task>& task : controller.Tasks()) {
        kinds.push_back(task->TID());
        aboveTheFirstShark = aboveTheFirstShark || task->sharkMin > SharkType::reef;
        // An empty currency type marks a reward paid as an item.
        rewards.insert(task->rewardType->CurrencyType().empty() ? "item" : task->rewardType->CurrencyType());
        // A description without a digit would mean that its amounts were not filled in.
        EXPECT_NE(task->Description().find_first_of("0123456789"), std::string::npos) << task->Description();
    }
    // The list's own order depends on the state of the tasks, so the kinds are compared sorted.
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_TRUE(aboveTheFirstShark);
    EXPECT_EQ(rewards, (std::set<std::string>{"Coins", "Gems", "Points", "item"}));
    EXPECT_EQ(controller.GetComponentInChildren<QRV::TaskPVP>()->rewardType->CurrencyType(), "Points");
    const QRV::TaskTime& visit = *controller.GetComponentInChildren<QRV::TaskTime>();
    EXPECT_EQ(visit.TimeStart(), "20:00");
    EXPECT_EQ(visit.TimeEnd(), "21:00");
}
