/*
 * Computes a 48-bit checksum bit by bit and uses it to check the seal inside a configuration
 * document. Verify parses the bytes, reads the seal, puts the placeholder back where the seal was
 * found and compares the result of Compute with it.
 */
#include "app/config/ConfigChecksum.h"

#include "engine/core/Json.h"
#include "foundation/logging/ZQ.h"

using namespace engine;

namespace {

constexpr int kBits = 48;
constexpr uint64_t kMask = (uint64_t{1} << kBits) - 1;
constexpr uint64_t kStart = 0x5A4B'3C2D'1E0F;
constexpr uint64_t kPolynomial = 0x1000'0000'1DB7;
constexpr uint64_t kFinalXor = 0xC3A5'96E1'7B48;

Value RefuseConfig(std::string_view reason) {
    ZQ::RemoteConfig.Error(reason);
    return {};
}

}  // namespace

uint64_t ConfigChecksum::Compute(std::string_view bytes) {
    if (bytes.empty()) return kStart;
    uint64_t shiftRegister = kStart;
    for (const unsigned char byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            // Bits enter from the highest down: the start value has a top bit of 0, so a first
            // byte of 0x80 differs at once and brings in the polynomial.
            const bool differs = ((shiftRegister >> (kBits - 1)) ^ (byte >> bit)) & 1;
            // The mask drops the bit shifted past bit 47, which the 64-bit type would keep.
            shiftRegister = ((shiftRegister << 1) ^ (differs ? kPolynomial : 0)) & kMask;
        }
    }
    return shiftRegister ^ kFinalXor;
}

Value ConfigChecksum::Verify(std::string_view bytes) {
    const Value document = Json::Parse(bytes);
    if (!document.Contains("QelCRC")) return RefuseConfig("JSON must contains 'QelCRC' param");
    const std::string seal = document["QelCRC"].ToString();
    const int64_t expected = ParseInt64(seal, NumberStyle::Hex);
    const size_t position = bytes.find(seal);
    if (position == std::string_view::npos) return RefuseConfig("JSON binary doesn't contains expected 'QelCRC' value");

    const std::string unsealed = std::string(bytes).replace(position, kPlaceholder.size(), kPlaceholder);
    return Compute(unsealed) == static_cast<uint64_t>(expected) ? document : RefuseConfig("QelCRC doesn't match!");
}
