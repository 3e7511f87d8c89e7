#include "testagent/agent/LogCallbackHelper.h"

#include <algorithm>

namespace Probex::Utilities {

void LogCallbackHelper::EnsureSubscribed() {
    if (mainThreadListener) return;
    mainThreadListener = new engine::Log::MessageListener(true, &HandleLog);
    threadedListener = new engine::Log::MessageListener(false, &HandleLogThreaded);
}

void LogCallbackHelper::RegisterLogCallback(LogCallback callback) {
    EnsureSubscribed();
    callbacks.push_back(callback);
}

void LogCallbackHelper::DeregisterLogCallback(LogCallback callback) {
    EnsureSubscribed();
    if (!callback) return;
    if (auto found = std::find(callbacks.begin(), callbacks.end(), callback); found != callbacks.end()) {
        callbacks.erase(found);
    }
}

void LogCallbackHelper::HandleLog(const std::string& message, const std::string& stackTrace, LogType type) {
    // The length is read again before each call: a callback may remove itself while it runs.
    for (std::size_t i = 0; i < callbacks.size(); ++i) callbacks[i](message, stackTrace, type);
}

void LogCallbackHelper::HandleLogThreaded(const std::string& message, const std::string& stackTrace, LogType type) {
    for (std::size_t i = 0; i < threadedCallbacks.size(); ++i) threadedCallbacks[i](message, stackTrace, type);
}

const std::vector<LogCallbackHelper::LogCallback>& LogCallbackHelper::Callbacks() { return callbacks; }

}  // namespace Probex::Utilities
