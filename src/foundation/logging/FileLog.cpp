/*
 * Appends lines of text to a log file whose name is settled once per process.
 */
#include "foundation/logging/FileLog.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace FileLog {

std::filesystem::path logpath() { return engine::Paths::Cache() / "log"; }

const std::filesystem::path& logfile() {
    // The static keeps the first time read, so later lines do not start a new file.
    static const std::filesystem::path file = logpath() / (engine::DateTime::Now().ToString("HHmmss") + ".log");
    return file;
}

void Log(std::string_view txt) { engine::Files::Append(logfile(), std::string(txt) + '\n'); }

}  // namespace FileLog
