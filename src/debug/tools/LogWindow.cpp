/*
 * Shows the engine's log and keeps the reader's place while the log changes. Whichever thread logs
 * a message queues it under a mutex; each draw empties the queue, splits and measures the text,
 * and adds entries to a log that holds the full list and the filtered one. Both lists run oldest
 * first, but lines are counted from the newest shown entry, so the view is found by walking
 * backwards. The line position and the scroll position describe the same place and must be kept in
 * step. The first draw has to lay out the window before an entry can be measured.
 */
#include "debug/tools/LogWindow.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Screen.h"

namespace Gui = engine::ImmediateGui;
using LogType = engine::Log::LogType;

namespace {

constexpr float kPlainDensity = 72;  // dots per inch at which nothing is scaled
constexpr float kDensityScale = 100;
constexpr float kFontSizeAtScale = 10;
constexpr int kFilterFontSize = 30;
constexpr float kHalfScreen = 0.5f;
constexpr float kScreenMargin = 60;
constexpr float kLineHeightWidth = 100;
constexpr float kTopBarHeight = 60;
// Room for the four buttons right of the filter, 4 * 60 = 240; another button there needs a larger
// gap.
constexpr float kFilterRightGap = 240;
constexpr float kEntryWidthBuffer = 10;
constexpr int kConfirmButtonWidth = 100;
constexpr int kConfirmButtonHeight = 50;
constexpr const char* kDumpStamp = "yyyy-MM-dd-HH-mm-ss";
constexpr engine::Color kGreyText{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

engine::Color ColorOf(LogType type) {
    switch (type) {
        case LogType::Error: return {1, 0.4f, 0, 1};
        case LogType::Warning: return {1, 235 / 255.0f, 4 / 255.0f, 1};
        case LogType::Exception: return {1, 0, 0, 1};
        default: return kWhite;
    }
}

const char* DumpPrefix(LogType type) {
    switch (type) {
        case LogType::Error: return "Error: ";
        case LogType::Warning: return "Warning: ";
        case LogType::Log: return "Message: ";
        default: return "";
    }
}

}  // namespace

REGISTER(LogWindow) {}

// Entries

LogWindow::LogEntry::LogEntry(std::vector<std::string> message, std::vector<std::string> stacktrace, float width,
                              LogType logType)
    : m_message(std::move(message)), m_stacktrace(std::move(stacktrace)), width(width), logType(logType) {}

int LogWindow::LogEntry::LineCount(bool includeStack) const {
    return static_cast<int>(m_message.size() + (includeStack ? m_stacktrace.size() : 0));
}

const std::string& LogWindow::LogEntry::operator[](int line) const {
    const auto index = static_cast<size_t>(line);
    return index < m_message.size() ? m_message.at(index) : m_stacktrace.at(index - m_message.size());
}

// Stack lines are searched even while stack traces are switched off, so an entry can be shown for
// a match that is not on screen.
bool LogWindow::LogEntry::Matches(const std::string& pattern) const {
    const std::string lowered = engine::Text::ToLower(pattern);
    const auto holds = [&](const std::string& line) { return engine::Text::ToLower(line).find(lowered) != line.npos; };
    return std::ranges::any_of(m_message, holds) || std::ranges::any_of(m_stacktrace, holds);
}

// The log

bool LogWindow::Log::MatchesFilter(const LogEntry& entry) const {
    bool shown = false;
    switch (entry.logType) {
        case LogType::Error: shown = m_errors; break;
        case LogType::Warning: shown = m_warnings; break;
        case LogType::Log: shown = m_messages; break;
        case LogType::Exception: shown = m_exceptions; break;
        default: return false;
    }
    return shown && entry.Matches(m_filter);
}

void LogWindow::Log::Add(const std::shared_ptr<LogEntry>& entry) {
    m_entries.push_back(entry);
    if (!MatchesFilter(*entry)) return;
    if (m_first > 0) m_previousFilteredEntries = m_filteredEntries;
    m_filteredEntries.push_back(entry);
    m_lines += entry->LineCount(m_stacktraces);
    m_width = std::max(m_width, entry->width);
    if (m_first > 0) AdjustFirst();
}

void LogWindow::Log::SetFilter(bool messages, bool warnings, bool errors, bool exceptions, bool stacktraces,
                               const std::string& filter) {
    m_messages = messages;
    m_warnings = warnings;
    m_errors = errors;
    m_exceptions = exceptions;
    m_stacktraces = stacktraces;
    m_filter = filter;
    m_previousFilteredEntries = m_filteredEntries;
    m_filteredEntries.clear();
    m_lines = 0;
    m_width = 0;
    for (const std::shared_ptr<LogEntry>& entry : m_entries) {
        if (!MatchesFilter(*entry)) continue;
        m_filteredEntries.push_back(entry);
        m_lines += entry->LineCount(m_stacktraces);
        m_width = std::max(m_width, entry->width);
    }
    AdjustFirst();
}

int LogWindow::Log::LinesNewerThan(size_t index) const {
    int lines = 0;
    for (size_t newer = index + 1; newer < m_filteredEntries.size(); ++newer) {
        lines += m_filteredEntries[newer]->LineCount(m_stacktraces);
    }
    return lines;
}

// Recomputes `m_first` after the shown list has changed. The anchor is the entry last seen at the
// top of the view, and its offset is the number of its lines above that top. The search tries the
// anchor itself, then the nearest older entry, and else goes to the oldest end.
void LogWindow::Log::AdjustFirst() {
    const auto indexIn = [this](const std::shared_ptr<LogEntry>& entry) -> std::optional<size_t> {
        const auto found = std::ranges::find(m_filteredEntries, entry);
        if (found == m_filteredEntries.end()) return std::nullopt;
        return static_cast<size_t>(found - m_filteredEntries.begin());
    };
    // An anchor outside the list it was taken from counts as none.
    const std::vector<std::shared_ptr<LogEntry>>* previous =
        m_previousFilteredEntries ? &*m_previousFilteredEntries : nullptr;
    if (previous && m_anchorEntryIndex >= 0 && static_cast<size_t>(m_anchorEntryIndex) < previous->size()) {
        const auto anchor = static_cast<size_t>(m_anchorEntryIndex);
        if (const std::optional<size_t> still = indexIn((*previous)[anchor])) {
            m_first = LinesNewerThan(*still) + m_anchorOffset;
            return;
        }
        // The anchor is filtered out. The rows passed on the way to an older entry are taken off,
        // so that this entry stays on about the row it had: an anchor of 4 lines with offset 1
        // filled 3 rows, and the top goes 3 lines before the replacement.
        int passed = 0;
        for (size_t older = anchor + 1; older-- > 0;) {
            if (const std::optional<size_t> replacement = indexIn((*previous)[older])) {
                m_first = LinesNewerThan(*replacement) - (passed - m_anchorOffset);
                return;
            }
            passed += (*previous)[older]->LineCount(m_stacktraces);
        }
    }
    // Puts the oldest line on the last row: 30 lines in a window of 12 give 18. With 5 lines the
    // result is -7, which `GetVisibleLines` and `UpdateScrollPosition` allow for.
    m_first = m_lines - m_visibleLines;
}

std::vector<LogWindow::Line> LogWindow::Log::GetVisibleLines() {
    std::vector<Line> visible;
    int line = 0;
    bool anchored = false;
    for (size_t index = m_filteredEntries.size(); index-- > 0;) {
        const LogEntry& entry = *m_filteredEntries[index];
        const int count = entry.LineCount(m_stacktraces);
        if (m_first >= line + count) {
            line += count;
        } else {
            const int start = std::max(0, m_first - line);
            // The last term takes off rows already filled: for the third entry above, 5 - (7 - 4)
            // = 2. It also shortens the window when `m_first` is negative.
            const int end = std::min(count, start + m_visibleLines - std::max(0, line - m_first));
            if (!std::exchange(anchored, true)) {
                m_anchorEntryIndex = static_cast<int>(index);
                m_anchorOffset = m_first - line;
            }
            for (int at = start; at < end; ++at) visible.push_back({entry[at], entry.logType});
            // `end` includes the lines skipped at the start, so a full window leaves `line` at
            // exactly `m_first + m_visibleLines`, which the test below relies on.
            line += end;
        }
        if (line == m_first + m_visibleLines) break;
    }
    return visible;
}

// Takes entries the filter hides as well. Only an entry's first line gets the prefix; exceptions
// get an empty one.
std::string LogWindow::Log::GetDump() const {
    std::string dump;
    for (size_t index = m_entries.size(); index-- > 0;) {
        const LogEntry& entry = *m_entries[index];
        for (int line = 0; line < entry.LineCount(true); ++line) {
            if (line == 0) dump += DumpPrefix(entry.logType);
            dump += entry[line];
            dump += '\n';
        }
    }
    return dump;
}

// `m_first` and the anchor stay as they are. If `m_first` is still above 0 when the next shown
// entry arrives, `AdjustFirst` finds the old list empty and uses its fallback.
void LogWindow::Log::Clear() {
    m_entries.clear();
    m_filteredEntries.clear();
    m_lines = 0;
    m_width = 0;
}

// The window

void LogWindow::Awake() {
    // One registration hears every line once, whichever thread wrote it.
    m_listener = std::make_unique<engine::Log::MessageListener>(
        false, [this](const std::string& message, const std::string& stackTrace, LogType type) {
            Log(message, stackTrace, type);
        });
    Gui::OnGUI() += {this, &LogWindow::OnGUI};
}

void LogWindow::OnDestroy() { m_listener.reset(); }

// Runs on the logging thread, so it touches the queue alone; `m_log` and the styles have no lock.
void LogWindow::Log(const std::string& message, const std::string& stackTrace, LogType type) {
    const std::lock_guard lock(m_waitingMutex);
    m_waiting.push_back({message, stackTrace, type});
}

void LogWindow::TakeWaitingEntries() {
    std::vector<Entry> waiting;
    {
        const std::lock_guard lock(m_waitingMutex);
        // The swap keeps the lock short. `std::mutex` is not recursive, so logging from this
        // thread while holding it would lock it twice.
        waiting.swap(m_waiting);
    }
    if (!m_labelStyle) {
        m_preInitializationEntries.insert(m_preInitializationEntries.end(), waiting.begin(), waiting.end());
        return;
    }
    for (const Entry& entry : waiting) Process(entry);
}

// Needs the label style and `m_log` from `Initialise`. An error or exception opens the window even
// if the filter hides it.
void LogWindow::Process(const Entry& entry) {
    if (entry.type == LogType::Exception || entry.type == LogType::Error) m_minimized = false;
    std::vector<std::string> message = engine::Text::Split(entry.message, '\n');
    std::vector<std::string> stack = engine::Text::SplitNonEmpty(entry.stackTrace, "\n");
    // Other kinds lose their first stack line. The indent is added before measuring, so the width
    // includes it.
    if (entry.type != LogType::Exception && !stack.empty()) stack.erase(stack.begin());
    for (std::string& line : stack) line = "  " + line;
    float width = 0;
    for (const std::vector<std::string>* lines : {&message, &stack}) {
        for (const std::string& line : *lines) {
            width = std::max(width, Gui::CalcSize(line, *m_labelStyle).x + kEntryWidthBuffer);
        }
    }
    m_log->Add(std::make_shared<LogEntry>(std::move(message), std::move(stack), width, entry.type));
    UpdateScrollPosition();
}

// `DrawScrollView` sets `m_first` back from the scroll position, so a change made by `AdjustFirst`
// has to be carried over here before the next draw or it would be lost. When all lines fit, the
// position is 0.
void LogWindow::UpdateScrollPosition() {
    m_scrollPosition.y = m_log->lines() - m_amountOfLines >= 1 ? m_lineHeight * static_cast<float>(m_log->first()) : 0;
}

// `m_labelStyle` marks that this has run; a second run would scale the skin's bars again. Font
// sizes are set before the line height is measured, because the layout depends on it.
void LogWindow::Initialise() {
    Gui::Skin& skin = Gui::GetSkin();
    m_labelStyle = skin.label;
    m_labelStyle->wordWrap = false;
    m_textFieldStyle = skin.textField;
    m_textFieldStyle->fontSize = kFilterFontSize;
    if (const float density = engine::Screen::Dpi(); density > kPlainDensity) {
        const float scale = density / kDensityScale;
        m_labelStyle->fontSize = static_cast<int>(scale * kFontSizeAtScale);
        skin.horizontalScrollbar.fixedHeight *= scale;
        skin.verticalScrollbar.fixedWidth *= scale;
    }
    m_lineHeight = Gui::CalcHeight("A", kLineHeightWidth, *m_labelStyle);
    const float height = static_cast<float>(engine::Screen::Height());
    const float available = height * kHalfScreen - kScreenMargin;
    // Cut to whole lines: a screen 1080 high leaves 540 - 60 = 480, and with lines of 22 the view
    // is 462 high and holds 21.
    m_scrollViewHeight = available - std::fmod(available, m_lineHeight);
    m_heightIncludingScrollbar = m_scrollViewHeight + skin.horizontalScrollbar.fixedHeight;
    m_windowRect = Rect(0, height - m_heightIncludingScrollbar, static_cast<float>(engine::Screen::Width()),
                        m_heightIncludingScrollbar);
    m_amountOfLines = static_cast<int>(m_scrollViewHeight / m_lineHeight);
    m_log.emplace(m_amountOfLines);
    for (const Entry& entry : std::exchange(m_preInitializationEntries, {})) Process(entry);
}

void LogWindow::OnGUI() {
    if (!m_labelStyle) Initialise();
    // Taken before the minimised check, so an error opens the window in this same draw and the
    // queue is emptied while minimised too.
    TakeWaitingEntries();
    if (m_clearPopUp) return DrawClearConfirmation();
    if (m_minimized) {
        const float height = static_cast<float>(engine::Screen::Height());
        if (Gui::Button(Rect(0, height - MaximizeButtonSize, MaximizeButtonSize, MaximizeButtonSize), "",
                        Gui::Style::None())) {
            m_minimized = false;
        }
        return;
    }
    DrawTopBar();
    DrawScrollView();
}

void LogWindow::DrawClearConfirmation() {
    const int width = (engine::Screen::Width() - 2 * kConfirmButtonWidth) / 3;
    const int height = (engine::Screen::Height() - kConfirmButtonHeight) / 2;
    const float y = static_cast<float>(engine::Screen::Height() - height);
    if (Gui::Button(Rect(static_cast<float>(width), y, kConfirmButtonWidth, kConfirmButtonHeight), "<b>CLEAR</b>")) {
        m_log->Clear();
        m_clearPopUp = false;
    }
    if (Gui::Button(
            Rect(static_cast<float>(2 * width + kConfirmButtonWidth), y, kConfirmButtonWidth, kConfirmButtonHeight),
            "<b>CANCEL</b>")) {
        m_clearPopUp = false;
    }
}

bool LogWindow::DrawKindToggle(float x, bool value, const char* text) {
    Gui::Style& button = Gui::GetSkin().button;
    // This style belongs to the shared skin, so the colour is set back after drawing; otherwise
    // later buttons would be grey too.
    if (!value) button.textColor = button.hoverColor = kGreyText;
    const float y = static_cast<float>(engine::Screen::Height()) - (m_heightIncludingScrollbar + kTopBarHeight);
    const bool pressed = Gui::Toggle(Rect(x, y, ButtonSize, kTopBarHeight), value, text, button) != value;
    button.textColor = button.hoverColor = kWhite;
    return pressed;
}

// Changes are gathered and the filter is applied once at the end, since each run goes through
// every entry. The clear and minimise buttons only set flags, which the next `OnGUI` acts on.
void LogWindow::DrawTopBar() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float y = static_cast<float>(engine::Screen::Height()) - (m_heightIncludingScrollbar + kTopBarHeight);
    float x = 0;
    bool changed = false;
    for (auto [setting, text] : {std::pair{&m_messages, "<b>Msg</b>"},
                                 {&m_warnings, "<b>Wrn</b>"},
                                 {&m_errors, "<b>Err</b>"},
                                 {&m_exceptions, "<b>Exc</b>"},
                                 {&m_stacktraces, "<b>Trc</b>"}}) {
        if (DrawKindToggle(x, *setting, text)) {
            *setting = !*setting;
            changed = true;
        }
        x += ButtonSize;
    }
    if (Gui::TextField(Rect(x, y, width - kFilterRightGap - x, kTopBarHeight), m_filter, *m_textFieldStyle)) {
        changed = true;
    }
    x = width - kFilterRightGap;
    const auto button = [&](const char* text) {
        const bool pressed = Gui::Button(Rect(x, y, ButtonSize, kTopBarHeight), text);
        x += ButtonSize;
        return pressed;
    };
    if (button("<b>X</b>")) {
        m_filter.clear();
        changed = true;
    }
    if (button("<b>Clr</b>")) m_clearPopUp = true;
    if (button("<b>Dmp</b>")) WriteDump();
    if (button("<b>_</b>")) m_minimized = true;
    if (changed) ApplyFilter();
}

void LogWindow::ApplyFilter() {
    m_log->SetFilter(m_messages, m_warnings, m_errors, m_exceptions, m_stacktraces, m_filter);
    UpdateScrollPosition();
}

// Does nothing before the first draw, when there is no log. The closing message comes back through
// the listener as a new entry, too late for this dump.
void LogWindow::WriteDump() {
    if (!m_log) return;
    const std::filesystem::path path =
        engine::Paths::Data() /
        ("Log_dump_" + engine::DateTime::Now().ToString(kDumpStamp, engine::Culture::Invariant()) + ".txt");
    try {
        engine::Files::Write(path, m_log->GetDump());
    } catch (const std::exception& error) {
        engine::Log::Error("The log could not be dumped to " + path.string() + ": " + error.what());
        return;
    }
    engine::Log::Info("Log dumped to " + path.string());
}

// Draws the lines itself on fixed rows; the scroll view is empty and serves for its bars and
// position. Scrolling sideways moves `x` left and widens the label by the same amount, so the
// right edge stays at the vertical bar.
void LogWindow::DrawScrollView() {
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float barWidth = Gui::GetSkin().verticalScrollbar.fixedWidth;
    Gui::Box(m_windowRect, "");
    float y = m_windowRect.y;
    const float x = m_windowRect.x - m_scrollPosition.x + LabelBuffer;
    const float width = m_scrollPosition.x + screenWidth - LabelBuffer - barWidth;
    for (const Line& line : m_log->GetVisibleLines()) {
        Gui::Style style = *m_labelStyle;
        style.textColor = ColorOf(line.type);
        Gui::Label(Rect(x, y, width, m_lineHeight), line.text, style);
        y += m_lineHeight;
    }
    const Rect content(0, 0, std::max(screenWidth - barWidth, m_log->width()),
                       std::max(m_scrollViewHeight, m_lineHeight * static_cast<float>(m_log->lines())));
    m_scrollPosition = Gui::BeginScrollView(m_windowRect, m_scrollPosition, content, true, true);
    Gui::EndScrollView();
    // Cut down to a whole line; the new top shows in the next draw.
    m_log->SetFirstVisible(static_cast<int>(m_scrollPosition.y / m_lineHeight));
}
