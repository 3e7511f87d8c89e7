#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ClientExcelData {

/// Reads a packed table front to back: little-endian numbers, byte strings behind a 16-bit length, no alignment.
class TableReader {
public:
    explicit TableReader(std::string_view bytes) : m_bytes(bytes) {}

    int32_t ReadInt();
    uint32_t ReadUInt();
    uint64_t ReadULong();
    uint16_t ReadUShort();
    uint8_t ReadByte();
    float ReadFloat();
    /// A string cut short by the end of the file is what remains of it.
    std::string ReadString();

private:
    /// `EndOfDataError` when fewer than `count` bytes remain.
    std::string_view Take(size_t count);

    std::string_view m_bytes;
};

/// Writes what `TableReader` reads.
class TableWriter {
public:
    void WriteInt(int32_t value);
    void WriteUInt(uint32_t value);
    void WriteULong(uint64_t value);
    void WriteUShort(uint16_t value);
    void WriteByte(uint8_t value);
    void WriteFloat(float value);
    /// `RangeError` beyond 65535 bytes.
    void WriteString(std::string_view text);
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace ClientExcelData
