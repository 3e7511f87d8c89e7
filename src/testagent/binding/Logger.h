#pragma once

#include <cstdint>
#include <mutex>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

ENUM(LogLevel, Trace, Debug, Info, Success, Warning, Error, Always, Off);

/// A named channel of the core's logger. The sixteen below are made together, in this order, when the first of them is
/// used, and live for the process.
class LogChannel : public SwigProxy {
    PROBEX_PLAIN_PROXY(LogChannel)

public:
    explicit LogChannel(const std::string& name);

    std::string GetName() const;
    std::string ToString() const { return GetName(); }

    static LogChannel& General();
    static LogChannel& Database();
    static LogChannel& Runner();
    static LogChannel& Agency();
    static LogChannel& ServiceLog();
    static LogChannel& ServiceTest();
    static LogChannel& ServiceArtefact();
    static LogChannel& ServiceConnection();
    static LogChannel& ServiceDetection();
    static LogChannel& ServiceTestManagementTool();
    static LogChannel& Service();
    static LogChannel& Message();
    static LogChannel& Profiling();
    static LogChannel& StateMachine();
    static LogChannel& Token();
    static LogChannel& Script();
};

/// One line of the core's log.
class LogStatement : public SwigProxy {
    PROBEX_PLAIN_PROXY(LogStatement)

public:
    LogStatement(LogLevel level, const std::string& message, const LogChannel& channel, const std::string& file,
                 std::int32_t line, std::uint64_t timestamp);

    /// The line as the core renders it.
    std::string GetLogMessage() const;
    std::string ToString() const { return GetLogMessage(); }
};

/// A sink of the agent's log lines.
class ILogAppender {
public:
    virtual ~ILogAppender() = default;
    virtual void Write(LogStatement& statement) = 0;
    virtual void Flush() = 0;
};

/// The core's one logger. What is logged through it comes back through the write listener to each appender, and
/// never enters the engine's log.
class Logger : public SwigProxy {
    PROBEX_PLAIN_PROXY(Logger)

public:
    using ProbexLogAppenderWriteDelegate = pbxcoresharpPINVOKE::LogWriteCallback;
    using ProbexLogAppenderFlushDelegate = pbxcoresharpPINVOKE::LogFlushCallback;

    /// Not owned.
    static std::unique_ptr<Logger> Get();
    void LogInternal(LogLevel level, const LogChannel& channel, const std::string& message,
                     const std::string& logFilePath, std::int32_t line);
    void SetListeners(ProbexLogAppenderWriteDelegate writeClb, ProbexLogAppenderFlushDelegate flushClb);
    static void Flush();

    /// Logs with the file and line of the code that calls it: for `Info` and `Error`, their own call of `Log`.
    static void Log(LogLevel level, const LogChannel& channel, const std::string& message,
                    std::source_location where = std::source_location::current());
    static void Info(const std::string& message);
    static void Error(const std::string& message);

    /// An appender is in the list once at most.
    static void AddAppender(ILogAppender* appender);
    static void RemoveAppender(ILogAppender* appender);
    static std::vector<ILogAppender*> Appenders();

    static void RegisterListeners();
    static void OnWrite(EntryPoints::Text channel, std::int32_t level, EntryPoints::Text file, std::int32_t line,
                        EntryPoints::Text message, std::uint64_t timestamp);
    static void OnFlush();

    static inline ProbexLogAppenderWriteDelegate writeCallback = nullptr;
    static inline ProbexLogAppenderFlushDelegate flushCallback = nullptr;

private:
    static inline std::vector<ILogAppender*> logAppenders;
    static inline std::mutex appendersLock;  // a core thread may walk the list while the agent changes it
};

}  // namespace Probex
