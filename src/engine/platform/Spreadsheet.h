#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// Writes workbooks for the developers' spreadsheet tools.
namespace engine::Spreadsheet {

/// Writes a workbook of one sheet named `sheet`, a row of `rows` a sheet row from the top. A null cell stays empty,
/// flags and numbers keep their kind, anything else is written as text. Throws `Error` when it cannot be written.
void Write(const std::filesystem::path& file, std::string_view sheet, const std::vector<std::vector<Value>>& rows);

}  // namespace engine::Spreadsheet
