#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace Tarvo {

/// A method that a class, or one of its bases, has registered as a message, with whatever annotations it was given.
struct MethodInfo {
    const engine::TypeInfo& type;
    std::string name;
    std::vector<std::any> annotations = {};
};

namespace MethodInfoExtensions {

/// Whether the method replaces one of the same name in a base class.
bool IsOverriden(const MethodInfo& method);

/// Calls the method without an argument. Throws `ArgumentError` when the object does not have it.
void Invoke(const MethodInfo& method, engine::Object& object);

template <class T>
bool TryGetCustomAttribute(const MethodInfo& method, const T*& attribute) {
    attribute = nullptr;
    for (const std::any& annotation : method.annotations) {
        if (!attribute) attribute = std::any_cast<T>(&annotation);
    }
    return attribute != nullptr;
}

template <class T>
bool HasCustomAttribute(const MethodInfo& method) {
    const T* attribute = nullptr;
    return TryGetCustomAttribute(method, attribute);
}

}  // namespace MethodInfoExtensions
}  // namespace Tarvo
