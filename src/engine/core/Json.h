#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// JSON text to and from Value. Members keep their order, and integers stay apart from reals.
namespace engine::Json {

inline constexpr int kMaxDepth = 128;
inline constexpr size_t kMaxBytes = 32 << 20;

enum class Layout { Compact, Indented };

/// Integers come as Int64 and reals as Double. Of two members with one name the later value holds. Throws
/// FormatError, with line and column, for damaged text and for text beyond the limits above.
Value Parse(std::string_view text);
std::optional<Value> TryParse(std::string_view text);

/// A real always shows a point or an exponent, and reads back as the same number; one that is not finite is written
/// as a text. A list or map met again inside itself is left out. Throws FormatError beyond kMaxDepth.
std::string Write(const Value& value, Layout layout = Layout::Compact);
/// The text in double quotes, escaped.
std::string Quote(std::string_view text);

}  // namespace engine::Json
