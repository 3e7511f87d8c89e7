#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/ScreenFit.h"

namespace {

struct Shape {
    int width, height;
};

class AnyWindow : public testing::Test {
protected:
    Game game;
};

TEST_F(AnyWindow, KeepsAFloatingQuipWholeAtTheEdgeOfTheScreen) {
    game.StartRun();
    RunSeconds(1);
    const Camera& camera = *GameLogic::gameCamera()->VantorCamera();
    const float depth = camera.WorldToViewportPoint(GameLogic::player()->position()).z;
    for (const auto& [width, height] : {Shape{1280, 720}, Shape{500, 700}}) {
        Screen::Resize(width, height);
        RunFrames(2);
        for (const Vector2& edge : {Vector2(1, 0.5f), Vector2(0, 0.5f), Vector2(0.5f, 1), Vector2(1, 0)}) {
            SCOPED_TRACE(fmt::format("{} x {} at ({}, {})", width, height, edge.x, edge.y));
            KillFeedback::ShowFloating("惊不惊喜！", camera.ViewportToWorldPoint(Vector3(edge, depth)));
            RunSeconds(0.5);
            for (const std::string& fault : ScreenFit::Faults()) {
                EXPECT_THAT(fault,
                            testing::Not(testing::AllOf(testing::HasSubstr("惊不惊喜"), testing::HasSubstr("off"))));
            }
        }
    }
}

}  // namespace
