#pragma once

#include "engine/core/Errors.h"
#include "engine/platform/Bytes.h"

namespace engine {

struct CryptoError : Error {
    using Error::Error;
};

}  // namespace engine

/// Ciphers and digests over raw bytes; Encoding.h makes text of the results. Safe on any thread.
namespace engine::Crypto {

Bytes Md5(BytesView data);
Bytes Sha1(BytesView data);
Bytes Sha256(BytesView data);
Bytes HmacSha1(BytesView key, BytesView data);
Bytes HmacSha256(BytesView key, BytesView data);
/// PBKDF2 over HMAC-SHA1.
Bytes Pbkdf2(BytesView password, BytesView salt, int iterations, int length);

/// AES-CBC with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector 16; other lengths, and data that does
/// not decrypt, throw CryptoError.
Bytes AesEncrypt(BytesView key, BytesView iv, BytesView plain);
Bytes AesDecrypt(BytesView key, BytesView iv, BytesView cipher);

/// From the system, not from the seeded generator: for secrets and lasting ids.
Bytes RandomBytes(int count);

}  // namespace engine::Crypto
