/*
 * Turns caught exceptions into text and log entries by rethrowing them and sorting by type, and
 * ends the process on fatal mistakes.
 */
#include "engine/core/Errors.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/ReportedError.h"

namespace engine {

std::string ErrorText(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogException(const std::exception_ptr& error, const char* where) {
    // The pointer must hold an exception, as rethrowing an empty one is undefined. ReportedError
    // is caught first so that it stays out of the log.
    try {
        std::rethrow_exception(error);
    } catch (const ReportedError&) {
        return;
    } catch (...) {
        Log::Write(LogLevel::Exception, ErrorText(error) + " (in " + where + ")");
    }
}

void LogCurrentException(const char* where) { LogException(std::current_exception(), where); }

void Fatal(const std::string& message) {
    std::fprintf(stderr, "fatal: %s\n", message.c_str());
    std::abort();
}

}  // namespace engine
