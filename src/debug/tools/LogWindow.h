#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogMessages.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/Prelude.h"

/// A log viewer of last resort, over the lower half of the screen: every line of the engine's log, newest first, with
/// a toggle for each kind, a text filter, clearing, a dump to a file and minimising. It starts minimised, and an error
/// opens it. The view stays on the entry being read while new lines come in and filters change.
class LogWindow : public Component {
public:
    using LogType = engine::Log::LogType;

    static constexpr int ButtonSize = 60;
    static constexpr int MaximizeButtonSize = 80;
    static constexpr int LabelBuffer = 5;

    struct Line {
        std::string text;
        LogType type = LogType::Log;
    };

    /// One logged message: its lines, then its stack trace's lines.
    class LogEntry {
    public:
        LogEntry(std::vector<std::string> message, std::vector<std::string> stacktrace, float width, LogType logType);

        int LineCount(bool includeStack) const;
        const std::string& operator[](int line) const;
        /// Whether any line holds `pattern`, ignoring case. An empty pattern matches.
        bool Matches(const std::string& pattern) const;

        std::vector<std::string> m_message;
        std::vector<std::string> m_stacktrace;
        float width = 0;
        LogType logType = LogType::Log;
    };

    /// The entries, the filtered list that is shown and the place of the view in it. Line 0 is the first line of the
    /// newest shown entry.
    class Log {
    public:
        explicit Log(int visibleLines) : m_visibleLines(visibleLines) {}

        void Add(const std::shared_ptr<LogEntry>& entry);
        void SetFilter(bool messages, bool warnings, bool errors, bool exceptions, bool stacktraces,
                       const std::string& filter);
        void SetFirstVisible(int line) { m_first = line; }
        /// The lines of the window, from its top; it reads only the entries down to the window's bottom.
        std::vector<Line> GetVisibleLines();
        /// Every entry, newest first, with its stack lines.
        std::string GetDump() const;
        void Clear();

        int first() const { return m_first; }
        int lines() const { return m_lines; }
        float width() const { return m_width; }

    private:
        bool MatchesFilter(const LogEntry& entry) const;
        void AdjustFirst();
        int LinesNewerThan(size_t index) const;

        int m_visibleLines;
        std::vector<std::shared_ptr<LogEntry>> m_entries;
        std::vector<std::shared_ptr<LogEntry>> m_filteredEntries;
        std::optional<std::vector<std::shared_ptr<LogEntry>>> m_previousFilteredEntries;
        int m_anchorEntryIndex = 0;
        int m_anchorOffset = 0;
        bool m_messages = true;
        bool m_warnings = true;
        bool m_errors = true;
        bool m_exceptions = true;
        bool m_stacktraces = true;
        std::string m_filter;
        int m_first = 0;
        int m_lines = 0;
        float m_width = 0;
    };

    /// A message as it was heard, before the window could lay it out.
    struct Entry {
        std::string message;
        std::string stackTrace;
        LogType type = LogType::Log;
    };

    /// The handler of the log notification: it is heard on any thread, and the window takes it on the main thread.
    void Log(const std::string& message, const std::string& stackTrace, LogType type);

    bool IsMinimized() const { return m_minimized; }
    /// The log, once the window has drawn for the first time.
    const std::optional<class Log>& Contents() const { return m_log; }
    /// Writes the dump file in the data folder, and logs where.
    void WriteDump();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGUI();
    void Initialise();
    void TakeWaitingEntries();
    void Process(const Entry& entry);
    void ApplyFilter();
    void UpdateScrollPosition();
    void DrawClearConfirmation();
    void DrawTopBar();
    void DrawScrollView();
    bool DrawKindToggle(float x, bool value, const char* text);

    bool m_minimized = true;
    bool m_messages = true;
    bool m_warnings = true;
    bool m_errors = true;
    bool m_exceptions = true;
    bool m_stacktraces = true;
    std::string m_filter;
    bool m_clearPopUp = false;
    Vector2 m_scrollPosition{0, 0};
    float m_lineHeight = 0;
    int m_amountOfLines = 0;
    float m_heightIncludingScrollbar = 0;
    float m_scrollViewHeight = 0;
    Rect m_windowRect;
    std::optional<engine::ImmediateGui::Style> m_labelStyle;
    std::optional<engine::ImmediateGui::Style> m_textFieldStyle;
    std::optional<class Log> m_log;
    std::vector<Entry> m_preInitializationEntries;

    std::mutex m_waitingMutex;
    std::vector<Entry> m_waiting;  // heard since the last draw, from any thread
    std::unique_ptr<engine::Log::MessageListener> m_listener;

    REGISTERED(LogWindow, Component);
};
