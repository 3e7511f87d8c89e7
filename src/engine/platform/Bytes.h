#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Binary data. It shares its type with text, so UTF-8 text is its own bytes and needs no conversion.
using Bytes = std::string;
using BytesView = std::string_view;

}  // namespace engine
