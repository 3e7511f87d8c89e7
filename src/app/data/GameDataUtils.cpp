#include "app/data/GameDataUtils.h"

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "foundation/build/AESEncryptor.h"
#include "foundation/logging/Debug.h"

using namespace engine;

namespace GameDataUtils {
namespace {

const Setting kKeyMaterial{
    "gameData.key",
    "NzYtNUQtQjQtMzEtNzktMTQtNDQtNUItOEItQTctOEUtRkQtN0ItQ0MtNTctRTgvQzgtNTMtRDYtNTAtODQtNkUtNDctMEUtMUQtOTEtODctMDEtMDQtNTEtMjUtRDI="};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Value Merged(const Value& base, const Value& update) {
    if (base.IsMap() && update.IsMap()) return MergeGameDictionaries(base, update);
    if (base.IsList() && update.IsList()) return MergeGameLists(base, update);
    return update;
}

template <class Step>
std::optional<Bytes> Logged(std::string_view failure, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        Debug::LogError(Concat(failure, error));
        return std::nullopt;
    }
}

std::optional<Bytes> WithKey(decltype(Tarvo::AESEncryptor::Encrypt) cipher, BytesView bytes) {
    const std::vector<std::string> groups = Text::Split(Encoding::FromBase64(kKeyMaterial.Text()), '/');
    if (groups.size() < 2) throw FormatError("the key material lacks its vector");
    return cipher(KeyToBytes(groups[0]), KeyToBytes(groups[1]), bytes);
}

}  // namespace

Value GetMergedData(const Value& baseData, std::string_view overrideJson) {
    const Value overrides = Json::TryParse(overrideJson).value_or(Value());
    if (overrides.IsMap()) return MergeGameDictionaries(baseData, overrides);
    Debug::LogError("GameDataUtils :: Failed to deserialize cached gameDB json!");
    return {};
}

Value MergeGameDictionaries(const Value& baseGameData, const Value& overrideGameData) {
    for (const auto& [key, value] : overrideGameData.AsMap()) {
        if (value.IsNull()) {
            baseGameData.Remove(key);
        } else {
            baseGameData.Set(key, Merged(baseGameData[key], value));
        }
    }
    return baseGameData;
}

Value MergeGameLists(const Value& baseData, const Value& overrideData) {
    ValueList result;
    for (int i = 0; i < overrideData.Count(); ++i) {
        const Value& update = overrideData[i];
        if (i < baseData.Count()) {
            result.push_back(update.IsNull() ? baseData[i] : Merged(baseData[i], update));
        } else if (!update.IsNull()) {
            result.push_back(update);
        }
    }
    return result;
}

std::optional<Bytes> EncryptGameData(std::string_view gameData, TextEncoding encoding) {
    return Logged("GameDataUtils (EncryptGameData):: Error Encrypting Game DB - ", [&] {
        return EncryptBytes(Concat(encoding == TextEncoding::Utf8WithByteOrderMark ? kByteOrderMark : "", gameData));
    });
}

std::optional<std::string> DecryptGameData(BytesView encrypted, TextEncoding) {
    return Logged("GameDataUtils (DecryptGameData):: Error Decrypting Game DB - ", [&]() -> std::optional<Bytes> {
        if (const std::optional<Bytes> bytes = DecryptBytes(encrypted)) return Text::Encode(Text::Decode(*bytes));
        Debug::LogError("GameDataUtils (DecryptGameData):: Error Decrypting Game DB");
        return std::nullopt;
    });
}

std::optional<Bytes> EncryptBytes(BytesView bytes) {
    return Logged("GameDataUtils (EncryptBytes):: Error Encrypting Bytes - ",
                  [&] { return WithKey(Tarvo::AESEncryptor::Encrypt, bytes); });
}

std::optional<Bytes> DecryptBytes(BytesView bytes) {
    return Logged("GameDataUtils (DecryptBytes):: Error Dencrypting Bytes - ",
                  [&] { return WithKey(Tarvo::AESEncryptor::Decrypt, bytes); });
}

Bytes KeyToBytes(std::string_view key) {
    Bytes bytes;
    for (const std::string& piece : Text::Split(key, '-')) bytes += Encoding::FromHex(Text::PadLeft(piece, 2, '0'));
    return bytes;
}

}  // namespace GameDataUtils
