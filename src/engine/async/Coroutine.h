#pragma once

#include <coroutine>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine::detail {

template <class T>
constexpr bool kIsOwnedParameter = !std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, std::string_view>;

/// The first "parameter" of a member coroutine is its object, and of a lambda its closure.
template <class T>
constexpr bool kIsSafeReceiver =
    std::is_polymorphic_v<std::remove_cvref_t<T>> || std::is_empty_v<std::remove_cvref_t<T>>;

template <class... Parameters>
struct CheckParameters {};

template <class First, class... Rest>
struct CheckParameters<First, Rest...> {
    static_assert((kIsOwnedParameter<Rest> && ...), "a coroutine takes its parameters by value, and no string_view");

    // A closure is still incomplete here, so this waits in a function body until the end of the file.
    static void CheckFirst() {
        if constexpr (std::is_reference_v<First>) {
            static_assert(kIsSafeReceiver<First>,
                          "a coroutine takes its parameters by value, is never a capturing lambda, and can be a member "
                          "only of a class that derives from engine::Object");
        } else {
            static_assert(kIsOwnedParameter<First>, "a coroutine takes no string_view");
        }
    }
    using FirstIsChecked = std::integral_constant<void (*)(), &CheckFirst>;
};

/// Keeps the memory of the object that a member coroutine belongs to.
class ReceiverKeeper {
public:
    ReceiverKeeper() = default;

    template <class First, class... Rest>
    explicit ReceiverKeeper(First& first, Rest&...) {
        if constexpr (std::is_polymorphic_v<First>) {
            m_receiver = const_cast<Object*>(dynamic_cast<const Object*>(&first));
        }
    }

private:
    Ref<Object> m_receiver;
};

}  // namespace engine::detail
