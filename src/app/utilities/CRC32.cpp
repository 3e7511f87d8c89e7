/*
 * Turns bytes or a path into a CRC value by table lookup, with paths first brought to one spelling
 * and to UTF-16.
 */
#include "app/utilities/CRC32.h"

#include <array>

#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320;

constexpr auto m_crcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t entry = byte;
        for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? kReflectedPolynomial : 0);
        table[byte] = entry;
    }
    return table;
}();

std::vector<uint8_t> ToUtf16LittleEndian(std::string_view text) {
    std::vector<uint8_t> bytes;
    const auto addUnit = [&](char32_t unit) { bytes.insert(bytes.end(), {uint8_t(unit), uint8_t(unit >> 8)}); };
    for (const char32_t character : Text::Decode(text)) {
        if (character <= 0xFFFF) {
            addUnit(character);
        } else {  // a surrogate pair
            // U+1F600 becomes D83D DE00: the upper ten bits after the subtraction, then the lower
            // ten, which the subtraction leaves unchanged.
            addUnit(0xD800 + ((character - 0x10000) >> 10));
            addUnit(0xDC00 + (character & 0x3FF));
        }
    }
    return bytes;
}

}  // namespace

void CRC32::Append(std::span<const uint8_t> bytes) {
    CRC = UINT32_MAX;
    for (const uint8_t byte : bytes) CRC = m_crcTable[(CRC ^ byte) & 0xFF] ^ (CRC >> 8);
}

void CRC32::Append(std::string_view path) {
    // Both A\B and a/b feed the bytes 61 00 2F 00 62 00 to the table.
    Append(ToUtf16LittleEndian(Text::Replace(Text::ToLower(path), "\\", "/")));
}
