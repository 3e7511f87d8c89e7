#pragma once

#include <optional>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

/// The size in pixels that the desktop gives a window now, asked of the desktop itself; empty on a desktop that this
/// cannot ask.
std::optional<Vector2Int> NativeWindowSize(SDL_Window* window);

}  // namespace engine
