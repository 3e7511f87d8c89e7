#pragma once

#include "app/data/TypedReads.h"
#include "engine/platform/Bytes.h"

/// Merges updates into a game database of JSON values, and enciphers its text.
namespace GameDataUtils {

enum class TextEncoding { Utf8, Utf8WithByteOrderMark };

/// Gives the base, changed in place; or null, with an error logged, when the text is no JSON object.
engine::Value GetMergedData(const engine::Value& baseData, std::string_view overrideJson);
/// Changes the base in place. A null in the override removes its key.
engine::Value MergeGameDictionaries(const engine::Value& baseGameData, const engine::Value& overrideGameData);
/// A new list, merged by position and no longer than the override. A null in the override keeps the base's element.
engine::Value MergeGameLists(const engine::Value& baseData, const engine::Value& overrideData);

/// These four log a failure and give nothing. Deciphering keeps a byte-order mark.
std::optional<engine::Bytes> EncryptGameData(std::string_view gameData, TextEncoding encoding);
std::optional<std::string> DecryptGameData(engine::BytesView encrypted, TextEncoding encoding);
std::optional<engine::Bytes> EncryptBytes(engine::BytesView bytes);
std::optional<engine::Bytes> DecryptBytes(engine::BytesView bytes);
/// Reads hexadecimal bytes joined by "-".
engine::Bytes KeyToBytes(std::string_view key);

}  // namespace GameDataUtils
