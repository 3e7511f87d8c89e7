#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

/// Writes to the engine's log, and to the debug console, in every build. Errors name the method that wrote them.
namespace Tarvo::TarvoLogger {

void LogFatal(std::string_view comment, std::source_location caller = std::source_location::current());
void LogError(std::string_view comment, std::source_location caller = std::source_location::current());
void LogWarn(std::string_view comment);
void LogInfo(std::string_view comment);
void LogDebug(std::string_view comment);
void LogTrace(std::string_view comment);

/// Whether this thread is writing one of these lines to the engine's log now: the console was handed it already.
bool IsWritingALine();

/// "[W] comment", or with a caller "[E]comment {Class.Method}".
std::string Prefix(std::string_view level, std::string_view comment, std::optional<std::source_location> caller = {});

}  // namespace Tarvo::TarvoLogger
