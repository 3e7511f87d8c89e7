#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Application.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "ui/hud/UIHudManager.h"

namespace {

TEST(Rozu, IgnoresClicksForSevenFramesAndOneMoreForEachIgnored) {
    Game game;
    game.GoToTitle();
    EXPECT_FALSE(Rozu::ShouldIgnoreButtonClick());
    RunFrames(1);
    EXPECT_TRUE(Rozu::ShouldIgnoreButtonClick());
    RunFrames(6);
    EXPECT_TRUE(Rozu::IsButtonClickInProcess());
    RunFrames(1);
    EXPECT_FALSE(Rozu::ShouldIgnoreButtonClick());
}

TEST(Rozu, TreatsAPauseByItsLength) {
    Game game;
    game.GoToTitle();
    struct Case {
        double seconds;
        bool pausesRun, startsAfresh;
    };
    for (const auto [seconds, pausesRun, startsAfresh] :
         {Case{0.5, false, false}, {1, true, false}, {5400, true, true}}) {
        SCOPED_TRACE(seconds);
        UIHudManager::AppWasPaused = false;
        Application::SetPaused(true);
        Clock::Advance(seconds);
        Application::SetPaused(false);
        EXPECT_EQ(UIHudManager::AppWasPaused, pausesRun);
        EXPECT_EQ(GameProgress::BizLogic::m_AppStartedOrResumedAt == DateTime::Now(), startsAfresh);
    }
}

TEST(Rozu, WaitsOnScaledOrOnRealTime) {
    Game game;
    game.GoToTitle();
    int scaled = 0, real = 0;
    Time::SetScale(0);
    Rozu::Wait(1, {kNoOwner, [&] { ++scaled; }});
    Rozu::Wait(1, {kNoOwner, [&] { ++real; }}, /*ignoreTimescale=*/true);
    RunSeconds(2);
    EXPECT_EQ(std::pair(scaled, real), std::pair(0, 1));
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_EQ(std::pair(scaled, real), std::pair(1, 1));
}

TEST(App, StandsStillWhileAnythingIsOnThePauseStack) {
    Game game;
    game.StartRun();
    const Handle<GameObject> first = GameObject::Create("First"), second = GameObject::Create("Second");
    App::AddToPauseStack(first);
    App::AddToPauseStack(first);
    App::AddToPauseStack(second);
    App::RemoveFromPauseStack(first);
    EXPECT_TRUE(App::paused());
    EXPECT_EQ(Time::Scale(), 0);

    Destroy(second);
    RunFrames(2);
    EXPECT_FALSE(App::paused());
    EXPECT_EQ(Time::Scale(), 1);

    ExpectError("Attempting to add a null object to the pause stack!");
    App::AddToPauseStack(nullptr);
    EXPECT_FALSE(App::paused());

    App::gameLogic()->m_isInSlowMotion = true;
    App::SetPaused(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

}  // namespace
