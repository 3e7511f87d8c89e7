/*
 * Holds the table code that does not depend on the row class: the walk over a packed file's header
 * and rows, the range check for unsigned text, and the error reports.
 */
#include "regional/store/tables/ExcelTable.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "foundation/logging/Debug.h"
#include "regional/store/tables/TableBytes.h"

namespace ClientExcelData {

void LogMissingTable(std::string_view tableName) {
    Debug::LogError(fmt::format("表格{} 读取错误：数据未找到", tableName));
}

std::string ListColumnText(const char* typeName) { return typeName; }

void ReadPackedRows(TableReader& reader, const std::function<void()>& readRow) {
    const int32_t headers = reader.ReadInt();
    // The header's string pairs are not used, but they must be read to bring the reader to the row
    // count.
    for (int32_t header = 0; header < headers; ++header) {
        reader.ReadString();
        reader.ReadString();
    }
    const int32_t rows = reader.ReadInt();
    reader.ReadUInt();  // reserved
    for (int32_t row = 0; row < rows; ++row) readRow();
}

uint32_t ParseUnsigned(const std::string& text, uint32_t largest) {
    // Parsing in 64 bits lets 4294967295 through and shows 4294967296 as too large instead of
    // wrapping it to 0.
    const int64_t value = ParseInt64(text);
    if (value < 0 || value > largest) throw OverflowError(text + " does not fit the column");
    return static_cast<uint32_t>(value);
}

void ThrowNotUnsigned(std::string_view column) {
    throw CastError(fmt::format("the column {} is not an unsigned 32-bit one", column));
}

}  // namespace ClientExcelData
