#pragma once

#include <variant>

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace ClientExcelData {

class TableReader;

/// The column types of the packed tables, by the names that `typeList` holds.
inline constexpr const char* kColumnTypeNames[] = {"string",      "int",          "bool", "float",
                                                   "List<ulong>", "List<string>", "uint", "byte"};

/// A column of row class `T`: its name and the field that holds it. The field's type gives the column's type, in the
/// order of `kColumnTypeNames`.
template <class T>
struct Column {
    using Member = std::variant<std::string T::*, int32_t T::*, bool T::*, float T::*, std::vector<uint64_t> T::*,
                                std::vector<std::string> T::*, uint32_t T::*, uint8_t T::*>;
    const char* name;
    Member member;

    const char* TypeName() const { return kColumnTypeNames[member.index()]; }
};

/// A column's name and type, whatever its table.
struct ColumnSchema {
    std::string name;
    std::string type;
};

/// What the packer needs of a table.
struct TableSchema {
    std::string name;      // of its class and its resource under "Buffers/"
    std::string fileName;  // of the spreadsheet it was made from
    std::vector<ColumnSchema> columns;
};

/// Logs the table's missing-data line; the text is the table's own.
void LogMissingTable(std::string_view tableName);
/// The text of a list column in `ToString`.
std::string ListColumnText(const char* typeName);
/// Reads a packed table's header and row count, and calls `readRow` once a row.
void ReadPackedRows(TableReader& reader, const std::function<void()>& readRow);
/// A whole number from 0 to `largest`; `FormatError` or `OverflowError` otherwise.
uint32_t ParseUnsigned(const std::string& text, uint32_t largest);
/// `CastError` unless the column is an unsigned 32-bit one.
[[noreturn]] void ThrowNotUnsigned(std::string_view column);

/// The shape that every configuration table shares. A table class `T` derives from `ExcelTable<T>` and gives
/// `kName`, `kFileName` and `MakeColumns()`, and `AddJsonCompanions` where its rows' JSON carries more. An object of it
/// is a row; the one that `Instance` returns is the table, whose `dataList` holds the rows in file order, and whose
/// columns stay empty.
template <class T>
class ExcelTable : public Object {
public:
    using Rows = OrderedMap<std::string, Ref<T>>;

    /// Loads the table on first use, once per run, even when that fails.
    static Ref<T> Instance();
    /// The table's rows as they are now, without loading them: before the load, an empty map that stays empty.
    static Rows GetDataList();
    /// Loads the packed file; nothing when it is missing.
    static std::optional<Rows> readAllData();
    static std::string getFileName() { return T::kFileName; }
    static TableSchema Schema();
    /// The table's columns in file order, made once.
    static const std::vector<Column<T>>& Columns() {
        static const std::vector<Column<T>> columns = T::MakeColumns();
        return columns;
    }
    /// What a row adds to its JSON beside its columns: nothing, unless the table says otherwise.
    static void AddJsonCompanions(const T& /*row*/, const Value& /*object*/) {}

    /// Every column's name, "=" and value, with nothing between columns.
    std::string ToString() const;

    // Row operations on unsigned 32-bit columns, addressed by their index in `propList`.
    static Ref<T> add(const Ref<T>& a, const Ref<T>& b, uint32_t start, uint32_t end, const Ref<T>& limit = nullptr);
    static Ref<T> sub(const Ref<T>& a, const Ref<T>& b, uint32_t start, uint32_t end);
    /// Fills a zero column with a random number, and returns the row as JSON text.
    static std::string random(const Ref<T>& src, uint32_t column);
    static bool larger(const Ref<T>& a, const Ref<T>& b, uint32_t column);
    /// `b` on a tie.
    static Ref<T> max(const Ref<T>& a, const Ref<T>& b, uint32_t column);
    /// Sets the columns that a JSON object names; "dbID" is skipped.
    static Ref<T> json(const Ref<T>& a, const std::string& data);
    /// List columns then share their lists.
    void clone(const T& from);
    /// Name and value pairs; unknown names, a trailing name and list columns are ignored.
    void setParams(const std::vector<std::string>& paramList);

    static const OrderedMap<std::string, std::string>& typeList();
    static const std::vector<std::string>& propList();

    static inline Ref<T> _instance;
    static inline bool isInitData = false;

    Rows dataList;
    uint64_t tableID = 0;

private:
    void ReadRow(TableReader& reader);
    static uint32_t& Unsigned(T& row, uint32_t column);
    /// All fields and columns as JSON text.
    std::string ToJson() const;
};

}  // namespace ClientExcelData
