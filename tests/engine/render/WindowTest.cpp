#include <SDL.h>

#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "support/Testing.h"

using namespace engine;

namespace {

constexpr int kPatience = 200;  // tries of 10 ms

/// Resizes the window as leaving full screen does with no window manager: the size changes and no event says so.
void ResizeSilently(int width, int height) {
    SDL_SetWindowSize(Display::Window(), width, height);
    for (int tries = 0; tries < kPatience; ++tries) {
        SDL_PumpEvents();
        int shownWidth = 0, shownHeight = 0;
        SDL_GetWindowSize(Display::Window(), &shownWidth, &shownHeight);
        if (shownWidth == width && shownHeight == height) break;
        SDL_Delay(10);
    }
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

}  // namespace

TEST(Window, DrawsAtTheSizeThatItHasEvenWhenNoEventSaysSo) {
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 1280, .height = 720});
    RunFrames();
    ASSERT_EQ(Screen::Size(), Vector2(1280, 720));

    ResizeSilently(1000, 600);
    RunFrames();
    EXPECT_EQ(Screen::Size(), Vector2(1000, 600));
    const Bitmap picture = Display::Capture();
    EXPECT_EQ(picture.width, 1000);
    EXPECT_EQ(picture.height, 600);
    Display::Close();
}
