/*
 * Checks the hashing, text encoding and compression helpers against fixed results and against each
 * other. The fixed results catch a codec that is wrong in both directions, which a round trip
 * alone would miss. Malformed, cut off or oversized input has to end in a FormatError.
 */
#include <gtest/gtest.h>

#include "engine/platform/Compression.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"

namespace engine {

using namespace Compression;
using namespace Encoding;

TEST(Crypto, AgreesWithPublishedVectors) {
    EXPECT_EQ(ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");           // RFC 1321
    EXPECT_EQ(ToHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");  // RFC 3174
    EXPECT_EQ(ToHex(Crypto::HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");  // RFC 2202
    EXPECT_EQ(ToHex(Crypto::HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
    EXPECT_EQ(ToHex(Crypto::Pbkdf2("password", "salt", 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");  // RFC 6070
}

TEST(Encoding, Base64FollowsItsRfcAndRefusesTheRest) {
    for (auto [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(plain), text);
        EXPECT_EQ(FromBase64(text), plain);
    }
    // Spaces and line breaks are skipped, which leaves Zm9vYg==, the encoding of "foob".
    EXPECT_EQ(FromBase64(" Zm9v\r\nYg== "), "foob");
    // These have missing padding, too much padding, text after the padding, a character outside
    // the alphabet, and padding alone.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*", "===="}) EXPECT_THROW(FromBase64(text), FormatError) << text;
    for (const char* text : {"a", "0g", "-1"}) EXPECT_THROW(FromHex(text), FormatError) << text;
}

TEST(Encoding, EscapesWhatWouldChangeAnAddress) {
    EXPECT_EQ(EscapeUrl("a/b?c#d &=+鲨-._~"), "a%2Fb%3Fc%23d%20%26%3D%2B%E9%B2%A8-._~");
    // A plus reads as a space while %2B gives a real plus, and the lone % at the end, with no
    // digits after it, stays as it is.
    EXPECT_EQ(UnescapeUrl("a+b%2B%E9%B2%A8%"), "a b+鲨%");
}

TEST(Compression, ReadsStreamsMadeByHand) {
    // Three literals, then six bytes copied from three back.
    EXPECT_EQ(LzfDecompress(FromHex("026162638002")), "abcabcabc");
    // One stored block holding "a".
    EXPECT_EQ(GzipDecompress(FromHex("1f8b0800000000000003010100feff6143beb7e801000000")), "a");
}

TEST(Compression, RoundTripsAndRefusesDamageAndBombs) {
    const Bytes zeros(1 << 20, 0);
    for (auto [pack, unpack] : {std::pair{&LzfCompress, &LzfDecompress}, {&GzipCompress, &GzipDecompress}}) {
        // Random bytes barely compress, so they exercise output that is no smaller than its input,
        // while the zeros give a very high ratio.
        for (const Bytes& data : {Bytes(), Bytes("x"), zeros, Crypto::RandomBytes(100'000)}) {
            EXPECT_TRUE(unpack(pack(data), kMaxSize) == data) << data.size();
        }
        // The limit is one byte less than the true size, so unpacking has to stop at the limit,
        // however small the packed input is.
        EXPECT_THROW(unpack(pack(zeros), zeros.size() - 1), FormatError);
        EXPECT_THROW(unpack(pack("some text").substr(0, 5), kMaxSize), FormatError);
    }
}

TEST(Compression, FillsABufferOfTheKnownSizeOrRefuses) {
    const Bytes packed = LzfCompress("abcabcabc");
    // The text has nine bytes: a buffer of eight is too short and one of ten would be left partly
    // unfilled, and both are refused.
    for (size_t size : {9, 8, 10}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> data(size);
        if (size != 9) {
            EXPECT_THROW(LzfDecompressInto(packed, data), FormatError);
            continue;
        }
        LzfDecompressInto(packed, data);
        EXPECT_EQ(std::string(data.begin(), data.end()), "abcabcabc");
    }
}

}  // namespace engine
