/*
 * Turns bytes into Base64, hexadecimal or percent-encoded text and back, with OpenSSL doing the
 * Base64 and curl the percent-encoding. The functions share no state and do not call each other.
 * Malformed Base64 or hexadecimal raises FormatError before anything is returned, so a caller does
 * not get part of the data.
 */
#include "engine/platform/Encoding.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/core/Errors.h"

namespace engine::Encoding {
namespace {

constexpr std::size_t kBase64GroupLetters = 4;
constexpr std::size_t kBase64GroupBytes = 3;
constexpr std::size_t kMaxBase64Padding = 2;
constexpr std::string_view kBase64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

std::string ToBase64(BytesView data) {
    // OpenSSL writes four letters for each started group of three bytes and then a terminator,
    // hence the last 1. A single byte gets room for 5 characters, of which the resize keeps 4.
    std::string text((data.size() / kBase64GroupBytes + 1) * kBase64GroupLetters + 1, 0);
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(data.data()), data.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](unsigned char letter) { return std::isspace(letter); });
    // Splits the text into its letters and what follows them: "TQ==" has a body of 2 and a padding
    // of 2. When there are letters alone the search gives npos, which min brings back to the size.
    const std::size_t bodySize = std::min(letters.find_first_not_of(kBase64Letters), letters.size());
    const std::size_t padding = letters.size() - bodySize;
    if (letters.size() % kBase64GroupLetters != 0 || padding > kMaxBase64Padding ||
        letters.find_first_not_of('=', bodySize) != std::string::npos) {
        throw FormatError("The text is not Base64.");
    }
    Bytes data(letters.size() / kBase64GroupLetters * kBase64GroupBytes, 0);
    // The decoder fills whole groups and counts padding as zero bytes: "TQ==" yields 3 bytes, of
    // which the resize below keeps 1.
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(data.data()),
                    reinterpret_cast<const unsigned char*>(letters.data()), letters.size());
    data.resize(data.size() - padding);
    return data;
}

std::string ToHex(BytesView data) {
    std::string text;
    for (const unsigned char byte : data) text += fmt::format("{:02x}", byte);
    return text;
}

Bytes FromHex(std::string_view text) {
    Bytes data;
    for (std::size_t index = 0; index < text.size(); index += 2) {
        const std::string_view pair = text.substr(index, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(pair.begin(), pair.end(), byte, 16).ptr;
        // Both digits must have been read: a lone last digit, or "0x", stops after one and throws.
        if (end - pair.begin() != 2) throw FormatError("The text is not hexadecimal.");
        data += static_cast<char>(byte);
    }
    return data;
}

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) return {};  // curl takes a length of 0 to mean "up to the terminator"
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), text.size()), curl_free);
    if (!escaped) throw FormatError("The text is too long for an address.");
    return escaped.get();
}

std::string UnescapeUrl(std::string_view text) {
    std::string spaced(text);
    // Must come before the decoding, so that an encoded plus survives: "a+b%2Bc" becomes "a b+c".
    std::ranges::replace(spaced, '+', ' ');
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, spaced.c_str(), spaced.size(), &size), curl_free);
    if (!plain) throw FormatError("The text is too long for an address.");
    // The explicit size keeps zero bytes decoded from "%00", at which a C string would end.
    return {plain.get(), static_cast<std::size_t>(size)};
}

}  // namespace engine::Encoding
