#include "foundation/build/AESEncryptor.h"

#include <fmt/core.h>

#include "engine/platform/Crypto.h"
#include "foundation/logging/Debug.h"

namespace Tarvo::AESEncryptor {
namespace {

using engine::Bytes;
using engine::BytesView;

template <class Operation>
std::optional<Bytes> Attempt(std::string_view name, Operation operation) {
    try {
        return operation();
    } catch (const engine::CryptoError& error) {
        Debug::LogError(fmt::format("AESEncryptor :: {} failed with exception: {}", name, error.what()));
        Debug::LogError(error);
        return std::nullopt;
    }
}

}  // namespace

std::optional<Bytes> Encrypt(BytesView key, BytesView iv, BytesView data) {
    return Attempt("Encryption", [&] { return engine::Crypto::AesEncrypt(key, iv, data); });
}

std::optional<Bytes> Decrypt(BytesView key, BytesView iv, BytesView data) {
    return Attempt("Decryption", [&] { return engine::Crypto::AesDecrypt(key, iv, data); });
}

}  // namespace Tarvo::AESEncryptor
