#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Every function may be called from any thread.
namespace Log {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

/// Lines below this level still reach the listeners but are not printed. The default is `Warning`.
void SetPrintLevel(LogLevel level);
void SetPrinting(bool enabled);

/// Hears every line while it exists, on the thread that wrote the line. Lines written by a listener are not heard.
class Listener {
public:
    explicit Listener(std::function<void(LogLevel, const std::string&)> onMessage);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(LogLevel, std::string_view);
    std::function<void(LogLevel, const std::string&)> m_onMessage;
};

}  // namespace Log
}  // namespace engine
