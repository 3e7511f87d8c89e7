/*
 * Makes an OpenGL ES 3 context current on the calling thread, either for an SDL window or, through
 * EGL, with no surface at all. The two factories at the end choose between them and hand the
 * caller sole ownership. Each constructor does the whole set-up and throws an Error if it can't
 * finish, so a context that is returned is ready to draw with. Destroying it ends the context
 * before what it rests on.
 */
#include "engine/render/gl/GlContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/gl/NativeWindow.h"

namespace engine {
namespace {

constexpr int kDepthBits = 24;
constexpr Vector2Int kSmallestWindow{480, 270};
constexpr const char* kIconFile = "icon.svg";

[[noreturn]] void FailWithoutOpenGl(std::string_view reason) {
    throw Error(fmt::format(
        "OpenGL ES 3 is not available ({}). Install a graphics driver; Mesa's (libgl1-mesa-dri) needs no graphics card.",
        reason));
}

/// Without the file, the window keeps the desktop's plain icon.
void SetIcon(SDL_Window* window) {
    // A failed load gives null, which SDL_FreeSurface accepts. SDL copies the icon's pixels, so
    // the surface can be freed at once.
    SDL_Surface* icon = IMG_Load((Paths::Content() / kIconFile).c_str());
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

class WindowContext : public GlContext {
public:
    explicit WindowContext(const DisplayOptions& options) {
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw Error(fmt::format("No window can be opened ({}).", SDL_GetError()));
        }
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before either. The sizes in bits are minimums.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
        for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

        // The desktop kind of full screen keeps the monitor's resolution. With high DPI allowed,
        // the surface can have more pixels than the width and height asked for: 1280 across
        // becomes 2560 at a scale of 2.
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                             (options.hidden ? SDL_WINDOW_HIDDEN : 0);
        m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags));
        if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
        // Without a window no context is tried, so this one check covers both failures.
        if (!m_context) FailWithoutOpenGl(SDL_GetError());
        SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow.x, kSmallestWindow.y);
        SetIcon(m_window.get());
        // The frame loop holds the rate that the game asks for; waiting for the monitor as well would miss it.
        SDL_GL_SetSwapInterval(0);
    }

    // The members' own destructors would run only after this body, when the video subsystem has
    // already quit, hence the explicit resets.
    ~WindowContext() override {
        m_context.reset();
        m_window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* Window() const override { return m_window.get(); }

    std::optional<Vector2Int> SurfaceSize() const override { return NativeWindowSize(m_window.get()); }

private:
    // Declared before the context, so that when the constructor throws, the context is still
    // deleted first.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> m_context{nullptr, SDL_GL_DeleteContext};
};

class OffscreenContext : public GlContext {
public:
    OffscreenContext() : m_display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(m_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            // No configuration is chosen, since there is no surface for the context to match.
            m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        }
        // If a step above failed, the context is still EGL_NO_CONTEXT and no further EGL call is
        // made, so eglGetError reports that step's error.
        if (m_context == EGL_NO_CONTEXT || !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
            FailWithoutOpenGl(fmt::format("EGL error {:#x}", eglGetError()));
        }
    }

    ~OffscreenContext() override {
        // EGL puts off destroying a context while it is current, so it is released first.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, m_context);
    }

private:
    EGLDisplay m_display;
    EGLContext m_context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::OpenWindow(const DisplayOptions& options) {
    return std::make_unique<WindowContext>(options);
}

std::unique_ptr<GlContext> GlContext::OpenOffscreen() { return std::make_unique<OffscreenContext>(); }

}  // namespace engine
