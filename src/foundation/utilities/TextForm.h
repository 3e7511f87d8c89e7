#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Format.h"

namespace Tarvo {

/// A type's name with its namespaces, joined by full stops.
std::string QualifiedTypeName(const std::type_info& type);
/// A type's name without namespaces or template arguments.
std::string ShortTypeName(const std::type_info& type);

/// The qualified name of `T`, or of what it points to. A class may give its own as `kQualifiedName`.
template <class T>
std::string QualifiedTypeName() {
    if constexpr (requires { T::kQualifiedName; }) {
        return T::kQualifiedName;
    } else if constexpr (requires(T pointer) { pointer.operator->(); }) {
        return QualifiedTypeName<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    } else {
        return QualifiedTypeName(typeid(T));
    }
}

/// The text of any value, for logs and developer screens: its own where it has one, else the name of its type.
/// An empty reference gives an empty text.
template <class T>
std::string TextForm(const T& value) {
    if constexpr (std::is_scalar_v<T> || std::is_convertible_v<const T&, std::string_view> ||
                  std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                  requires { value.ToString(); }) {
        return engine::ToText(value);
    } else if constexpr (requires { value.operator->(); }) {
        return value ? TextForm(*value) : std::string();
    } else if constexpr (std::is_polymorphic_v<T>) {
        return QualifiedTypeName(typeid(value));
    } else {
        return QualifiedTypeName<T>();
    }
}

}  // namespace Tarvo
