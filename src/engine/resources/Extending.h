#pragma once

#include <string_view>

#include "engine/resources/Data.h"

namespace engine {

/// Resolves `extends`, `params` and `with` of an object and of all its children, leaving one plain tree. The object
/// itself extends files of `folder`; children always extend resources.
Data ExtendObject(std::string_view folder, const Data& object);

/// Whether a key of an object's data names a component.
inline bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

/// The start of a child's key that looks for the rest at any depth.
constexpr std::string_view kAnyDepth = ".../";

}  // namespace engine
