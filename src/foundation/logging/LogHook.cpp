/*
 * Registers a listener that remembers the thread it was made on and forwards only lines written
 * there, so a hook has to be constructed on the main thread.
 */
#include "foundation/logging/LogHook.h"

#include <thread>

namespace {

EngineLogType TypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning: return EngineLogType::Warning;
        case engine::LogLevel::Error: return EngineLogType::Error;
        case engine::LogLevel::Exception: return EngineLogType::Exception;
        // Every other level counts as a plain line, and no level becomes `Assert`.
        default: return EngineLogType::Log;
    }
}

}  // namespace

LogHook::LogHook(Callback callback)
    : m_listener([callback, mainThread = std::this_thread::get_id()](engine::LogLevel level, const std::string& line) {
          if (std::this_thread::get_id() == mainThread) callback(line, {}, TypeOf(level));
      }) {}
