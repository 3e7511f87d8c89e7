#pragma once

#include <memory>
#include <optional>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

struct DisplayOptions;

/// An OpenGL ES 3 context that is current while it lives. Opening one throws, with a message for the player.
class GlContext {
public:
    static std::unique_ptr<GlContext> OpenWindow(const DisplayOptions& options);
    static std::unique_ptr<GlContext> OpenOffscreen();

    virtual ~GlContext() = default;
    virtual SDL_Window* Window() const { return nullptr; }
    /// The pixels of the window as the desktop has it, which it knows even where the window's own events missed a
    /// change; empty where the desktop does not say.
    virtual std::optional<Vector2Int> SurfaceSize() const { return std::nullopt; }
};

}  // namespace engine
