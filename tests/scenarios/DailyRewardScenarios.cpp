/*
 * Plays the daily reward calendar through its buttons and checks what it pays, when a reward is
 * due and what survives a restart. Tests of saved progress play a first part inside Game::Session,
 * then start a second Game that must find the result. Balances are read before a claim and
 * compared by difference, so the starting amount does not matter. Progress values and the regional
 * clock are set directly to reach a given day without playing up to it.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Json.h"
#include "engine/ui/Label.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "liveops/rewards/Popup_DailyReward.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "standins/operator/VideoScreen.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/PopupManager.h"

namespace {

// Run after the calendar opens or closes, before the screen is read or tapped again.
constexpr int kCalendarSettleFrames = 60;
// 24 * 60 * 60 seconds.
constexpr int64_t kCalendarDaySeconds = 86400;

int PlayerCoins() { return Rozu::_Instance->_SharkStats->Currency; }

bool DailyRewardIsDue() { return DailyRewardManager::Instance()->EnoughTimeHasPassedToShowNextDailyReward(); }

// Counts exact matches of the whole text, so a label that merely contains it is not included.
long LabelsOnScreenReading(const std::string& text) {
    return std::ranges::count_if(FindComponents<Label>(),
                                 [&](const Handle<Label>& label) { return label->GetText() == text; });
}

/// Opens the calendar from the main menu's button and claims what is due.
void ClaimFromTheMainMenu(Game& game, std::string_view screenshot = {}) {
    game.Tap("BtnDailyReward");
    RunFrames(kCalendarSettleFrames);
    EXPECT_EQ(LabelsOnScreenReading(Localization::instance()->Get("FE_POPUP_DAILYRWD_TITLE")), 1)
        << "on its ribbon only";
    // The default empty name means no picture is taken.
    if (!screenshot.empty()) game.Screenshot(screenshot);
    game.Tap("BtnClaim");
    RunSeconds(2);
    game.Tap("BtnGotIt");
    RunFrames(kCalendarSettleFrames);
}

/// A streak of six claimed days, with the seventh due today.
void MakeTheSeventhDayDue() {
    // The counter holds the day to be paid next: it reads 2 after the first claim, so 7 means that
    // six days have been claimed.
    GameProgress::BizLogic::DailyRewardCounter = 7;
    GameProgress::BizLogic::DailyRewardTotalConsecutiveDays = 7;
    // Yesterday by the server's clock, the same clock a claim is dated with, so today's claim
    // follows on without a gap.
    GameProgress::BizLogic::m_dailyRewardLastCollected = QRV::ServerTimeManager::Now().Date().AddDays(-1);
}

/// The regional server's clock, a day ahead of the desktop's.
void PutTheRegionalClockADayAhead() {
    // Unix time in seconds, so 1,000,000 would be answered as 1,086,400. Callers install the
    // answer before they build the Game that asks for it.
    const int64_t ahead = DateTime::UtcNow().ToUnixSeconds() + kCalendarDaySeconds;
    standins::Servers::Answer("servertime", Json::Write(ValueMap{{"data", ValueMap{{"time", ahead}}}}));
}

}  // namespace

TEST(DailyRewardScenario, TheFirstClaimPaysDayOneAndIsKeptAcrossARestart) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        ASSERT_TRUE(DailyRewardIsDue());
        EXPECT_TRUE(UiInput::CanReach("BtnDailyReward")) << "in sight without scrolling the column";
        const int coins = PlayerCoins();
        ClaimFromTheMainMenu(game, "daily-reward");
        // Day one is worth 100 coins.
        EXPECT_EQ(PlayerCoins(), coins + 100);
        EXPECT_FALSE(DailyRewardIsDue());
    });
    Game game;
    game.GoToMainMenu();
    EXPECT_FALSE(DailyRewardIsDue());
    // The claim moved the counter on from day 1 to day 2, and the second Game reads it back.
    EXPECT_EQ(GameProgress::BizLogic::DailyRewardCounter, 2);
}

TEST(DailyRewardScenario, ARegionalClockAheadOfTheDesktopPaysOnceADay) {
    Game::Session([] {
        PutTheRegionalClockADayAhead();
        Game game;
        game.GoToMainMenu();
        // Until the server's time has arrived, a claim could be made under the desktop's date,
        // which is not the case being tested.
        ASSERT_TRUE(RunUntil([] { return QRV::ServerTimeManager::Instance()->serverTimeInited; }));
        ClaimFromTheMainMenu(game);
        // The claim must carry the regional date. Dated by the desktop it would lie a day behind
        // the regional today, and the reward would seem due again at once.
        EXPECT_EQ(GameProgress::BizLogic::m_dailyRewardLastCollected, QRV::ServerTimeManager::Now().Date());
        EXPECT_FALSE(DailyRewardIsDue());
    });
    // Worked out and installed again, so the second Game also sees a clock one day ahead.
    PutTheRegionalClockADayAhead();
    Game game;
    game.GoToMainMenu();
    ASSERT_TRUE(RunUntil([] { return QRV::ServerTimeManager::Instance()->serverTimeInited; }));
    EXPECT_FALSE(DailyRewardIsDue());
}

TEST(DailyRewardScenario, AWatchedAdvertPaysDouble) {
    Game game;
    game.GoToMainMenu();
    const int coins = PlayerCoins();
    game.Tap("BtnDailyReward");
    RunFrames(kCalendarSettleFrames);
    game.Tap("BtnAdClaim");
    ASSERT_TRUE(RunUntil(&standins::VideoScreen::IsOpen, 2));
    // One second past the countdown, so that Enter arrives when the video can be closed.
    RunSeconds(standins::VideoScreen::kCountdownSeconds + 1);
    UiInput::Press(Key::Enter);
    // 200 coins, twice the 100 of a plain day-one claim. Payment is waited for, as it need not
    // land on the frame of the key press.
    ASSERT_TRUE(RunUntil([&] { return PlayerCoins() == coins + 200; }, 3));
    EXPECT_FALSE(DailyRewardIsDue());
    // Both ways of claiming must be gone, or the same day could be paid a second time.
    EXPECT_FALSE(UiInput::CanReach("BtnAdClaim"));
    EXPECT_FALSE(UiInput::CanReach("BtnClaim"));
}

TEST(DailyRewardScenario, TheSeventhClaimOfAStreakRemovesTheButtonFromTheNextMainMenu) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        MakeTheSeventhDayDue();
        // The run's calendar, as the treasure chest opens it, with the seventh day still due.
        const auto popup = PopupManager::Instance()->GetPopup<Popup_DailyReward>(EPopupType::DailyReward);
        // The seventh day is made due before Setup, and Setup runs before ShowPopup, so the
        // calendar is prepared with that day.
        popup->Setup();
        popup->ShowPopup();
        RunFrames(kCalendarSettleFrames);
        EXPECT_EQ(popup->m_dayToReward, 7);
        const int gems = Rozu::_Instance->_SharkStats->PremiumCurrency;
        game.Tap("BtnClaim");
        RunSeconds(2);
        // Day seven pays 8 gems, held in PremiumCurrency, and not coins.
        EXPECT_EQ(Rozu::_Instance->_SharkStats->PremiumCurrency, gems + 8);
        game.Tap("BtnGotIt");
        RunFrames(kCalendarSettleFrames);
        EXPECT_FALSE(UiInput::CanReach("BtnDailyReward"));
    });
    Game game;
    game.GoToMainMenu();
    // The claim raised the total from 7 to 8, and that was saved.
    EXPECT_EQ(GameProgress::BizLogic::DailyRewardTotalConsecutiveDays, 8);
    EXPECT_FALSE(UiInput::CanReach("BtnDailyReward"));
}

// The main menu's calendar pays the seventh day as the run's does, but only the run's tells the menu that the streak
// is complete: the button stays in this menu and is gone from the next one.
TEST(DailyRewardScenario, TheSeventhClaimInTheMainMenusCalendarLeavesItsButtonUntilTheNextMainMenu) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        MakeTheSeventhDayDue();
        const int gems = Rozu::_Instance->_SharkStats->PremiumCurrency;
        ClaimFromTheMainMenu(game);
        EXPECT_EQ(Rozu::_Instance->_SharkStats->PremiumCurrency, gems + 8);
        EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing()) << "Got it closes the calendar";
        // Here the button is still present after the claim, unlike in the test above, where the
        // run's calendar was used.
        EXPECT_TRUE(UiInput::CanReach("BtnDailyReward"));
    });
    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(GameProgress::BizLogic::DailyRewardTotalConsecutiveDays, 8);
    EXPECT_FALSE(UiInput::CanReach("BtnDailyReward"));
}
