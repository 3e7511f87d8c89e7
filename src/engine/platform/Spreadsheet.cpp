/*
 * Turns a grid of values into a workbook of one sheet through libxlsxwriter, and the library's
 * error codes into exceptions. Closing the workbook is what assembles the file, so success is
 * known only after that last step.
 */
#include "engine/platform/Spreadsheet.h"

#include <xlsxwriter.h>

#include "engine/core/Errors.h"

namespace engine::Spreadsheet {

namespace {

void Check(lxw_error error, std::string_view what) {
    if (error != LXW_NO_ERROR) throw Error(std::string(what) + ": " + lxw_strerror(error));
}

void WriteCell(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t column, const Value& cell) {
    if (cell.IsNull()) return;
    if (cell.IsBool()) return Check(worksheet_write_boolean(worksheet, row, column, cell.AsBool(), nullptr), "a flag");
    if (cell.IsNumber()) {
        return Check(worksheet_write_number(worksheet, row, column, cell.ToDouble(), nullptr), "a number");
    }
    Check(worksheet_write_string(worksheet, row, column, cell.ToString().c_str(), nullptr), "a text");
}

}  // namespace

void Write(const std::filesystem::path& file, std::string_view sheet, const std::vector<std::vector<Value>>& rows) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) throw Error("cannot make the workbook " + file.string());
    try {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, std::string(sheet).c_str());
        if (!worksheet) throw Error("cannot add the sheet " + std::string(sheet));
        // Rows and columns count from 0, so rows[0][0] lands in A1, and rows may differ in length.
        for (size_t row = 0; row < rows.size(); ++row) {
            for (size_t column = 0; column < rows[row].size(); ++column) {
                WriteCell(worksheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), rows[row][column]);
            }
        }
    } catch (...) {
        // Closing also frees the workbook; its result is dropped in favour of the exception under
        // way.
        workbook_close(workbook);
        throw;
    }
    // Stays outside the try block: the workbook is freed even when closing fails, and the handler
    // would close it twice.
    Check(workbook_close(workbook), "cannot write " + file.string());
}

}  // namespace engine::Spreadsheet
