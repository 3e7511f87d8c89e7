/*
 * Prints each log line to stderr if the print settings allow it, then hands it to the registered
 * listeners whatever those settings are. Listeners join and leave one shared list under the
 * recursive mutex that is also held while they are called.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Errors.h"

namespace engine::Log {
namespace {

struct Listeners {
    std::recursive_mutex mutex;
    std::vector<Listener*> all;
};

Listeners& TheListeners() {
    // Allocated once and never deleted, so listeners destroyed during static destruction still
    // find it.
    static auto* listeners = new Listeners;
    return *listeners;
}

std::atomic<LogLevel> g_printLevel = LogLevel::Warning;
std::atomic<bool> g_printing = true;
thread_local bool t_insideListener = false;

void Print(LogLevel level, const std::string& line) {
    // Indexed by the LogLevel value, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    if (!g_printing || level < g_printLevel) return;
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    const std::string line(message);
    Print(level, line);
    if (t_insideListener) return;

    Listeners& listeners = TheListeners();
    const std::lock_guard lock(listeners.mutex);
    t_insideListener = true;
    // A callback may create or destroy listeners, so the walk uses a copy and skips those no
    // longer in the live list.
    for (Listener* listener : std::vector(listeners.all)) {
        if (std::ranges::find(listeners.all, listener) == listeners.all.end()) continue;
        Guarded("a log listener", [&] { listener->m_onMessage(level, line); });
    }
    t_insideListener = false;
}

void Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }
void Exception(const std::exception_ptr& error) { Write(LogLevel::Exception, ErrorText(error)); }
void SetPrintLevel(LogLevel level) { g_printLevel = level; }
void SetPrinting(bool enabled) { g_printing = enabled; }

Listener::Listener(std::function<void(LogLevel, const std::string&)> onMessage) : m_onMessage(std::move(onMessage)) {
    const std::lock_guard lock(TheListeners().mutex);
    TheListeners().all.push_back(this);
}

Listener::~Listener() {
    // Waits until callbacks running on another thread have finished.
    const std::lock_guard lock(TheListeners().mutex);
    std::erase(TheListeners().all, this);
}

}  // namespace engine::Log
