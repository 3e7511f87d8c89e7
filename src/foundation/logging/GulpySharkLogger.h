#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"

ENUM(GulpySharkLogType, Trace, Log, Warn, Error);

struct GulpySharkLog {
    std::string Message;
    GulpySharkLogType LogType;
};

/// A named log channel: its lines read "[E] [Flow] text". Development builds also record them for the debug panel.
/// Main thread only.
class GulpySharkLogger {
public:
    /// `prefix` must outlive the channel.
    constexpr explicit GulpySharkLogger(std::string_view prefix) : m_prefix(prefix) {}

    static bool LogEnabled();
    static bool WarnEnabled() { return LogEnabled(); }

    std::string_view Prefix() const { return m_prefix; }
    const std::vector<GulpySharkLog>& Logs() { return GetRecording()._logs; }
    engine::Event<const GulpySharkLog&>& OnLogAdded() { return GetRecording().onLogAdded; }

    /// These three write in every build.
    void Error(std::string_view text);
    void Warn(std::string_view text);
    void Log(std::string_view text);

    /// Writes the text form of anything that `ToText` takes. A function that makes a text is only evaluated, like the
    /// formatted forms below.
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    void Log(const T& subject) {
        if constexpr (std::invocable<const T&>) {
            if (LogEnabled()) subject();
        } else if constexpr (requires { subject->ToString(); } || requires { subject.has_value(); }) {
            Log(subject ? engine::ToText(subject) : "null");
        } else {
            Log(engine::ToText(subject));
        }
    }

    /// The formatted forms write nothing in any build. Outside production they still check their format.
    template <class First, class... Rest>
    void Log(std::string_view format, const First& first, const Rest&... rest) const {
        if (LogEnabled()) engine::Format(format, first, rest...);
    }
    template <class First, class... Rest>
    void Warn(std::string_view format, const First& first, const Rest&... rest) const {
        if (WarnEnabled()) engine::Format(format, first, rest...);
    }

private:
    struct Recording {
        std::vector<GulpySharkLog> _logs;
        engine::Event<const GulpySharkLog&> onLogAdded;
    };

    Recording& GetRecording();
    void AddLog(std::string_view text, GulpySharkLogType type);

    std::string_view m_prefix;
    Recording* m_recording = nullptr;  // made on first use and kept, so a channel works before main and after it
};
