#pragma once

#include <exception>

#include "engine/core/Errors.h"

namespace engine {

/// A failure whose error line was logged where it happened: where it ends, nothing more is logged.
struct ReportedError : Error {
    using Error::Error;
};

/// Logs a failure that ended in `where`, unless it is a `ReportedError`.
void LogException(const std::exception_ptr& error, const char* where);

}  // namespace engine
