#include "engine/core/Application.h"

#include <gtest/gtest.h>

namespace engine {

// A signal asks the game to quit with no code of its own: what a test agent gave before must stay the program's.
TEST(Application, AQuitWithoutACodeKeepsTheOneGivenBefore) {
    EXPECT_EQ(Application::ExitCode(), 0);
    Application::Quit(6);
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 6);
}

}  // namespace engine
