#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"

/// Typed values in a feature's own map of the save. Dates and 64-bit numbers are stored as text; an absent key reads
/// as the default.
namespace QRV::PersistencePopulationTool {

void addValue(const engine::Value& dictionary, std::string_view key, engine::DateTime value);
/// A bool, a text, an int, a 64-bit integer or a map.
void addValue(const engine::Value& dictionary, std::string_view key, engine::Value value);

engine::DateTime getValue(const engine::Value& dictionary, std::string_view key, engine::DateTime defaultValue);
bool getValue(const engine::Value& dictionary, std::string_view key, bool defaultValue);
std::string getValue(const engine::Value& dictionary, std::string_view key, std::string_view defaultValue);
std::string getValue(const engine::Value& dictionary, std::string_view key, const char* defaultValue);
/// A stored number that does not fit gives the nearest that does.
int getValue(const engine::Value& dictionary, std::string_view key, int defaultValue);
int64_t getValue(const engine::Value& dictionary, std::string_view key, int64_t defaultValue);
/// The stored map, or a new one that is not stored.
engine::Value getValue(const engine::Value& dictionary, std::string_view key);

}  // namespace QRV::PersistencePopulationTool
