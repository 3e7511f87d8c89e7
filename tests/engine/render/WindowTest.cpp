#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/NativeWindow.h"
#include "support/Testing.h"

using namespace engine;

TEST(Window, DrawsAtTheSizeThatTheDesktopGivesItAfterFullScreen) {
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 1000, .height = 600});
    RunFrames();
    ASSERT_EQ(Screen::Size(), Vector2(1000, 600));

    // Without a window manager the window keeps its size throughout, and its events say otherwise.
    for (const bool fullScreen : {true, false}) {
        SCOPED_TRACE(fullScreen ? "in full screen" : "back from full screen");
        Screen::SetFullScreen(fullScreen);
        RunSeconds(1);
        const std::optional<Vector2Int> shown = NativeWindowSize(Display::Window());
        ASSERT_TRUE(shown);
        EXPECT_EQ(Screen::Size(), Vector2(*shown));
        const Bitmap picture = Display::Capture();
        EXPECT_EQ(Vector2Int(picture.width, picture.height), *shown);
    }
    EXPECT_EQ(Screen::Size(), Vector2(1000, 600));
    Display::Close();
}
