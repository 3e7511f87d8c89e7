#pragma once

#include <optional>

#include "engine/platform/Bytes.h"

/// AES-CBC with PKCS#7 padding for cached game data. A failure is logged and gives nothing.
namespace Tarvo::AESEncryptor {

constexpr int KeySize = 128;  // the size of a block in bits, whatever the key's length

std::optional<engine::Bytes> Encrypt(engine::BytesView key, engine::BytesView iv, engine::BytesView data);
std::optional<engine::Bytes> Decrypt(engine::BytesView key, engine::BytesView iv, engine::BytesView data);

}  // namespace Tarvo::AESEncryptor
