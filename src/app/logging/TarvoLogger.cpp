/*
 * Gives each line a level tag, hands the bare comment to the debug console and writes the tagged
 * line to the engine's log. Prefix does the first two and Write the last, with a flag raised for
 * as long as the engine's log is being written. Code that the log calls on the same thread can ask
 * IsWritingALine and so avoid showing the line twice.
 */
#include "app/logging/TarvoLogger.h"

#include <fmt/core.h>

#include "debug/devpanel/SimpleConsole.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Tarvo::TarvoLogger {
namespace {

/// "void Tarvo::Shop<int>::Buy(int)" gives "Tarvo::Shop::Buy".
std::string QualifiedName(std::string_view signature) {
    std::string name;
    int templateDepth = 0;
    // The text "(anonymous namespace)::" has to go first, since its "(" would be taken for the
    // start of the parameters and end the scan.
    for (const char letter : engine::Text::Replace(signature, "(anonymous namespace)::", "")) {
        if (letter == '<') {
            ++templateDepth;
        } else if (templateDepth > 0) {
            // Counts down only at ">", so nested template arguments are skipped whole, along with
            // their spaces.
            templateDepth -= letter == '>';
        } else if (letter == '(') {
            break;
        } else if (letter == ' ' || letter == '*' || letter == '&') {
            name.clear();  // that was the result's type
        } else {
            name += letter;
        }
    }
    return name;
}

// One flag for each thread, so that a line written meanwhile by another thread is not mistaken for
// one of these.
thread_local bool t_writing = false;

/// Writes a line that the console already has, so that readers of the engine's log can tell it apart.
void Write(engine::LogLevel level, const std::string& line) {
    t_writing = true;
    engine::Log::Write(level, line);
    t_writing = false;
}

}  // namespace

bool IsWritingALine() { return t_writing; }

void LogFatal(std::string_view comment, std::source_location caller) {
    Write(engine::LogLevel::Error, Prefix("F", comment, caller));
}

void LogError(std::string_view comment, std::source_location caller) {
    // The caller is passed on because a location taken here would name LogError itself.
    Write(engine::LogLevel::Error, Prefix("E", comment, caller));
}

void LogWarn(std::string_view comment) { Write(engine::LogLevel::Warning, Prefix("W", comment)); }

void LogInfo(std::string_view comment) { Write(engine::LogLevel::Info, Prefix("I", comment)); }

void LogDebug(std::string_view comment) { Write(engine::LogLevel::Info, Prefix("D", comment)); }

void LogTrace(std::string_view comment) { Write(engine::LogLevel::Info, Prefix("T", comment)); }

std::string Prefix(std::string_view level, std::string_view comment, std::optional<std::source_location> caller) {
    // Calling Prefix is thus enough to put the comment on the console, even if the result is
    // thrown away.
    SimpleConsole::Instance()->Log(comment);
    if (!caller) return fmt::format("[{}] {}", level, comment);

    const std::vector<std::string> path = engine::Text::Split(QualifiedName(caller->function_name()), "::");
    // The braces are in an argument because fmt would read them as a field in the format string.
    if (path.back().empty()) return fmt::format("[{}] {}{}", level, comment, "{Failed to extract stackTrace}");
    const std::string owner = path.size() > 1 ? path[path.size() - 2] : "?";
    // Called from Tarvo::Shop::Buy with "No price", this gives "[E]No price {Shop.Buy}". A
    // function outside any class or namespace gets "?" as its owner.
    return fmt::format("[{}]{} {{{}.{}}}", level, comment, owner, path.back());
}

}  // namespace Tarvo::TarvoLogger
