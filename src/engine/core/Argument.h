#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"

namespace engine {

/// The one argument of a named message. The handler gets it as its own parameter type: numbers, booleans and
/// enumerations convert to each other and from text, objects go up and down their class tree, and anything else must
/// match exactly.
class Argument {
public:
    Argument() = default;
    Argument(std::nullptr_t) {}

    template <class T>
    Argument(T value) {
        if constexpr (std::is_arithmetic_v<T>) {
            m_value = static_cast<double>(value);
        } else if constexpr (std::is_enum_v<T>) {
            m_value = static_cast<double>(static_cast<int>(value));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            m_value = std::string(value);
        } else if constexpr (std::is_pointer_v<T>) {
            m_object = detail::ObjectOf(value);
        } else if constexpr (requires { value.AsObject(); }) {
            m_object = value.AsObject();
        } else {
            m_value = std::move(value);
        }
    }

    bool IsEmpty() const { return !m_value.has_value() && !m_object; }

    /// Throws `CastError` when the argument cannot become a `T`.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Argument>) {
            return *this;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(Number(nullptr));
        } else if constexpr (NamedEnum<T>) {
            return static_cast<T>(static_cast<int>(Number(&DescribeEnum(T{}))));
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(static_cast<int>(Number(nullptr)));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return T(Text());
        } else if constexpr (requires(T reference) { reference.AsObject(); }) {
            auto* object = dynamic_cast<decltype(T().Get())>(m_object.Get());
            if (!object && !IsEmpty()) ThrowMismatch(typeid(T));
            return object;
        } else {
            if (const T* value = std::any_cast<T>(&m_value)) return *value;
            ThrowMismatch(typeid(T));
        }
    }

private:
    double Number(const EnumInfo* names) const;
    const std::string& Text() const;
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any m_value;
    Ref<Object> m_object;
};

}  // namespace engine
