#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

/// The base of everything that the engine and the game throw.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text does not have the form that was asked for.
struct FormatError : Error {
    using Error::Error;
};

/// A value is of a kind that cannot become the one asked for.
struct CastError : Error {
    using Error::Error;
};

/// A number does not fit its target.
struct OverflowError : Error {
    using Error::Error;
};

/// The caller passed something unusable.
struct ArgumentError : Error {
    using Error::Error;
};

/// An index or a value lies outside its range.
struct RangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// The operation is not possible in the object's present state.
struct StateError : Error {
    using Error::Error;
};

/// An empty reference or an expired handle was used.
struct NullError : Error {
    using Error::Error;
};

/// A map lacks the key.
struct KeyError : Error {
    using Error::Error;
};

/// A task was cancelled.
struct CancelledError : Error {
    using Error::Error;
    CancelledError() : Error("The operation was canceled.") {}
};

/// A file or a connection failed.
struct IoError : Error {
    using Error::Error;
};

/// Authored content is wrong. The message starts with the file and the line.
struct ContentError : Error {
    using Error::Error;
};

/// The message of a caught exception.
std::string ErrorText(const std::exception_ptr& error);

/// Logs the exception that is being handled. Call it inside a catch block.
void LogCurrentException(const char* where);

/// Runs `step`; an exception ends it and is logged.
template <class F>
void Guarded(const char* where, F&& step) {
    try {
        step();
    } catch (...) {
        LogCurrentException(where);
    }
}

/// Ends the process over a programming mistake that nothing can recover from.
[[noreturn]] void Fatal(const std::string& message);

}  // namespace engine
