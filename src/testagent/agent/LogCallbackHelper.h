#pragma once

#include <string>
#include <vector>

#include "engine/core/LogMessages.h"

namespace Probex::Utilities {

/// Passes every message of the engine's log to the callbacks registered with it.
class LogCallbackHelper {
public:
    using LogType = engine::Log::LogType;
    using LogCallback = void (*)(const std::string& message, const std::string& stackTrace, LogType type);

    /// The same callback may be registered more than once, and then runs once for each.
    static void RegisterLogCallback(LogCallback callback);
    /// Removes the first registration of the callback; an absent or unknown one changes nothing.
    static void DeregisterLogCallback(LogCallback callback);

    /// Hears the messages of the main thread.
    static void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
    /// Hears the messages of every thread; nothing is registered there.
    static void HandleLogThreaded(const std::string& message, const std::string& stackTrace, LogType type);

    static const std::vector<LogCallback>& Callbacks();

private:
    /// Makes the lists and subscribes to the engine's log on first use.
    static void EnsureSubscribed();

    static inline std::vector<LogCallback> callbacks;
    static inline std::vector<LogCallback> threadedCallbacks;
    // Kept to the very end of the process, past the engine log's own teardown.
    static inline engine::Log::MessageListener* mainThreadListener = nullptr;
    static inline engine::Log::MessageListener* threadedListener = nullptr;
};

}  // namespace Probex::Utilities
