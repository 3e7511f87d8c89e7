/*
 * Plays three starts of the game on one set of saved progress. The first claims a daily reward,
 * sends out an expedition and scores in a competition; the second runs under a clock a month slow;
 * the third has the clock put right. The shifts of the clock are relative and add up across the
 * starts, so their order and sizes belong together: thirty days back, two single days on, then
 * twenty-nine more.
 */
#include <gtest/gtest.h>

#include "app/boot/App.h"
#include "app/progress/BizLogic.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/Popup_LiveEventReward.h"
#include "liveops/rewards/AFKManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"

// The desktop's clock set back a month between two starts, and later set right: the regional clock follows it, so
// nothing may fall due or end meanwhile, and the streak, the expedition and the competition are all still there.

namespace {

constexpr int64_t kClockMonthSeconds = 30 * 24 * 3600;
constexpr int64_t kClockDaySeconds = 24 * 3600;
constexpr int kClockSettleFrames = 60;
constexpr int64_t kClockRunPoints = 2468;

using ClockMission = AFKManager::AFKMission;

// Relative to the time now, so a negative number goes back and repeated calls add up.
void MoveTheDesktopClock(int64_t seconds) { Clock::SetUtcTicks(Clock::UtcTicks() + seconds * Clock::kTicksPerSecond); }

// Takes the first mission that is not Waiting, so a Completed one is found as well as one
// InProgress. The third start depends on that. Null when all of them wait.
Ref<ClockMission> TheExpeditionUnderWay() {
    for (const Ref<ClockMission>& mission : AFKManager::Instance()->GetAFKMissions()) {
        if (mission->mState != ClockMission::EState::Waiting) return mission;
    }
    return nullptr;
}

Ref<Tarvo::LiveEvent> TheCompetition() {
    return Tarvo::LiveEventsManager::Instance()->FindPersistentEvent("event12402");
}

// False while no event is current, so it can be polled during the start.
bool TheCompetitionIsCurrent() {
    const auto current = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent();
    return current && current->EventId() == "event12402";
}

bool TheDailyRewardIsDue() { return DailyRewardManager::Instance()->EnoughTimeHasPassedToShowNextDailyReward(); }

void TapThenSettle(Game& game, std::string_view name) {
    game.Tap(name);
    RunFrames(kClockSettleFrames);
}

/// As far as the main menu, with the regional clock read from the server.
void StartAgain(Game& game) {
    game.GoToMainMenu();
    ASSERT_TRUE(RunUntil([] { return QRV::ServerTimeManager::Instance()->serverTimeInited; }));
    RunSeconds(2);
}

}  // namespace

TEST(DesktopClockScenario, AClockSetBackAMonthEndsNothingAndLosesNothingOnceItIsSetRight) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        StartAgain(game);
        game.WaitUntil("the competition", TheCompetitionIsCurrent);

        TapThenSettle(game, "BtnDailyReward");
        TapThenSettle(game, "BtnClaim");
        TapThenSettle(game, "BtnGotIt");
        // The counter has moved on to the day to claim next, which the last start finds again as
        // day 2.
        ASSERT_EQ(GameProgress::BizLogic::DailyRewardCounter, 2);

        AFKManager::Instance()->OpenAFKExpeditionsPopup();
        RunFrames(kClockSettleFrames);
        TapThenSettle(game, "BtnDispatch");
        TapThenSettle(game, "BtnQuickDispatch");
        TapThenSettle(game, "BtnDispatch");
        ASSERT_TRUE(TheExpeditionUnderWay());
        game.AnswerPopups();

        game.ChooseShark(SharkType::reef);
        game.StartRun();
        GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(kClockRunPoints, 0, 0, 0, 0, 0);
        game.EndRun();
        // The score has to be posted within this session, or the later starts would begin with it
        // still dirty.
        game.WaitUntil("the post", [] { return !TheCompetition()->DirtyScore(); });
        game.LeaveResults();
    });
    Game::Session([] {
        Game game;
        // Moved before the main menu is reached, so the start itself already reads the earlier
        // date.
        MoveTheDesktopClock(-kClockMonthSeconds);
        StartAgain(game);
        for (int day = 0; day < 2; ++day) {
            SCOPED_TRACE(day);
            EXPECT_FALSE(TheDailyRewardIsDue());
            const Ref<ClockMission> expedition = TheExpeditionUnderWay();
            ASSERT_TRUE(expedition);
            // Called for its effect on mState, which is read next; the time it returns is not
            // needed.
            expedition->GetTimeLeft();
            EXPECT_EQ(expedition->mState, ClockMission::EState::InProgress);
            ASSERT_TRUE(TheCompetition());
            EXPECT_EQ(TheCompetition()->ScoreToPost(), kClockRunPoints);
            EXPECT_FALSE(TheCompetition()->Ended());
            EXPECT_FALSE(TheCompetition()->ClaimedReward());
            EXPECT_FALSE(FindComponent<Popup_LiveEventReward>());
            MoveTheDesktopClock(kClockDaySeconds);
            RunSeconds(2);
        }
    });
    // Set right, a day after the claim.
    Game game;
    // The second start left the clock at -30 + 2 = -28 days, so adding 30 - 1 = 29 leaves it one
    // day past the claim.
    MoveTheDesktopClock(kClockMonthSeconds - kClockDaySeconds);
    StartAgain(game);
    EXPECT_TRUE(TheDailyRewardIsDue());
    EXPECT_EQ(DailyRewardManager::Instance()->CalculateDayToReward(), 2) << "the streak goes on";
    const Ref<ClockMission> expedition = TheExpeditionUnderWay();
    ASSERT_TRUE(expedition);
    expedition->GetTimeLeft();
    EXPECT_EQ(expedition->mState, ClockMission::EState::Completed) << "its half hour has passed";
    ASSERT_TRUE(TheCompetition());
    game.WaitUntil("the competition", TheCompetitionIsCurrent);
    EXPECT_EQ(TheCompetition()->ScoreToPost(), kClockRunPoints);
    EXPECT_FALSE(TheCompetition()->ClaimedReward());
}
