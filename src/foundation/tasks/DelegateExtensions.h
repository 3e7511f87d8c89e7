#pragma once

#include <tuple>

#include "foundation/tasks/TaskCompletionSource.h"

/// Ready-made functions to pass where a callback, selector or predicate is required.
namespace Tarvo::DelegateExtensions {

inline constexpr auto DoNothing = [](const auto&...) {};
inline constexpr auto Self = [](auto value) { return value; };
inline constexpr auto True = [](const auto&...) { return true; };
inline constexpr auto CompletedTask = [](const auto&...) { return engine::CompletedTask(); };
inline constexpr auto ParamsToTuple = [](auto... values) { return std::tuple(std::move(values)...); };

/// A function of two arguments that ignores the first.
template <class F>
auto PrependParameterInvoke(F func) {
    return [func](const auto&, auto&& param1) { return func(std::forward<decltype(param1)>(param1)); };
}

/// Calls `actionDelegate` with the arguments and a completion callback, whose first call ends the task.
template <class TReturn, class F, class... Args>
Task<TReturn> FromCallbackToTask(F actionDelegate, const CancellationToken& cancellationToken, Args... args) {
    const CompletionSource<TReturn> source;
    TaskCompletionSourceExtensions::LinkCancellationToken(source, cancellationToken);
    actionDelegate(args..., Action<TReturn>(kNoOwner, [source](TReturn value) { source.TrySetResult(value); }));
    return source.GetTask();
}

}  // namespace Tarvo::DelegateExtensions
