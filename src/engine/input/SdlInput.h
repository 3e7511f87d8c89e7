#pragma once

#include "engine/core/Math.h"

union SDL_Event;

/// What the owner of the window tells the input module.
namespace engine::Input {

/// Call once SDL's video is up. Starts its gamepad support; a machine without any is not an error.
void OpenDevices();

/// Takes any event and ignores those that are not input. It shows when the input is next read, at a frame's start.
void HandleEvent(const SDL_Event& event);

/// The window's size in the units of SDL's mouse events, and the screen's size in the game's pixels. Call on each
/// resize.
void SetViewport(Vector2 windowSize, Vector2 screenSize);

}  // namespace engine::Input
