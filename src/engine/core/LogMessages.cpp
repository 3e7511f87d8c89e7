/*
 * Turns plain log listeners into notifications with a LogType and a stack trace, which is passed
 * on as an empty text.
 */
#include "engine/core/LogMessages.h"

#include <thread>

namespace engine::Log {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();  // static initialisation runs on it

}  // namespace

LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return LogType::Log;
        case LogLevel::Warning: return LogType::Warning;
        case LogLevel::Error: return LogType::Error;
        case LogLevel::Exception: return LogType::Exception;
    }
    return LogType::Log;
}

bool OnMainThread() { return std::this_thread::get_id() == kMainThread; }

MessageListener::MessageListener(bool mainThreadOnly, OnMessage onMessage)
    : m_listener(std::make_unique<Listener>(
          [mainThreadOnly, onMessage = std::move(onMessage)](LogLevel level, const std::string& line) {
              // Log::Write calls listeners on the writing thread, so this test tells where the
              // line came from. Lines from other threads are dropped, not queued.
              if (mainThreadOnly && !OnMainThread()) return;
              onMessage(line, std::string(), TypeOf(level));
          })) {}

}  // namespace engine::Log
