/*
 * Packs tab-separated table sources into the binary form of the game's tables, and checks the
 * product rows for mistakes. PackedFromContent picks the route: the keyword table is built from a
 * word list, the others go through Pack, which reads the source with Rows. Both routes end in
 * PackRows, which writes the cells by their schema types. Line numbers travel beside the rows
 * throughout, so that an error can name the place in the source. Packing stops at the first bad
 * cell, while CheckProductRows gathers its findings in a list.
 */
#include "regional/store/tables/TablePacker.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/resources/Content.h"
#include "regional/store/tables/ActivityBase.h"
#include "regional/store/tables/IAPAndroid.h"
#include "regional/store/tables/TableBytes.h"
#include "regional/store/tables/keyword.h"
#include "sharks/SharkType.h"

namespace ClientExcelData::TablePacker {

namespace {

constexpr const char* kKeywordSource = "resources/qrvTextSensitive.txt";
constexpr int kBattlePassType = 6;

/// A source line that holds a row, with its number in the file.
struct SourceLine {
    int number;
    std::vector<std::string> cells;
};

// Splits the text into rows of cells, passing over blank lines and those starting with "#". A row
// whose first cell starts with "#" is therefore taken for a comment.
std::vector<SourceLine> SourceLines(std::string_view source) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string line : engine::Text::Split(source, '\n')) {
        ++number;
        // Has to precede the test for emptiness, or a blank line ending in CR LF would count as a
        // row.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        lines.push_back({number, engine::Text::Split(line, '\t')});
    }
    return lines;
}

// Swaps the extension and adds the folder: "IAP_Android.xlsx" becomes "tables/IAP_Android.tsv". A
// name without a dot is kept whole.
std::string SourceOf(const TableSchema& schema) {
    const std::string base = schema.fileName.substr(0, schema.fileName.rfind('.'));
    return "tables/" + base + ".tsv";
}

/// The rows below the header, which must name the columns in order.
std::vector<SourceLine> Rows(const TableSchema& schema, std::string_view source, std::string_view sourceName) {
    std::vector<SourceLine> lines = SourceLines(source);
    std::vector<std::string> names;
    for (const ColumnSchema& column : schema.columns) names.push_back(column.name);
    if (lines.empty() || lines.front().cells != names) {
        throw engine::ContentError(fmt::format("{}:{}: the first line must name the columns: {}", sourceName,
                                               lines.empty() ? 1 : lines.front().number,
                                               engine::Text::Join("\\t", names)));
    }
    lines.erase(lines.begin());
    // Short rows are refused, not padded, so PackRows and CheckProductRows can index any schema
    // column without a further test.
    for (const SourceLine& line : lines) {
        if (line.cells.size() != names.size())
            throw engine::ContentError(fmt::format("{}:{}: {} cells where the table has {} columns", sourceName,
                                                   line.number, line.cells.size(), names.size()));
    }
    return lines;
}

// The schema's type name decides the bytes written. An empty cell becomes an empty text, 0, false
// or an empty list. A type name not matched by the tests is treated as a list.
void WriteCell(TableWriter& writer, const std::string& type, const std::string& cell) {
    using namespace engine;
    if (type == "string") return writer.WriteString(cell);
    if (type == "int") return writer.WriteInt(cell.empty() ? 0 : ParseInt(cell));
    if (type == "uint") return writer.WriteUInt(cell.empty() ? 0 : ParseUnsigned(cell, 0xffffffff));
    // The limit of 0xff is applied while parsing, so the narrowing cast cannot lose bits.
    if (type == "byte") return writer.WriteByte(static_cast<uint8_t>(cell.empty() ? 0 : ParseUnsigned(cell, 0xff)));
    if (type == "bool") return writer.WriteByte(cell.empty() || cell == "0" ? 0 : (cell == "1" || ParseBool(cell)));
    if (type == "float") return writer.WriteFloat(cell.empty() ? 0 : ParseFloat(cell));
    // A list is a JSON array, as the celebrations' records have it.
    const Value list = cell.empty() ? Value::NewList() : Json::Parse(cell);
    // The count comes first as four bytes, then the items: three in a "List<ulong>" take 4 + 3 * 8
    // = 28 bytes.
    writer.WriteUInt(static_cast<uint32_t>(list.AsList().size()));
    for (const Value& item : list.AsList()) {
        if (type == "List<ulong>")
            writer.WriteULong(ParseUnsigned(item.ToString(), 0xffffffff));
        else
            writer.WriteString(item.ToString());
    }
}

// Writes a 12-byte preamble and then the cells row by row, without separators, so a reader needs
// the same schema to find its way. `lineNumbers` runs parallel to `rows` and must be as long.
std::string PackRows(const std::vector<std::vector<std::string>>& rows, const TableSchema& schema,
                     const std::vector<int>& lineNumbers, std::string_view sourceName) {
    TableWriter writer;
    writer.WriteInt(0);  // no header entries
    writer.WriteInt(static_cast<int32_t>(rows.size()));
    writer.WriteUInt(0);  // reserved
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < schema.columns.size(); ++column) {
            // WriteCell knows only the cell, so its errors are rethrown with the source, line and
            // column added. The bytes written so far are dropped with the writer.
            try {
                WriteCell(writer, schema.columns[column].type, rows[row][column]);
            } catch (const engine::Error& error) {
                throw engine::ContentError(fmt::format("{}:{}: {} \"{}\": {}", sourceName, lineNumbers[row],
                                                       schema.columns[column].name, rows[row][column], error.what()));
            }
        }
    }
    return writer.Bytes();
}

// An empty cell counts as 0. Text that is no number, a negative number and one without an
// enumerator all fail.
bool IsSharkNumber(std::string_view cell) {
    const std::optional<int> number = engine::TryParseInt(cell.empty() ? "0" : cell);
    return number && *number >= 0 && IsDefined(static_cast<SharkType>(*number));
}

}  // namespace

std::vector<Table> Tables() {
    std::vector<Table> tables;
    for (TableSchema schema : {ActivityBase::Schema(), IAPAndroid::Schema(), IAPIOS::Schema(), keyword::Schema()}) {
        // All three values are read from the schema before it is moved into the list below. The
        // keyword table gets an empty source, which PackedFromContent takes as the sign to call
        // PackKeywords.
        const bool fromWords = schema.name == keyword::kName;
        const std::string source = fromWords ? "" : SourceOf(schema);
        const std::string packed = "resources/Buffers/" + schema.name + ".bytes";
        tables.push_back({std::move(schema), source, packed});
    }
    return tables;
}

std::string Pack(const TableSchema& schema, std::string_view source, std::string_view sourceName) {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> numbers;
    for (SourceLine& line : Rows(schema, source, sourceName)) {
        rows.push_back(std::move(line.cells));
        numbers.push_back(line.number);
    }
    return PackRows(rows, schema, numbers, sourceName);
}

std::string PackKeywords() {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> numbers;
    // A missing word list is no error: the result is a table of zero rows, just the preamble.
    if (engine::Content::Exists(kKeywordSource)) {
        for (const SourceLine& line : SourceLines(engine::Content::ReadFile(kKeywordSource))) {
            rows.push_back({std::to_string(rows.size() + 1), engine::Text::Trim(line.cells.front())});
            numbers.push_back(line.number);
        }
    }
    return PackRows(rows, keyword::Schema(), numbers, kKeywordSource);
}

std::string PackedFromContent(const Table& table) {
    if (table.source.empty()) return PackKeywords();
    return Pack(table.schema, engine::Content::ReadFile(table.source), table.source);
}

// Reports what packing would let through, such as repeated names or unknown sharks. A wrong header
// or cell count still throws from Rows.
std::vector<std::string> CheckProductRows(std::string_view source, std::string_view sourceName) {
    const TableSchema schema = IAPAndroid::Schema();
    std::map<std::string, size_t> index;
    // Lets the checks address cells by column name. A name not in the schema makes at() throw.
    for (size_t column = 0; column < schema.columns.size(); ++column) index[schema.columns[column].name] = column;

    std::vector<std::string> problems;
    std::map<std::string, int> names, propIds, packages;
    for (const SourceLine& line : Rows(schema, source, sourceName)) {
        const auto cell = [&](const char* column) -> const std::string& { return line.cells[index.at(column)]; };
        const auto problem = [&](const std::string& text) {
            problems.push_back(fmt::format("{}:{}: {}", sourceName, line.number, text));
        };
        // An unreadable type becomes -1, which matches no kind on sale, so the row is not asked
        // for a PropID.
        const int type = engine::TryParseInt(cell("IAPType")).value_or(-1);
        if (!engine::TryParseInt(cell("UsdPriceEstimation"))) problem("UsdPriceEstimation is not a whole number");
        for (const std::string& entry : engine::Text::Split(cell("GoodsShopItems"), ',')) {
            const std::vector<std::string> parts = engine::Text::Split(entry, ':');
            // An entry without a colon, as from an empty cell, has no amount to check.
            if (parts.size() >= 2 && !engine::TryParseInt(parts[1]))
                problem("the amount of " + parts[0] + " is not a whole number");
        }
        for (const char* column : {"GoodsSharks", "OneKeyFullSharkType"})
            if (!IsSharkNumber(cell(column))) problem(std::string(column) + " is not a shark");
        // Battle pass rows may share an AnalyticsName; they are neither compared nor remembered.
        if (type != kBattlePassType) {
            if (const auto [first, added] = names.emplace(cell("AnalyticsName"), line.number); !added)
                problem(fmt::format("AnalyticsName {} is taken by line {}", first->first, first->second));
        }
        const bool sold = type == 0 || type == 1 || type == 3 || type == 4 || type == 5 || type == kBattlePassType;
        if (sold && cell("PropID").empty()) problem("a product on sale needs a PropID");
        // Uniqueness holds for any PropID given, including those of types that may leave it empty.
        if (!cell("PropID").empty()) {
            if (const auto [first, added] = propIds.emplace(cell("PropID"), line.number); !added)
                problem(fmt::format("PropID {} is taken by line {}", first->first, first->second));
        }
        // Both an empty cell and "0" stand for no package, so any number of rows may have them.
        if (const std::string& package = cell("PackageId"); !package.empty() && package != "0") {
            if (const auto [first, added] = packages.emplace(package, line.number); !added)
                problem(fmt::format("PackageId {} is taken by line {}", first->first, first->second));
        }
    }
    return problems;
}

}  // namespace ClientExcelData::TablePacker
