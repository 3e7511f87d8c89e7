#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine::Log {

/// The kind of a line as the log notifications give it; the numbers are the ones that readers store and compare.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

LogType TypeOf(LogLevel level);

/// Hears each line with its stack trace and kind while it exists: every line on the thread that wrote it, or, with
/// `mainThreadOnly`, only the lines written on the main thread. The engine keeps no stack traces, so that text is
/// empty unless the line carries one.
class MessageListener {
public:
    using OnMessage = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    MessageListener(bool mainThreadOnly, OnMessage onMessage);

private:
    std::unique_ptr<Listener> m_listener;
};

/// Whether this is the thread that started the program.
bool OnMainThread();

}  // namespace engine::Log
