#pragma once

#include "regional/store/tables/ExcelTable.h"

namespace ClientExcelData {

/// The barred words, one a row.
class keyword : public ExcelTable<keyword> {
public:
    static constexpr const char* kName = "keyword";
    static constexpr const char* kFileName = "Keyword.xlsx";
    static std::vector<Column<keyword>> MakeColumns();

    std::string id;
    std::string name;  // the barred word
};

}  // namespace ClientExcelData
