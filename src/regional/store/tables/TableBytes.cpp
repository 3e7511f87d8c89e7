/*
 * Converts between plain values and the byte layout of packed tables. The reader consumes a view
 * from the front through Take, the one place that checks the remaining length, so the viewed bytes
 * must outlive it. The writer appends to its own string. Signed and float values travel as the
 * unsigned number with the same bits.
 */
#include "regional/store/tables/TableBytes.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace ClientExcelData {

namespace {

// Needs at least sizeof(T) bytes, which Take ensures. The bytes 34 12 (hex) give 0x1234. Going
// through uint8_t first keeps a byte above 0x7f from being sign-extended over the higher bits.
template <class T>
T LittleEndian(std::string_view bytes) {
    T value = 0;
    for (size_t index = 0; index < sizeof(T); ++index)
        value |= static_cast<T>(static_cast<uint8_t>(bytes[index])) << (8 * index);
    return value;
}

template <class T>
void AppendLittleEndian(std::string& bytes, T value) {
    for (size_t index = 0; index < sizeof(T); ++index) bytes += static_cast<char>((value >> (8 * index)) & 0xff);
}

}  // namespace

std::string_view TableReader::Take(size_t count) {
    // Tested before substr, which would quietly return a shorter piece. A failed read consumes
    // nothing.
    if (m_bytes.size() < count) throw engine::FormatError("the packed table ends in the middle of a value");
    const std::string_view taken = m_bytes.substr(0, count);
    m_bytes.remove_prefix(count);
    return taken;
}

int32_t TableReader::ReadInt() { return static_cast<int32_t>(ReadUInt()); }
uint32_t TableReader::ReadUInt() { return LittleEndian<uint32_t>(Take(4)); }
uint64_t TableReader::ReadULong() { return LittleEndian<uint64_t>(Take(8)); }
uint16_t TableReader::ReadUShort() { return LittleEndian<uint16_t>(Take(2)); }
uint8_t TableReader::ReadByte() { return LittleEndian<uint8_t>(Take(1)); }
float TableReader::ReadFloat() { return std::bit_cast<float>(ReadUInt()); }

std::string TableReader::ReadString() {
    // With a length of 10 and 4 bytes left, those 4 are returned. The length itself must be whole,
    // or Take throws.
    const size_t count = std::min<size_t>(ReadUShort(), m_bytes.size());
    const std::string_view text = Take(count);
    return engine::Text::IsValid(text) ? std::string(text) : engine::Text::Encode(engine::Text::Decode(text));
}

void TableWriter::WriteInt(int32_t value) { WriteUInt(static_cast<uint32_t>(value)); }
void TableWriter::WriteUInt(uint32_t value) { AppendLittleEndian(m_bytes, value); }
void TableWriter::WriteULong(uint64_t value) { AppendLittleEndian(m_bytes, value); }
void TableWriter::WriteUShort(uint16_t value) { AppendLittleEndian(m_bytes, value); }
void TableWriter::WriteByte(uint8_t value) { m_bytes += static_cast<char>(value); }
void TableWriter::WriteFloat(float value) { WriteUInt(std::bit_cast<uint32_t>(value)); }

void TableWriter::WriteString(std::string_view text) {
    // The limit is that of the 16-bit length, counted in bytes, not characters. Throwing before
    // the length is written leaves the buffer unchanged.
    if (text.size() > std::numeric_limits<uint16_t>::max()) throw engine::RangeError("a table text beyond 65535 bytes");
    WriteUShort(static_cast<uint16_t>(text.size()));
    m_bytes += text;
}

}  // namespace ClientExcelData
