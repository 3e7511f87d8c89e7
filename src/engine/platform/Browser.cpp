/*
 * Filters web addresses, records the accepted ones and hands them to SDL once the desktop is in
 * use.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine::Browser {
namespace {

std::vector<std::string> openedUrls;
bool launchesBrowser = false;

// The scheme may be in any case. Control characters such as a line break are refused; the letter
// is unsigned so that UTF-8 bytes do not count as negative.
bool IsWebAddress(std::string_view url) {
    const std::string lowered = Text::ToLower(url);
    return (lowered.starts_with("http://") || lowered.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

bool Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Only http and https addresses are opened.");
        return false;
    }
    openedUrls.emplace_back(url);
    // Uses the stored copy, since a string_view need not end in the null that SDL expects.
    if (launchesBrowser && SDL_OpenURL(openedUrls.back().c_str()) != 0) {
        Log::Warning(fmt::format("The browser did not start: {}", SDL_GetError()));
    }
    return true;
}

const std::vector<std::string>& Opened() { return openedUrls; }

void SetUsesDesktop(bool usesDesktop) { launchesBrowser = usesDesktop; }

}  // namespace engine::Browser
