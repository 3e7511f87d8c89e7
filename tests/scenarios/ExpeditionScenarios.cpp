#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "liveops/rewards/AFKManager.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

constexpr int kExpeditionSettleFrames = 60;
constexpr int64_t kExpeditionDaySeconds = 86400;

using Mission = AFKManager::AFKMission;

AFKManager& ExpeditionsOfTheGame() { return *AFKManager::Instance(); }

Ref<Mission> RunningExpedition() {
    for (const Ref<Mission>& mission : ExpeditionsOfTheGame().GetAFKMissions()) {
        if (mission->mState == Mission::EState::InProgress) return mission;
    }
    return nullptr;
}

/// The regional server's clock, a day ahead of the desktop's.
void PutTheServerClockADayAhead() {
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
        PutTheServerClockADayAhead();
        Game game;
        game.GoToMainMenu();
        ASSERT_TRUE(ExpeditionsOfTheGame().IsActive());
        ExpeditionsOfTheGame().OpenAFKExpeditionsPopup();
        RunFrames(kExpeditionSettleFrames);
        game.Screenshot("expeditions");
        ASSERT_EQ(ExpeditionsOfTheGame().GetAFKMissions().size(), 3u);
        TapAndSettle(game, "BtnDispatch");
        game.Screenshot("expedition-crew");
        TapAndSettle(game, "BtnQuickDispatch");
        TapAndSettle(game, "BtnDispatch");
        RunSeconds(2);
        const Ref<Mission> running = RunningExpedition();
        ASSERT_TRUE(running);
        EXPECT_EQ(running->SaveSelectedSharks(), "reef");
        EXPECT_GT(running->Progress, 0.9f);
        game.Screenshot("expeditions-running");
    });
    PutTheServerClockADayAhead();
    Game game;
    game.GoToMainMenu();
    ASSERT_TRUE(RunningExpedition());
    RunningExpedition()->GetTimeLeft();
    EXPECT_EQ(RunningExpedition()->mState, Mission::EState::InProgress);
    EXPECT_EQ(ExpeditionsOfTheGame().GetSharkInMissions(), std::vector{SharkType::reef});
}
