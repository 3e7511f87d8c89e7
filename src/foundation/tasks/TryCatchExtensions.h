#pragma once

#include "foundation/Prelude.h"
#include "foundation/unions/OneOf.h"

/// Calls that turn what a function throws into a value. The `Error` forms keep only the message; the `Exception` forms
/// keep the exception itself. Further arguments, such as a cancellation token, are passed on to the function.
namespace Tarvo::TryCatchExtensions {

inline ErrorMessage CurrentError() { return ErrorMessage(ErrorText(std::current_exception())); }

template <class F, class... Args>
using AwaitedResult = decltype(std::declval<std::invoke_result_t<F, Args...>>().Result());

/// `action` may itself report an error, by returning an `Optional<ErrorMessage>`.
template <class F>
Optional<ErrorMessage> InvokeCatchError(F action) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            action();
            return {};
        } else {
            return action();
        }
    } catch (...) {
        return CurrentError();
    }
}

template <class F, class... Args>
Task<Optional<ErrorMessage>> InvokeCatchErrorAsync(F func, Args... args) {
    try {
        co_await func(args...);
        co_return Optional<ErrorMessage>();
    } catch (...) {
        co_return CurrentError();
    }
}

template <class F, class... Args>
OneOf<std::invoke_result_t<F, Args...>, ErrorMessage> InvokeGetResultOrCatchError(F func, Args... args) {
    try {
        return func(args...);
    } catch (...) {
        return CurrentError();
    }
}

template <class F, class... Args>
Task<OneOf<AwaitedResult<F, Args...>, ErrorMessage>> InvokeGetResultOrCatchErrorAsync(F func, Args... args) {
    try {
        co_return co_await func(args...);
    } catch (...) {
        co_return CurrentError();
    }
}

template <class F, class... Args>
OneOf<std::invoke_result_t<F, Args...>, std::exception_ptr> InvokeGetResultOrCatchException(F func, Args... args) {
    try {
        return func(args...);
    } catch (...) {
        return std::current_exception();
    }
}

template <class F>
Task<OneOf<AwaitedResult<F>, std::exception_ptr>> InvokeGetResultOrCatchExceptionAsync(F func) {
    try {
        co_return co_await func();
    } catch (...) {
        co_return std::current_exception();
    }
}

/// Catches only `TException` and its subclasses. The answer is an `Optional` for an action without a result.
template <class TException = std::exception, class F, class... Args>
auto InvokeCatchException(F action, Args... args) {
    using Result = std::invoke_result_t<F, Args...>;
    if constexpr (std::is_void_v<Result>) {
        try {
            action(args...);
            return Optional<std::exception_ptr>();
        } catch (const TException&) {
            return Optional<std::exception_ptr>(std::current_exception());
        }
    } else {
        try {
            return OneOf<Result, std::exception_ptr>(action(args...));
        } catch (const TException&) {
            return OneOf<Result, std::exception_ptr>(std::current_exception());
        }
    }
}

}  // namespace Tarvo::TryCatchExtensions
