#pragma once

#include <memory>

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
};

}  // namespace engine
