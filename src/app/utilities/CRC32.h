#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The register of the standard CRC-32, without its final inversion. Each `Append` starts afresh.
class CRC32 {
public:
    static constexpr uint32_t kCRCInvalid = 0;

    CRC32() = default;
    CRC32(uint32_t value) : CRC(value) {}
    explicit CRC32(std::span<const uint8_t> bytes) { Append(bytes); }
    explicit CRC32(std::string_view path) { Append(path); }

    void Append(std::span<const uint8_t> bytes);
    /// Paths that differ only in case or in the kind of slash give the same value.
    void Append(std::string_view path);
    void Reset() { CRC = kCRCInvalid; }
    operator uint32_t() const { return CRC; }

    uint32_t CRC = kCRCInvalid;
};
