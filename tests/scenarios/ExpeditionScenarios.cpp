/*
 * Takes an expedition from dispatch through a restart or a skipping advert to its claim, and
 * checks that its screens fit windows of many shapes. The tests tap through the popup but read the
 * outcome from AFKManager, where they find the mission under way by its state and not by its place
 * in the list. After each tap they run a fixed number of frames, so that the next button is there
 * to be tapped.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Json.h"
#include "engine/render/Screen.h"
#include "liveops/rewards/AFKManager.h"
#include "standins/operator/VideoScreen.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

constexpr int kExpeditionSettleFrames = 60;
constexpr int64_t kExpeditionDaySeconds = 86400;

using Mission = AFKManager::AFKMission;

AFKManager& ExpeditionsOfTheGame() { return *AFKManager::Instance(); }

// Gives the first mission in progress in list order, or null when there is none, so callers assert
// on it before using it.
Ref<Mission> RunningExpedition() {
    for (const Ref<Mission>& mission : ExpeditionsOfTheGame().GetAFKMissions()) {
        if (mission->mState == Mission::EState::InProgress) return mission;
    }
    return nullptr;
}

/// The regional server's clock, a day ahead of the desktop's.
void PutTheServerClockADayAhead() {
    // For example, a desktop clock at 1,000,000 seconds makes the server answer 1,086,400.
    const int64_t ahead = DateTime::UtcNow().ToUnixSeconds() + kExpeditionDaySeconds;
    standins::Servers::Answer("servertime", Json::Write(ValueMap{{"data", ValueMap{{"time", ahead}}}}));
}

void TapAndSettle(Game& game, std::string_view name) {
    game.Tap(name);
    RunFrames(kExpeditionSettleFrames);
}

}  // namespace

TEST(ExpeditionScenario, AnExpeditionDispatchedWithTheFirstSharkRunsItsWholeTimeAcrossARestart) {
    Game::Session([] {
        // Put in place before the Game is made, so that the game never gets a server time without
        // the lead.
        PutTheServerClockADayAhead();
        Game game;
        game.GoToMainMenu();
        ASSERT_TRUE(ExpeditionsOfTheGame().IsActive());
        EXPECT_TRUE(UiInput::CanReach("BtnExpeditions")) << "in sight without scrolling the column";
        TapAndSettle(game, "BtnExpeditions");
        game.Screenshot("expeditions");
        ASSERT_EQ(ExpeditionsOfTheGame().GetAFKMissions().size(), 3u);
        // BtnDispatch is tapped twice with different effect: here it opens the crew screen, and
        // after BtnQuickDispatch has filled the crew it sends the expedition off.
        TapAndSettle(game, "BtnDispatch");
        game.Screenshot("expedition-crew");
        TapAndSettle(game, "BtnQuickDispatch");
        TapAndSettle(game, "BtnDispatch");
        RunSeconds(2);
        const Ref<Mission> running = RunningExpedition();
        ASSERT_TRUE(running);
        EXPECT_EQ(running->SaveSelectedSharks(), "reef");
        // Progress is the share still to run, so it is near 1 just after the start. The lead of
        // 86,400 seconds is far longer than a half-hour expedition of 1,800, so mixing the two
        // clocks would use up the whole time at once.
        EXPECT_GT(running->Progress, 0.9f);
        game.Screenshot("expeditions-running");
    });
    // Worked out again from the present time, so the restarted game sees the same lead of one day
    // as the first.
    PutTheServerClockADayAhead();
    Game game;
    game.GoToMainMenu();
    ASSERT_TRUE(RunningExpedition());
    // The result is dropped on purpose: the state is read after the call, so an expedition that
    // ends itself while working out its time left would be caught.
    RunningExpedition()->GetTimeLeft();
    EXPECT_EQ(RunningExpedition()->mState, Mission::EState::InProgress);
    EXPECT_EQ(ExpeditionsOfTheGame().GetSharkInMissions(), std::vector{SharkType::reef});
}

TEST(ExpeditionScenario, AWatchedAdvertEndsAHalfHourExpeditionAndItsClaimPaysOnce) {
    Game game;
    game.GoToMainMenu();
    ExpeditionsOfTheGame().OpenAFKExpeditionsPopup();
    RunFrames(kExpeditionSettleFrames);
    TapAndSettle(game, "BtnDispatch");
    TapAndSettle(game, "BtnQuickDispatch");
    TapAndSettle(game, "BtnDispatch");
    const Ref<Mission> mission = RunningExpedition();
    ASSERT_TRUE(mission);
    ASSERT_EQ(mission->mDuration, 0.5f);  // the first shark's batch is of half-hour expeditions
    // Read before the claim, in the form "Coins:120" or "Gems:3"; the checks below cut off the
    // prefix of 6 or 5 characters and compare the number with the rise in the balance.
    const std::string reward = mission->GetRewardsForSave();
    game.Tap("BtnSkip");
    ASSERT_TRUE(RunUntil(&standins::VideoScreen::IsOpen, 2));
    RunSeconds(standins::VideoScreen::kCountdownSeconds + 1);
    UiInput::Press(Key::Enter);
    ASSERT_TRUE(RunUntil([&] { return mission->mState == Mission::EState::Completed; }, 3));
    RunFrames(kExpeditionSettleFrames);
    const SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    // Copies taken just before the claim, while sharks is a reference and shows the new balance
    // afterwards.
    const int coins = sharks.Currency;
    const int gems = sharks.PremiumCurrency;
    TapAndSettle(game, "BtnClaim");
    game.Screenshot("expedition-claim");
    UiInput::TapAt({100, 400});  // anywhere, past the reward
    RunFrames(kExpeditionSettleFrames);
    const bool paidCoins = reward.starts_with("Coins:") && sharks.Currency == coins + std::stoi(reward.substr(6));
    const bool paidGems = reward.starts_with("Gems:") && sharks.PremiumCurrency == gems + std::stoi(reward.substr(5));
    EXPECT_TRUE(paidCoins || paidGems) << reward;
    // The kept Ref is compared with those in the list; a count of 0 means that the claimed
    // expedition is gone and cannot be claimed again.
    EXPECT_EQ(std::ranges::count(ExpeditionsOfTheGame().GetAFKMissions(), mission), 0);
    EXPECT_TRUE(ExpeditionsOfTheGame().GetSharkInMissions().empty());
}

TEST(ExpeditionScenario, TheListAndTheCrewScreensFitEveryWindow) {
    Game game;
    game.GoToMainMenu();
    ExpeditionsOfTheGame().OpenAFKExpeditionsPopup();
    RunFrames(kExpeditionSettleFrames);
    const auto expectFit = [&](std::string_view screen) {
        for (const auto [width, height] :
             {std::pair{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}}) {
            Screen::Resize(width, height);
            RunSeconds(0.4);
            for (const std::string& fault : ScreenFit::Faults()) {
                // Only faults that name an AFK element count here, so those of other elements on
                // the screen do not fail this test.
                if (fault.find("AFK") != std::string::npos)
                    ADD_FAILURE() << screen << " at " << width << " x " << height << ": " << fault;
            }
            game.Screenshot(std::string(screen) + "-" + std::to_string(width) + "x" + std::to_string(height));
        }
        // Back to the usual size, so that the taps that follow and the next round start from the
        // same layout.
        Screen::Resize(1280, 720);
        RunSeconds(0.4);
    };
    expectFit("expeditions");
    TapAndSettle(game, "BtnDispatch");
    expectFit("expedition-crew");
}
