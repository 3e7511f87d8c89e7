#include "engine/render/gl/NativeWindow.h"

// Last, for the X headers define words such as None and Bool.
#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

std::optional<Vector2Int> NativeWindowSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
    if (attributes.width <= 0 || attributes.height <= 0) return std::nullopt;
    return Vector2Int(attributes.width, attributes.height);
#else
    return std::nullopt;
#endif
}

}  // namespace engine
