#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// The dialect of JSON inside a save file.
namespace SaveJson {

/// Pure ASCII. A whole real has no point, so it comes back as an integer. One that is not finite is written as 0, since
/// no reader could take it and the whole save would be lost.
std::string Write(const engine::Value& value, bool indented);

/// Null for text that is not well-formed. A number that does not fit its type reads as 0. Safe on any thread.
engine::Value Read(std::string_view text);

/// Turns `"key":1,5` into `"key":1.5` wherever the comma cannot be a separator.
void MendDecimalCommas(std::string& text, std::string_view key);

}  // namespace SaveJson
