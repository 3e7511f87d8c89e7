#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

/// The kinds of line, under the names that error reports give them.
ENUM(EngineLogType, Error, Assert, Warning, Log, Exception);

/// While it exists, hands its callback the lines that the main thread writes to the engine's log. The engine records
/// no stack traces, so the second argument is empty.
class LogHook {
public:
    using Callback = void (*)(const std::string& message, const std::string& stackTrace, EngineLogType type);

    explicit LogHook(Callback callback);

private:
    engine::Log::Listener m_listener;
};
