#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "regional/store/tables/ExcelTable.h"

/// Turns the tables that developers edit, text in content/tables/ with a row a line, into the packed files that the
/// game reads at "Buffers/". A source file is tab-separated: a first line of column names in the table's order, then
/// a row a line; lines that begin with "#" and empty lines are skipped.
namespace ClientExcelData::TablePacker {

struct Table {
    TableSchema schema;
    std::string source;  // below content/, or empty for a table packed from elsewhere
    std::string packed;  // below content/
};

/// Every table the game packs, in the order of loading.
std::vector<Table> Tables();

/// The packed bytes of a source; `ContentError` at the first line that does not fit the columns.
std::string Pack(const TableSchema& schema, std::string_view source, std::string_view sourceName);
/// The barred words of the sensitive-word list, a row a word; none when there is no list.
std::string PackKeywords();
/// What the packed file of a table should hold now.
std::string PackedFromContent(const Table& table);

/// The rows of the product table that the store could not sell as they stand, a problem a line.
std::vector<std::string> CheckProductRows(std::string_view source, std::string_view sourceName);

}  // namespace ClientExcelData::TablePacker
