#pragma once

#include "engine/core/Value.h"
#include "engine/platform/Bytes.h"
#include "foundation/Prelude.h"

/// The pieces of the save file; docs/saving.md shows its layout. A `stream` is the part of a file that is still unread.
namespace PersistenceUtils {

inline constexpr int MaxDeviceNameLength = 1024;
inline constexpr int MD5HashLength = 32;
inline constexpr int KeySize = 128;  // bits
inline constexpr const char* SerializeListCountKey = "Count";

struct Header {
    int headerLength = 0;  // worked out when writing, and ignored when reading
    int modifiedTime = 0;
    uint32_t progress = 0;
    std::string deviceName;
    std::string digest;
    int payloadLength = 0;
};

struct CryptCache {
    std::string mKey;  // the user id that the pair belongs to
    Bytes mCryptoKey;
    Bytes mCryptoIV;
};
inline CryptCache mCryptCache;

std::string GetSavePath(std::string_view userID);
int UnixSecondsNow();

Bytes SerializeVersion(int version);
int DeserializeVersion(BytesView& stream);
Task<int> DeserializeVersionAsync(BytesView* stream);
/// An overlong device name is cut so that it can be read again.
Bytes SerializeHeader(const Header& header);
/// False for a device name that is too long. What a short stream lacks reads as zeros or as empty.
bool DeserializeHeader(BytesView& stream, Header& header);

std::string CalculateMD5Hash(BytesView bytes);
void GenerateEncryptionKey(const std::string& userID);
Bytes CompressAndEncrypt(const std::string& userID, BytesView bytes);
Task<Bytes> DecryptAndDecompressAsync(std::string userID, Bytes payload);
/// The same without the shared key cache, so safe on any thread.
Bytes DecryptAndDecompress(const std::string& userID, BytesView payload);

/// Whether a file of this size can be written beside the save.
Task<bool> TestWriteFileAsync(int size);

/// A list as a map with the keys "Count", "0", "1" and so on.
template <class T, class ToValue>
Value SerializeList(const std::vector<T>& list, ToValue toValue) {
    const Value map = Value::NewMap();
    map.Set(SerializeListCountKey, static_cast<int>(list.size()));
    for (size_t index = 0; index < list.size(); ++index) map.Set(std::to_string(index), toValue(list[index]));
    return map;
}

/// Throws `KeyError` at the first key that is missing, so a false count costs nothing.
template <class FromValue>
auto DeserializeList(const Value& map, FromValue fromValue) {
    std::vector<std::invoke_result_t<FromValue, const Value&>> list;
    const int count = map.At(SerializeListCountKey).ToInt();
    for (int index = 0; index < count; ++index) list.push_back(fromValue(map.At(std::to_string(index))));
    return list;
}

}  // namespace PersistenceUtils
