#pragma once

#include "engine/core/Geometry.h"

/// The screen as game logic sees it: the pixels of the window, or 1280 x 720 unless told otherwise when there is none.
namespace engine::Screen {

int Width();
int Height();
Vector2 Size();
Rect SafeArea();
float Dpi();

/// Asks for the world to be drawn with fewer pixels and stretched. The window, Width and Height stay as they are.
void SetResolution(int width, int height);
/// What SetResolution asked for as a share of the screen, at most 1.
float RenderScale();

bool IsFullScreen();
void SetFullScreen(bool fullScreen);

enum class Orientation { AutoRotation, Landscape };

/// How a handheld device may turn the picture. A window only keeps the wish.
struct RotationRules {
    Orientation orientation = Orientation::AutoRotation;
    bool toPortrait = true;   // either way up
    bool toLandscape = true;  // to either side
};
RotationRules& Rotation();

/// Keeps the screen saver away.
void SetNeverSleeps(bool neverSleeps);

/// Called by the display when its size changes, and by tests.
void Resize(int width, int height);

}  // namespace engine::Screen
