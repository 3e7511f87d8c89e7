#pragma once

#include <cstddef>
#include <type_traits>

namespace Tarvo {

/// Whether a value stands for no object: an empty reference, handle, pointer or optional, or a null `Value`.
/// Numbers, texts and other plain values never do.
template <class T>
bool IsNoObject(const T& value) {
    if constexpr (std::is_pointer_v<T> || requires { value.operator->(); }) {
        return !value;
    } else if constexpr (requires { value.IsNull(); }) {
        return value.IsNull();
    } else {
        return false;
    }
}

}  // namespace Tarvo
