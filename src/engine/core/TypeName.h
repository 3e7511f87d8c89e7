#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name as it is written in code, for messages.
std::string ReadableName(const std::type_info& type);

}  // namespace engine
