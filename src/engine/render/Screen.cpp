/*
 * Keeps the screen's size and render scale for the whole process and hands window wishes to SDL.
 * SetResolution measures against the size at the moment of the call, so a later Resize leaves the
 * scale as it was.
 */
#include "engine/render/Screen.h"

#include <SDL.h>

#include "engine/render/Display.h"

namespace engine::Screen {
namespace {

constexpr float kDesktopDpi = 96;
constexpr float kSmallestScale = 0.1f;

Vector2Int size{DisplayOptions().width, DisplayOptions().height};
float renderScale = 1;

}  // namespace

int Width() { return size.x; }
int Height() { return size.y; }
Vector2 Size() { return size; }
Rect SafeArea() { return {kZero2, Size()}; }
float Dpi() { return kDesktopDpi * Display::PixelDensity(); }

void SetResolution(int width, int height) {
    const Vector2 share = Vector2(width, height) / Size();
    // The larger share wins: 960 x 360 on a 1280 x 720 screen gives 0.75 and 0.5, so 0.75.
    renderScale = Clamp(std::max(share.x, share.y), kSmallestScale, 1);
}

float RenderScale() { return renderScale; }

bool IsFullScreen() { return Display::Window() && (SDL_GetWindowFlags(Display::Window()) & SDL_WINDOW_FULLSCREEN); }

void SetFullScreen(bool fullScreen) {
    if (Display::Window()) SDL_SetWindowFullscreen(Display::Window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

RotationRules& Rotation() {
    static RotationRules rules;
    return rules;
}

void SetNeverSleeps(bool neverSleeps) {
    if (Display::Window()) neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// At least one pixel a side, since SetResolution divides by this size.
void Resize(int width, int height) { size = glm::max(Vector2Int(width, height), 1); }

}  // namespace engine::Screen
