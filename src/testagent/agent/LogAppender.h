#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "testagent/binding/Logger.h"

namespace Probex {

/// A sink of the agent's log that the start-up makes ready in the agent's log folder and takes down at shutdown.
class LogAppenderBase : public ILogAppender {
public:
    /// True when the appender is ready to write.
    virtual bool Initialise(const std::string& logLocation) = 0;
    void Write(LogStatement& statement) override = 0;
    virtual void WriteBytesToFile(const std::string& fileName, const std::vector<std::uint8_t>& data) = 0;
    void Flush() override = 0;
    virtual void Uninitialise() = 0;
};

/// Writes each line of the agent's log to "AgentLogs.log" in the log folder, on disk by the time `Write` returns.
class DefaultLogAppender : public LogAppenderBase {
public:
    /// Opens the file afresh, so that nothing of an earlier run is left behind the new lines. An error of the file
    /// system reaches the caller.
    bool Initialise(const std::string& logLocation) override;
    void Write(LogStatement& statement) override;
    /// Writes one line of text as `Write` writes a statement's.
    void WriteLine(const std::string& text);
    /// `fileName` is used as given, not joined with the log folder; an existing file is replaced.
    void WriteBytesToFile(const std::string& fileName, const std::vector<std::uint8_t>& data) override;
    void Flush() override;
    void Uninitialise() override;

    std::string defaultFileName = "AgentLogs.log";

private:
    std::unique_ptr<std::ofstream> writer;
    void* nativeFileWriter = nullptr;  // kept for appenders that hand their writing to the core
};

}  // namespace Probex
