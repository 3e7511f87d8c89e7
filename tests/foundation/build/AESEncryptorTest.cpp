/*
 * Checks AES encryption in CBC mode against published vectors, then the failure paths. Encrypt and
 * Decrypt return optionals, so a failure is an empty optional plus a logged error, not an
 * exception.
 */
#include "foundation/build/AESEncryptor.h"

#include "engine/platform/Encoding.h"
#include "support/Testing.h"

namespace Tarvo::AESEncryptor {

using engine::Bytes;
using engine::Encoding::FromHex;

// NIST SP 800-38A, F.2.1 and F.2.5.
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kKey = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kLongKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kPlain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");

TEST(AESEncryptor, AgreesWithThePublishedVectors) {
    // The key length alone selects the variant: 16 bytes for AES-128, 32 for AES-256.
    for (const auto& [key, blocks] :
         {std::pair{kKey, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
          {kLongKey, "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"}}) {
        const Bytes cipher = Encrypt(key, kIv, kPlain).value();
        // The vectors cover two unpadded blocks, so only the first 32 bytes are compared.
        EXPECT_EQ(cipher.substr(0, 32), FromHex(blocks));
        EXPECT_EQ(cipher.size(), 48u);  // a whole block of padding
        EXPECT_EQ(Decrypt(key, kIv, cipher), kPlain);
    }
    // An empty text must come back as a present but empty value, distinct from a failure.
    EXPECT_EQ(Decrypt(kKey, kIv, Encrypt(kKey, kIv, "").value()), "");
}

TEST(AESEncryptor, LogsAFailureAndGivesNothing) {
    AllowError("[E] [External]");
    ExpectError("AESEncryptor :: Encryption failed with exception: ");
    ExpectError("AESEncryptor :: Decryption failed with exception: ");
    const Bytes cipher = Encrypt(kKey, kIv, kPlain).value();
    EXPECT_FALSE(Encrypt(kKey.substr(1), kIv, kPlain));
    EXPECT_FALSE(Encrypt(kKey, kIv.substr(1), kPlain));
    // This key has a valid length, so decryption runs and fails only when the padding turns out
    // wrong.
    EXPECT_FALSE(Decrypt(kLongKey, kIv, cipher));
    // 47 bytes are not a multiple of the 16-byte block.
    EXPECT_FALSE(Decrypt(kKey, kIv, cipher.substr(1)));
}

}  // namespace Tarvo::AESEncryptor
