/*
 * Turns the parts of a save file into bytes and back: the version, the header with its digest, and
 * the packed payload. Numbers are stored as four little-endian bytes. The readers consume a view
 * from the front, so parts must be read in the order in which they were written. The payload is
 * compressed, then encrypted under a key derived from the user id. One derived key stays in
 * mCryptCache for the calls that share it, while DecryptAndDecompress derives its own.
 */
#include "save/PersistenceUtils.h"

#include "engine/async/Worker.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Files.h"
#include "services/native/TarvoNativeBinding.h"

namespace PersistenceUtils {
namespace {

constexpr int kKeyBytes = KeySize / 8;
constexpr int kKeyIterations = 100;
constexpr std::string_view kEllipsis = "...";

/// Every save that exists depends on this text. It must never change.
std::string SaltFor(const std::string& userID) { return "gulp-" + std::to_string(Text::Length(userID)) + "-fins"; }

// 258 becomes the bytes 02 01 00 00: each turn shifts the next eight bits down, and the cast keeps
// only those.
Bytes LittleEndian(uint32_t number) {
    Bytes bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    return bytes;
}

BytesView Take(BytesView& stream, size_t count) {
    const BytesView taken = stream.substr(0, count);
    stream.remove_prefix(taken.size());
    return taken;
}

int TakeInt(BytesView& stream) {
    uint32_t number = 0;
    for (int shift = 0; const char byte : Take(stream, sizeof(number))) {
        number |= uint32_t{static_cast<uint8_t>(byte)} << shift;
        shift += 8;
    }
    return static_cast<int>(number);
}

// The result never exceeds 1024 bytes. The cut starts at byte 1021 and moves back while it would
// fall on a UTF-8 continuation byte. A character that fills bytes 1020 to 1022 is thus dropped
// whole, which leaves 1020 bytes and the dots.
std::string CutToFit(const std::string& name) {
    if (name.size() <= MaxDeviceNameLength) return name;
    size_t end = MaxDeviceNameLength - kEllipsis.size();
    while (end > 0 && (name[end] & 0xC0) == 0x80) --end;
    return name.substr(0, end).append(kEllipsis);
}

}  // namespace

std::string GetSavePath(std::string_view userID) {
    return Files::Path(TarvoNativeBinding::PersistentDataPath()) / (std::string(userID) + ".sav");
}

int UnixSecondsNow() {
    return static_cast<int>((DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
}

Bytes SerializeVersion(int version) { return LittleEndian(version); }
int DeserializeVersion(BytesView& stream) { return TakeInt(stream); }
Task<int> DeserializeVersionAsync(BytesView* stream) { return CompletedTask(DeserializeVersion(*stream)); }

Bytes SerializeHeader(const Header& header) {
    const std::string name = CutToFit(header.deviceName);
    // DeserializeHeader takes the fields in this same order. The digest carries no length, so it
    // must be exactly 32 bytes or everything behind it shifts. With a three-byte name the number
    // in front is 4 + 4 + 4 + 3 + 32 + 4 = 51; its own four bytes are not counted.
    const Bytes fields = LittleEndian(header.modifiedTime) + LittleEndian(header.progress) + LittleEndian(name.size()) +
                         name + header.digest + LittleEndian(header.payloadLength);
    return LittleEndian(fields.size()) + fields;
}

bool DeserializeHeader(BytesView& stream, Header& header) {
    header.headerLength = TakeInt(stream);
    header.modifiedTime = TakeInt(stream);
    header.progress = TakeInt(stream);
    const int nameLength = TakeInt(stream);
    if (nameLength > MaxDeviceNameLength) return false;
    // Take counts in size_t, where a negative length would turn huge and swallow the rest of the
    // stream.
    if (nameLength < 0) throw FormatError("The device name's length is negative");
    header.deviceName = Take(stream, nameLength);
    header.digest = Take(stream, MD5HashLength);
    header.payloadLength = TakeInt(stream);
    return true;
}

std::string CalculateMD5Hash(BytesView bytes) { return Text::ToUpper(Encoding::ToHex(Crypto::Md5(bytes))); }

namespace {

CryptCache KeysFor(const std::string& userID) {
    // One derivation yields 32 bytes, 16 for the key and 16 for the IV. Another iteration count or
    // size would give a different pair, and existing saves could no longer be decrypted.
    const Bytes derived = Crypto::Pbkdf2(userID, SaltFor(userID), kKeyIterations, 2 * kKeyBytes);
    return {userID, derived.substr(0, kKeyBytes), derived.substr(kKeyBytes)};
}

Bytes Unpacked(const CryptCache& keys, BytesView payload) {
    return Compression::LzfDecompress(Crypto::AesDecrypt(keys.mCryptoKey, keys.mCryptoIV, payload), Json::kMaxBytes);
}

}  // namespace

void GenerateEncryptionKey(const std::string& userID) {
    if (!mCryptCache.mKey.empty() && mCryptCache.mKey == userID) return;
    mCryptCache = KeysFor(userID);
}

Bytes CompressAndEncrypt(const std::string& userID, BytesView bytes) {
    GenerateEncryptionKey(userID);
    return Crypto::AesEncrypt(mCryptCache.mCryptoKey, mCryptCache.mCryptoIV, Compression::LzfCompress(bytes));
}

// The largest file that is accepted takes less than one time slice, so this needs none.
Task<Bytes> DecryptAndDecompressAsync(std::string userID, Bytes payload) {
    GenerateEncryptionKey(userID);
    co_return Unpacked(mCryptCache, payload);
}

Bytes DecryptAndDecompress(const std::string& userID, BytesView payload) { return Unpacked(KeysFor(userID), payload); }

Task<bool> TestWriteFileAsync(int size) {
    const std::string folder = TarvoNativeBinding::PersistentDataPath();
    if (folder.empty()) co_return false;  // the file would land outside the game's folders
    const std::string path = folder + "/test";
    bool written = true;
    try {
        co_await RunOnWorker([path, size] { Files::Write(path, Bytes(size, '\0')); });
    } catch (const IoError& error) {
        Log::Error("[Persistence] Exception while writing test file:");
        Log::Exception(error);
        written = false;
    }
    try {
        // A failed write may leave part of the file behind, so removal is tried in both cases. Its
        // own failure is logged but does not change the answer.
        if (Files::Exists(path)) Files::Delete(path);
    } catch (const IoError& error) {
        Log::Error("[Persistence] Exception while deleting test file:");
        Log::Exception(error);
    }
    co_return written;
}

}  // namespace PersistenceUtils
