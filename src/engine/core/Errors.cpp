#include "engine/core/Errors.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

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

void LogCurrentException(const char* where) {
    Log::Write(LogLevel::Exception, ErrorText(std::current_exception()) + " (in " + where + ")");
}

void Fatal(const std::string& message) {
    std::fprintf(stderr, "fatal: %s\n", message.c_str());
    std::abort();
}

}  // namespace engine
