#pragma once

#include <concepts>
#include <optional>

#include "engine/core/Errors.h"
#include "foundation/unions/Nullable.h"
#include "foundation/utilities/TextForm.h"

namespace Tarvo {

/// What a look-up or a load gives when it may find nothing. One made from an empty reference is itself empty.
template <class T>
class Optional {
public:
    static const Optional None;

    Optional() = default;
    Optional(std::nullopt_t) {}
    Optional(T value) {
        if (!IsNoObject(value)) _value = std::move(value);
    }

    static Optional Some(T value) { return Optional(std::move(value)); }
    static Optional Maybe(T value) { return Some(std::move(value)); }
    static Optional Maybe(bool useValue, T value) { return useValue ? Some(std::move(value)) : Optional(); }
    template <std::invocable F>
        requires(!std::is_same_v<F, T>)
    static Optional Maybe(bool useValue, F valueFunc) {
        return useValue ? Some(valueFunc()) : Optional();
    }

    bool HasValue() const { return _value.has_value(); }
    explicit operator bool() const { return HasValue(); }

    /// Writes the default value when there is none.
    bool TryGet(T& value) const {
        value = GetOrDefault();
        return HasValue();
    }
    const T& UnsafeGet() const {
        if (!_value) throw engine::StateError("Tried to get value from Optional, but there was no value");
        return *_value;
    }
    T GetOrDefault() const { return _value ? *_value : T(); }

    std::string ToString() const { return _value ? TextForm(*_value) : "Empty"; }
    bool operator==(const Optional& other) const { return _value == other._value; }

private:
    std::optional<T> _value;
};

template <class T>
const Optional<T> Optional<T>::None{};

namespace OptionalExtensions {

/// `Optional<T>`, for a function that gives either a `T` or an `Optional<T>`.
template <class T>
struct Flattened {
    using Type = Optional<T>;
};
template <class T>
struct Flattened<Optional<T>> : Flattened<T> {};

/// `fallback` is a value, or a function that is called only when its result is needed.
template <class T, class Fallback>
T GetValueOrDefault(const Optional<T>& optional, const Fallback& fallback) {
    if (optional) return optional.UnsafeGet();
    if constexpr (std::is_invocable_r_v<T, Fallback>) {
        return fallback();
    } else {
        return fallback;
    }
}

/// `func` may give a plain value or an optional.
template <class T, class F>
auto Map(const Optional<T>& optional, F func) {
    using Result = typename Flattened<std::decay_t<std::invoke_result_t<F, const T&>>>::Type;
    return optional ? Result(func(optional.UnsafeGet())) : Result();
}

template <class T, class Predicate, class F>
auto Map(const Optional<T>& optional, Predicate useFunc, F func) {
    return Map(optional && useFunc(optional.UnsafeGet()) ? optional : Optional<T>(), func);
}

/// `fallback` is a value, an optional, or a function that gives either and is called only when needed.
template <class T, class Fallback>
Optional<T> MapNone(const Optional<T>& optional, const Fallback& fallback) {
    if (optional) return optional;
    if constexpr (std::is_invocable_v<Fallback>) {
        return Optional<T>(fallback());
    } else {
        return Optional<T>(fallback);
    }
}

template <class T>
T ToNullableReference(const Optional<T>& optional) {
    return optional.GetOrDefault();
}

}  // namespace OptionalExtensions
}  // namespace Tarvo
