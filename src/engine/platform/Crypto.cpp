/*
 * Wraps OpenSSL's digests, HMAC, key derivation, AES in CBC mode and random numbers for byte
 * strings. The public functions choose an algorithm or direction, and the work below them sizes
 * the output, lets OpenSSL fill it and turns a failure into a CryptoError. No state is kept
 * between calls.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace engine::Crypto {
namespace {

constexpr std::size_t kAesBlockSize = 16;

// The values are passed on as OpenSSL's own flag, so they must stay 0 and 1.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(BytesView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());  // OpenSSL reads null as "none"
}

unsigned char* Out(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool succeeded, const char* failure) {
    if (!succeeded) throw CryptoError(failure);
}

Bytes Digest(const EVP_MD* kind, BytesView data) {
    Bytes digest(EVP_MD_get_size(kind), 0);
    Require(EVP_Digest(In(data), data.size(), Out(digest), nullptr, kind, nullptr), "The digest is not available.");
    return digest;
}

Bytes Hmac(const EVP_MD* kind, BytesView key, BytesView data) {
    // An HMAC is as long as its digest: 20 bytes for SHA-1, 32 for SHA-256.
    Bytes code(EVP_MD_get_size(kind), 0);
    Require(HMAC(kind, In(key), key.size(), In(data), data.size(), Out(code), nullptr), "HMAC is not available.");
    return code;
}

const EVP_CIPHER* AesFor(BytesView key) {
    // The key's length alone picks the variant: 16 bytes give AES-128, 24 AES-192 and 32 AES-256.
    for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        if (EVP_CIPHER_get_key_length(cipher) == std::ssize(key)) return cipher;
    }
    throw CryptoError("The key must have 16, 24 or 32 bytes.");
}

Bytes Aes(Direction direction, BytesView key, BytesView iv, BytesView input) {
    const EVP_CIPHER* cipher = AesFor(key);
    // Checked here because OpenSSL gets only a pointer and reads a full block from it.
    Require(iv.size() == kAesBlockSize, "The initialisation vector must have 16 bytes.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), static_cast<int>(direction)),
            "AES is not available.");

    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32 and a whole extra block is
    // enough room.
    Bytes output(input.size() + kAesBlockSize, 0);
    int bodySize = 0;
    int tailSize = 0;
    // The first call writes the whole blocks and sets bodySize, which tells the second where to
    // put the last one. When decrypting, the second also checks the padding.
    Require(EVP_CipherUpdate(context.get(), Out(output), &bodySize, In(input), input.size()) &&
                EVP_CipherFinal_ex(context.get(), Out(output) + bodySize, &tailSize),
            "The data is incomplete or its padding is wrong.");
    // Cuts off the unused room: 5 bytes encrypt to 0 + 16 bytes, out of 21.
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

Bytes Md5(BytesView data) { return Digest(EVP_md5(), data); }

Bytes Sha1(BytesView data) { return Digest(EVP_sha1(), data); }

Bytes Sha256(BytesView data) { return Digest(EVP_sha256(), data); }

Bytes HmacSha1(BytesView key, BytesView data) { return Hmac(EVP_sha1(), key, data); }

Bytes HmacSha256(BytesView key, BytesView data) { return Hmac(EVP_sha256(), key, data); }

// Built on HMAC-SHA1. The length counts bytes, so 32 makes a key for AES-256, and the same four
// inputs give the same key again.
Bytes Pbkdf2(BytesView password, BytesView salt, int iterations, int length) {
    Bytes key(length, 0);
    Require(
        PKCS5_PBKDF2_HMAC_SHA1(password.data(), password.size(), In(salt), salt.size(), iterations, length, Out(key)),
        "The key could not be derived.");
    return key;
}

Bytes AesEncrypt(BytesView key, BytesView iv, BytesView plain) { return Aes(Direction::Encrypt, key, iv, plain); }

Bytes AesDecrypt(BytesView key, BytesView iv, BytesView cipher) { return Aes(Direction::Decrypt, key, iv, cipher); }

Bytes RandomBytes(int count) {
    Bytes bytes(count, 0);
    // Compared with 1 because OpenSSL may also report failure as -1, which would pass as true.
    Require(RAND_bytes(Out(bytes), count) == 1, "The system gave no random bytes.");
    return bytes;
}

}  // namespace engine::Crypto
