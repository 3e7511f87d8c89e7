#pragma once

#include "engine/platform/Bytes.h"

/// Bytes as text, and back. The decoders throw FormatError.
namespace engine::Encoding {

std::string ToBase64(BytesView data);
/// White space is skipped; the padding is required.
Bytes FromBase64(std::string_view text);

/// In lower case.
std::string ToHex(BytesView data);
Bytes FromHex(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~", so the result is safe as a path segment or a form value.
std::string EscapeUrl(std::string_view text);
/// Also reads "+" as a blank. A stray "%" stays as it is.
std::string UnescapeUrl(std::string_view text);

}  // namespace engine::Encoding
