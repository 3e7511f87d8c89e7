#pragma once

#include <variant>

#include "foundation/unions/ErrorMessage.h"
#include "foundation/unions/Optional.h"

namespace Tarvo {

namespace OneOfExtensions {

template <class T>
std::string FormatValue(const T& value) {
    return QualifiedTypeName<T>() + ": " + TextForm(value);
}

[[noreturn]] void ThrowAbsentCase(size_t index);

}  // namespace OneOfExtensions

/// Exactly one of two or three values of different types: how an operation that can end in several ways answers
/// without throwing. Usually the result comes first and the error last. Any case's value converts to the union.
template <class TFirst, class TSecond, class... TThird>
class OneOf {
    static_assert(sizeof...(TThird) <= 1, "a union has two or three cases");
    using Cases = std::variant<TFirst, TSecond, TThird...>;

public:
    OneOf() = default;
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, OneOf>) && std::is_constructible_v<Cases, T>
    OneOf(T&& value) : m_cases(std::forward<T>(value)) {}

    static OneOf Of(OneOf value) { return value; }

    bool HasFirst() const { return m_cases.index() == 0; }
    bool HasSecond() const { return m_cases.index() == 1; }
    bool HasThird() const { return m_cases.index() == 2; }

    /// These write the default value when another case is present.
    bool TryGetFirst(TFirst& value) const { return TryGet<0>(value); }
    bool TryGetSecond(TSecond& value) const { return TryGet<1>(value); }
    bool TryGetThird(TThird&... value) const { return TryGet<2>(value...); }

    /// These throw `StateError` when another case is present.
    const TFirst& UnsafeGetFirst() const { return Get<0>(); }
    const TSecond& UnsafeGetSecond() const { return Get<1>(); }
    const auto& UnsafeGetThird() const { return Get<2>(); }

    /// Calls the function of the present case, and gives its result.
    template <class First, class Second, class... Third>
    auto Match(First firstAction, Second secondAction, Third... thirdAction) const
        -> std::invoke_result_t<First, const TFirst&> {
        static_assert(sizeof...(Third) == sizeof...(TThird), "one function for each case");
        if (HasFirst()) return firstAction(UnsafeGetFirst());
        if constexpr (sizeof...(Third) > 0) {
            if (HasThird()) return (thirdAction(UnsafeGetThird()), ...);
        }
        return secondAction(UnsafeGetSecond());
    }

    bool operator==(const OneOf& other) const { return m_cases == other.m_cases; }
    bool Equals(const OneOf& other) const { return *this == other; }
    /// The present value's own hash, whichever case holds it.
    size_t Hash() const {
        return std::visit(
            []<class T>(const T& value) -> size_t {
                if constexpr (std::is_empty_v<T>) {
                    return 0;
                } else {
                    return std::hash<T>()(value);
                }
            },
            m_cases);
    }
    std::string ToString() const {
        return std::visit([](const auto& value) { return OneOfExtensions::FormatValue(value); }, m_cases);
    }

private:
    template <size_t Index>
    const std::variant_alternative_t<Index, Cases>& Get() const {
        if (m_cases.index() != Index) OneOfExtensions::ThrowAbsentCase(Index);
        return std::get<Index>(m_cases);
    }

    template <size_t Index, class T>
    bool TryGet(T& value) const {
        const T* present = std::get_if<Index>(&m_cases);
        value = present ? *present : T();
        return present != nullptr;
    }

    Cases m_cases;
};

namespace OnOfTwoExtensions {

template <class TFirst, class TSecond>
Optional<TFirst> GetFirstOptional(const OneOf<TFirst, TSecond>& oneOf) {
    return oneOf.HasFirst() ? Optional<TFirst>(oneOf.UnsafeGetFirst()) : Optional<TFirst>();
}

template <class TFirst, class TSecond>
Optional<TSecond> GetSecondOptional(const OneOf<TFirst, TSecond>& oneOf) {
    return oneOf.HasSecond() ? Optional<TSecond>(oneOf.UnsafeGetSecond()) : Optional<TSecond>();
}

template <class TFirst, class TSecond, class First, class Second>
OneOf<TFirst, TSecond> Switch(const OneOf<TFirst, TSecond>& oneOf, First firstAction, Second secondAction) {
    if (oneOf.HasFirst()) {
        firstAction(oneOf.UnsafeGetFirst());
    } else {
        secondAction(oneOf.UnsafeGetSecond());
    }
    return oneOf;
}

template <class TFirst>
void ThrowIfHasSecond(const OneOf<TFirst, ErrorMessage>& oneOf) {
    if (oneOf.HasSecond()) throw engine::Error(oneOf.UnsafeGetSecond().Message());
}

}  // namespace OnOfTwoExtensions
}  // namespace Tarvo
