/*
 * Carries log lines both ways between C++ code and the native core. Log, Info and Error send a
 * line into the core through a short-lived Logger wrapper. In the other direction the core calls
 * OnWrite and OnFlush, which pass lines and flushes on to the registered appenders, so
 * RegisterListeners has to run before an appender hears from the core. The appender list is shared
 * state guarded by `appendersLock`, while the channels are made together on first use and then
 * live until the process ends.
 */
#include "testagent/binding/Logger.h"

#include <algorithm>
#include <memory>

#include "engine/core/Errors.h"

namespace Probex {
namespace {

using Table = pbxcoresharpPINVOKE;

/// The sixteen channels, made in this order. Never destroyed: the core may log on them while statics are torn down.
struct Channels {
    LogChannel general{"General"};
    LogChannel database{"Database"};
    LogChannel runner{"Runner"};
    LogChannel agency{"Agency"};
    // From here on the core's name for a channel can differ from its accessor's: ServiceLog()
    // gives the channel named "Log", and StateMachine() the one named "State".
    LogChannel serviceLog{"Log"};
    LogChannel serviceTest{"Test"};
    LogChannel serviceArtefact{"Artefact"};
    LogChannel serviceConnection{"Connection"};
    LogChannel serviceDetection{"Detection"};
    LogChannel serviceTestManagementTool{"TestManagementTool"};
    LogChannel service{"Service"};
    LogChannel message{"Message"};
    LogChannel profiling{"Profiling"};
    LogChannel stateMachine{"State"};
    LogChannel token{"Token"};
    LogChannel script{"Script"};
};

Channels& TheChannels() {
    // The first request for any channel makes all sixteen, which calls into the core.
    // Initialisation of a local static is thread-safe, and if a channel's constructor throws, the
    // next call tries again from the start.
    static Channels* channels = new Channels;
    return *channels;
}

}  // namespace

void LogChannel::Dispose(bool) { Release(&Table::delete_LogChannel); }

LogChannel::LogChannel(const std::string& name) : LogChannel(Table::new_LogChannel__SWIG_2(name.c_str()), true) {
    // As this constructor delegates, the object already counts as built, and a throw here runs its
    // destructor.
    RaisePending();
}

std::string LogChannel::GetName() const {
    // Take the buffer first, then check for an error; the other order could lose the buffer on a
    // throw.
    std::string name = Table::TakeString(Table::LogChannel_GetName(swigCPtr));
    RaisePending();
    return name;
}

// clang-format off
LogChannel& LogChannel::General() { return TheChannels().general; }
LogChannel& LogChannel::Database() { return TheChannels().database; }
LogChannel& LogChannel::Runner() { return TheChannels().runner; }
LogChannel& LogChannel::Agency() { return TheChannels().agency; }
LogChannel& LogChannel::ServiceLog() { return TheChannels().serviceLog; }
LogChannel& LogChannel::ServiceTest() { return TheChannels().serviceTest; }
LogChannel& LogChannel::ServiceArtefact() { return TheChannels().serviceArtefact; }
LogChannel& LogChannel::ServiceConnection() { return TheChannels().serviceConnection; }
LogChannel& LogChannel::ServiceDetection() { return TheChannels().serviceDetection; }
LogChannel& LogChannel::ServiceTestManagementTool() { return TheChannels().serviceTestManagementTool; }
LogChannel& LogChannel::Service() { return TheChannels().service; }
LogChannel& LogChannel::Message() { return TheChannels().message; }
LogChannel& LogChannel::Profiling() { return TheChannels().profiling; }
LogChannel& LogChannel::StateMachine() { return TheChannels().stateMachine; }
LogChannel& LogChannel::Token() { return TheChannels().token; }
LogChannel& LogChannel::Script() { return TheChannels().script; }
// clang-format on

void LogStatement::Dispose(bool) { Release(&Table::delete_LogStatement); }

LogStatement::LogStatement(LogLevel level, const std::string& message, const LogChannel& channel,
                           const std::string& file, std::int32_t line, std::uint64_t timestamp)
    : LogStatement(Table::new_LogStatement__SWIG_2(static_cast<std::int32_t>(level), message.c_str(),
                                                   LogChannel::getCPtr(&channel), file.c_str(), line, timestamp),
                   true) {
    RaisePending();
}

std::string LogStatement::GetLogMessage() const {
    std::string text = Table::TakeString(Table::LogStatement_GetLogMessage(swigCPtr));
    RaisePending();
    return text;
}

void Logger::Dispose(bool) { Release(&Table::delete_Logger); }

std::unique_ptr<Logger> Logger::Get() {
    // The wrapper does not own the core's logger, so dropping it, as Log does after each line,
    // leaves the logger in place.
    auto logger = std::make_unique<Logger>(Table::Logger_Get(), false);
    RaisePending();
    return logger;
}

void Logger::LogInternal(LogLevel level, const LogChannel& channel, const std::string& message,
                         const std::string& logFilePath, std::int32_t line) {
    Table::Logger_LogInternal(swigCPtr, static_cast<std::int32_t>(level), LogChannel::getCPtr(&channel),
                              message.c_str(), logFilePath.c_str(), line);
    RaisePending();
}

void Logger::SetListeners(ProbexLogAppenderWriteDelegate writeClb, ProbexLogAppenderFlushDelegate flushClb) {
    // Plain function pointers cross here, so whatever is registered must stay callable for as long
    // as the core may log.
    Table::Logger_SetListeners(swigCPtr, writeClb, flushClb);
    writeCallback = writeClb;
    flushCallback = flushClb;
    RaisePending();
}

void Logger::Flush() {
    // This entry point takes no handle, so `swigCPtr` plays no part in a flush.
    Table::Logger_Flush();
    RaisePending();
}

void Logger::Log(LogLevel level, const LogChannel& channel, const std::string& message, std::source_location where) {
    const char* file = where.file_name();
    // A null file name becomes an empty text, since building a std::string from a null pointer is
    // undefined.
    Get()->LogInternal(level, channel, message, file ? file : "", static_cast<std::int32_t>(where.line()));
}

void Logger::Info(const std::string& message) { Log(LogLevel::Info, LogChannel::General(), message); }

void Logger::Error(const std::string& message) { Log(LogLevel::Error, LogChannel::General(), message); }

void Logger::AddAppender(ILogAppender* appender) {
    if (!appender) return;
    const std::lock_guard lock(appendersLock);
    // An appender is kept once however often it is added, so it gets each line once and a single
    // RemoveAppender is enough. The list holds bare pointers and never deletes them; the caller
    // keeps the appender alive.
    if (std::ranges::find(logAppenders, appender) == logAppenders.end()) logAppenders.push_back(appender);
}

void Logger::RemoveAppender(ILogAppender* appender) {
    const std::lock_guard lock(appendersLock);
    std::erase(logAppenders, appender);
}

std::vector<ILogAppender*> Logger::Appenders() {
    const std::lock_guard lock(appendersLock);
    // Returns a copy made under the lock, so the callbacks run appenders without holding it. An
    // appender may therefore add or remove appenders from within Write; the change shows from the
    // next callback on.
    return logAppenders;
}

void Logger::RegisterListeners() { Get()->SetListeners(&OnWrite, &OnFlush); }

void Logger::OnWrite(EntryPoints::Text channel, std::int32_t level, EntryPoints::Text file, std::int32_t line,
                     EntryPoints::Text message, std::uint64_t timestamp) {
    try {
        // The core passes a null pointer for an absent text, hence TextOrEmpty on every text.
        // Building the channel and the statement can throw too, which is why both sit inside the
        // try.
        const LogChannel lineChannel(TextOrEmpty(channel));
        LogStatement statement(static_cast<LogLevel>(level), TextOrEmpty(message), lineChannel, TextOrEmpty(file), line,
                               timestamp);
        // The statement is a local that ends with this callback, so an appender must copy what it
        // wants to keep beyond Write.
        for (ILogAppender* appender : Appenders()) appender->Write(statement);
    } catch (...) {
        // A failing appender loses this line for those after it; nothing may pass back into the core.
    }
}

// Here the try sits inside the loop, unlike in OnWrite: with appenders A, B and C, a throw from B
// is logged and C is still flushed, whereas in OnWrite C would miss the line.
void Logger::OnFlush() {
    for (ILogAppender* appender : Appenders()) {
        try {
            appender->Flush();
        } catch (...) {
            engine::LogCurrentException("A test agent's log appender");
        }
    }
}

}  // namespace Probex
