#include "main/Milestones.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "engine/render/Screen.h"
#include "support/Game.h"
#include "support/UiInput.h"

using namespace engine;

namespace {

/// What the game has told through the pipe so far: each milestone's name with its point, in window units.
class Measurer {
public:
    Measurer() {
        EXPECT_EQ(pipe(m_pipe), 0);
        fcntl(m_pipe[0], F_SETFL, O_NONBLOCK);
        setenv("GULPY_MILESTONES", std::to_string(m_pipe[1]).c_str(), 1);
    }
    ~Measurer() { unsetenv("GULPY_MILESTONES"); }

    /// Lets the game tell what the last frame showed, and whether `name` has come.
    bool Heard(const std::string& name) {
        startup::Milestones::AfterFrame();
        char buffer[256];
        for (ssize_t count; (count = read(m_pipe[0], buffer, sizeof(buffer))) > 0;) m_text.append(buffer, count);
        for (size_t end; (end = m_text.find('\n')) != std::string::npos; m_text.erase(0, end + 1)) {
            std::istringstream line(m_text.substr(0, end));
            std::string heard;
            double seconds = 0;
            Vector2 point;
            line >> heard >> seconds >> point.x >> point.y;
            EXPECT_TRUE(m_points.emplace(heard, point).second) << heard << " was told twice";
        }
        return m_points.contains(name);
    }

    /// Where a player would click, as the game's own input sees it.
    Vector2 ScreenPoint(const std::string& name) const {
        const Vector2 point = m_points.at(name);
        return {point.x, Screen::Height() - point.y};
    }

private:
    int m_pipe[2] = {-1, -1};
    std::string m_text;
    std::map<std::string, Vector2> m_points;
};

}  // namespace

// A player clicks where the game says, when it says: the title's Play button, then the button of the controls that a
// first run shows. Looking for them must not take the clicks for itself.
TEST(Milestones, TellWhereAndWhenAPlayerCanFirstActWithoutTakingTheClicks) {
    Measurer measurer;
    Game game;
    game.WaitUntil("the title", [&] { return measurer.Heard("title"); });
    UiInput::TapAt(measurer.ScreenPoint("title"));
    game.WaitUntil("the loading screen", [&] { return measurer.Heard("loading"); });
    game.WaitUntil("the controls", [&] { return measurer.Heard("popup"); });
    EXPECT_FALSE(measurer.Heard("control")) << "the controls hold the run up";
    UiInput::TapAt(measurer.ScreenPoint("popup"));
    game.WaitUntil("the shark under control", [&] { return measurer.Heard("control"); });
}
