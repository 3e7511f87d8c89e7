#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Value.h"

/// The seal of a downloaded configuration. The server writes the document with the placeholder as its "QelCRC", takes
/// the checksum of those bytes, and puts that in the placeholder's stead as twelve hexadecimal digits.
namespace ConfigChecksum {

inline constexpr std::string_view kPlaceholder = "XXXXXXXXXXXX";

uint64_t Compute(std::string_view bytes);
/// The parsed document, or null, with the reason logged, when its seal does not hold. Throws for damaged JSON.
engine::Value Verify(std::string_view bytes);

}  // namespace ConfigChecksum
