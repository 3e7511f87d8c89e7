#pragma once

#include "engine/core/Json.h"

namespace QRV::QRVJson {

/// The empty text gives null.
inline engine::Value Deserialize(std::string_view text) {
    return text.empty() ? engine::Value() : engine::Json::Parse(text);
}
inline std::string Serialize(const engine::Value& value) { return engine::Json::Write(value); }

}  // namespace QRV::QRVJson
