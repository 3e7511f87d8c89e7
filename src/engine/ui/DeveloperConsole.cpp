/*
 * Collects error messages from the engine log and paints them in a window along the bottom of the
 * screen. SetPlaced creates or deletes the log listener, whose callback fills the shared list of
 * lines that Draw reads. Nothing is collected or drawn before the console is placed.
 */
#include "engine/ui/DeveloperConsole.h"

#include "engine/core/LogMessages.h"
#include "engine/render/Screen.h"
#include "engine/ui/ImmediateGui.h"

namespace engine::DeveloperConsole {
namespace {

constexpr const char* kTitle = "Developer console";
constexpr const char* kNoErrors = "No errors";
constexpr float kMargin = 10;
constexpr float kHeightShare = 0.35f;  // of the screen, along its bottom edge

bool s_developerConsolePlaced = false;
bool s_developerConsoleVisible = false;
std::deque<std::string> s_lines;
// Kept to the very end of the process, past the engine log's own teardown.
Log::MessageListener* s_errorListener = nullptr;

bool IsErrorLine(Log::LogType type) {
    return type == Log::LogType::Error || type == Log::LogType::Assert || type == Log::LogType::Exception;
}

void KeepErrorLine(const std::string& message, const std::string&, Log::LogType type) {
    if (!IsErrorLine(type)) return;
    s_lines.push_back(message);
    while (s_lines.size() > kMaxLines) s_lines.pop_front();
}

}  // namespace

bool IsPlaced() { return s_developerConsolePlaced; }

void SetPlaced(bool placed) {
    s_developerConsolePlaced = placed;
    // The listener pointer doubles as the state, so placing twice registers one listener, and
    // removing the console twice does nothing more.
    if (placed && !s_errorListener) {
        s_errorListener = new Log::MessageListener(true, &KeepErrorLine);
    } else if (!placed && s_errorListener) {
        delete s_errorListener;
        s_errorListener = nullptr;
        s_lines.clear();
    }
}

// The visible flag outlives removal: a console that is placed again shows at once if it was
// switched on before.
bool IsVisible() { return s_developerConsolePlaced && s_developerConsoleVisible; }
void SetVisible(bool visible) { s_developerConsoleVisible = visible; }

const std::deque<std::string>& Lines() { return s_lines; }

void Draw() {
    if (!IsVisible()) return;
    namespace Gui = ImmediateGui;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Measured from the top: on a screen 1000 high the window starts at 650 and is 340 high, which
    // leaves the margin of 10 below it.
    const float top = height * (1 - kHeightShare);
    const Rect window(kMargin, top, width - 2 * kMargin, height - top - kMargin);
    Gui::Box(window);
    Gui::BeginArea(
        Rect(window.x + kMargin, window.y + kMargin, window.width - 2 * kMargin, window.height - 2 * kMargin));
    Gui::Label(kTitle);
    Gui::Style line = Gui::GetSkin().label;
    line.wordWrap = true;
    line.textColor = Color(1, 0.45f, 0.4f, 1);
    if (s_lines.empty()) Gui::Label(kNoErrors);
    for (const std::string& text : s_lines) Gui::Label(text, line);
    Gui::EndArea();
}

}  // namespace engine::DeveloperConsole
