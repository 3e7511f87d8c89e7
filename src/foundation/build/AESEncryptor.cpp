/*
 * Runs AES calls through one helper that turns a thrown CryptoError into log entries and an empty
 * result, so callers test the optional instead of catching.
 */
#include "foundation/build/AESEncryptor.h"

#include "engine/platform/Crypto.h"
#include "foundation/logging/Debug.h"

namespace Tarvo::AESEncryptor {
namespace {

using engine::Bytes;
using engine::BytesView;

template <class Operation>
std::optional<Bytes> Attempt(std::string_view complaint, Operation operation) {
    // Other exception types pass through to the caller.
    try {
        return operation();
    } catch (const engine::CryptoError& error) {
        Debug::LogError(engine::Concat(complaint, error));
        Debug::LogError(error);
        return std::nullopt;
    }
}

}  // namespace

std::optional<Bytes> Encrypt(BytesView key, BytesView iv, BytesView data) {
    // Capturing by reference works because Attempt runs the lambda before it returns.
    return Attempt("AESEncryptor :: Encryption failed with exception: ",
                   [&] { return engine::Crypto::AesEncrypt(key, iv, data); });
}

std::optional<Bytes> Decrypt(BytesView key, BytesView iv, BytesView data) {
    return Attempt("AESEncryptor :: Decryption failed with exception: ",
                   [&] { return engine::Crypto::AesDecrypt(key, iv, data); });
}

}  // namespace Tarvo::AESEncryptor
