/*
 * Turns packed resources into rows and gives each table its row operations, all driven by the
 * table's column list. Instance loads on first use through readAllData, which lets ReadPackedRows
 * call ReadRow once a row, keys the rows by id and stores the map in the shared _instance. The
 * other methods walk the same columns and use std::visit on the member pointer to pick the code
 * for the field's type. Each row class has its own _instance and isInitData, so loading one table
 * does not touch another.
 */
#pragma once

// The bodies of ExcelTable, for the table sources that instantiate it.

#include <chrono>
#include <random>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "regional/store/tables/ExcelTable.h"
#include "regional/store/tables/TableBytes.h"

namespace ClientExcelData {

template <class T>
Ref<T> ExcelTable<T>::Instance() {
    if (!isInitData) {
        // Set before the load, so a load that fails or throws is not tried again by the next call.
        isInitData = true;
        // Made before the load, so that a missing file leaves callers an empty table and not a
        // null one.
        if (!_instance) _instance = New<T>();
        readAllData();
    }
    return _instance;
}

template <class T>
typename ExcelTable<T>::Rows ExcelTable<T>::GetDataList() {
    // Leaves isInitData alone, so a later Instance still loads, and does so into this same object.
    if (!_instance) _instance = New<T>();
    return _instance->dataList;
}

template <class T>
std::optional<typename ExcelTable<T>::Rows> ExcelTable<T>::readAllData() {
    const Ref<TextAsset> packed = Resources::Load<TextAsset>(std::string("Buffers/") + T::kName);
    if (!packed) {
        LogMissingTable(T::kName);
        return std::nullopt;
    }
    // Rows gather in a local map and reach the table only when the whole file has been read; if
    // reading throws, the table keeps its earlier rows.
    Rows rows;
    TableReader reader(packed->text);
    ReadPackedRows(reader, [&] {
        const Ref<T> row = New<T>();
        row->ReadRow(reader);
        // Without this test, insert_or_assign would silently put the later row in the earlier
        // one's place. A second row with the id "7" stops the load.
        if (rows.find(row->id) != rows.end())
            throw KeyError("the table " + std::string(T::kName) + " has the id " + row->id + " twice");
        rows.insert_or_assign(row->id, row);
    });
    // Reached when readAllData is called directly, before anything has made the table. Setting the
    // flag keeps a later Instance from reading the file again. A call from Instance finds the
    // object already there.
    if (!_instance) {
        _instance = New<T>();
        isInitData = true;
    }
    // The table and the returned map refer to the same row objects, so a change to a returned row
    // shows in the table.
    _instance->dataList = rows;
    return rows;
}

// Fills this row from the reader's current position, one read per column in column order. The file
// carries no marks between fields, so one wrong type or position shifts everything after it, later
// rows included. The cast relies on T deriving from ExcelTable<T>.
template <class T>
void ExcelTable<T>::ReadRow(TableReader& reader) {
    T& row = static_cast<T&>(*this);
    for (const Column<T>& column : T::Columns()) {
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(row.*member)>;
                // The choice must be made at compile time: each branch compiles only for its own
                // field type.
                if constexpr (std::is_same_v<Field, std::string>)
                    row.*member = reader.ReadString();
                else if constexpr (std::is_same_v<Field, int32_t>)
                    row.*member = reader.ReadInt();
                else if constexpr (std::is_same_v<Field, bool>)
                    row.*member = reader.ReadByte() != 0;
                else if constexpr (std::is_same_v<Field, float>)
                    row.*member = reader.ReadFloat();
                else if constexpr (std::is_same_v<Field, uint32_t>)
                    row.*member = reader.ReadUInt();
                else if constexpr (std::is_same_v<Field, uint8_t>)
                    row.*member = reader.ReadByte();
                else if constexpr (std::is_same_v<Field, std::vector<uint64_t>>) {
                    (row.*member).resize(reader.ReadUInt());
                    // A list is stored as a count and then its items: a count of 3 is followed by
                    // three numbers, and a count of 0 by the next column.
                    for (uint64_t& item : row.*member) item = reader.ReadULong();
                } else {
                    (row.*member).resize(reader.ReadUInt());
                    // Only a list of strings can get here, because the branches above take the
                    // other seven types that Column::Member allows.
                    for (std::string& item : row.*member) item = reader.ReadString();
                }
            },
            column.member);
    }
}

template <class T>
TableSchema ExcelTable<T>::Schema() {
    TableSchema schema{T::kName, T::kFileName, {}};
    // The type name follows from the field's place in Column::Member: a uint32_t is alternative 6,
    // which is "uint" in kColumnTypeNames.
    for (const Column<T>& column : T::Columns()) schema.columns.push_back({column.name, column.TypeName()});
    return schema;
}

template <class T>
const OrderedMap<std::string, std::string>& ExcelTable<T>::typeList() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const OrderedMap<std::string, std::string> types = [] {
        OrderedMap<std::string, std::string> map;
        for (const Column<T>& column : T::Columns()) map.insert_or_assign(column.name, column.TypeName());
        return map;
    }();
    return types;
}

template <class T>
const std::vector<std::string>& ExcelTable<T>::propList() {
    // A name's position here is the index that Unsigned, and so add, sub, larger and max, expect.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Column<T>& column : T::Columns()) list.emplace_back(column.name);
        return list;
    }();
    return names;
}

template <class T>
std::string ExcelTable<T>::ToString() const {
    const T& row = static_cast<const T&>(*this);
    std::string text;
    for (const Column<T>& column : T::Columns()) {
        text += column.name;
        text += "=";
        std::visit(
            [&](auto member) {
                using Field = std::remove_cvref_t<decltype(row.*member)>;
                // The order of the tests matters: bool and float are arithmetic too, so they must
                // be caught before the general number branch, which would print true as 1 and give
                // floats six decimals. A list prints its type name and not its items. A row with
                // id "5" and activityClass 1 starts "id=5activityClass=1".
                if constexpr (std::is_same_v<Field, std::string>)
                    text += row.*member;
                else if constexpr (std::is_same_v<Field, bool>)
                    text += row.*member ? "True" : "False";
                else if constexpr (std::is_same_v<Field, float>)
                    text += ToText(row.*member);
                else if constexpr (std::is_arithmetic_v<Field>)
                    text += std::to_string(row.*member);
                else
                    text += ListColumnText(column.TypeName());
            },
            column.member);
    }
    return text;
}

// Returns the field itself, so callers can both read and assign through it. The index is checked
// first, then the type; an int or byte column is refused as well, because get_if matches uint32_t
// alone.
template <class T>
uint32_t& ExcelTable<T>::Unsigned(T& row, uint32_t column) {
    const auto& columns = T::Columns();
    if (column >= columns.size()) throw CastError("there is no column " + std::to_string(column));
    const auto* member = std::get_if<uint32_t T::*>(&columns[column].member);
    if (!member) ThrowNotUnsigned(columns[column].name);
    return row.*(*member);
}

template <class T>
Ref<T> ExcelTable<T>::add(const Ref<T>& a, const Ref<T>& b, uint32_t start, uint32_t end, const Ref<T>& limit) {
    if (!a || !b) return nullptr;
    const Ref<T> result = New<T>();
    // The end is exclusive and cut to the number of columns: 2 to 5 covers columns 2, 3 and 4, and
    // a start at or past the end covers none. Columns outside the range keep a new row's defaults.
    const uint32_t last = std::min<uint32_t>(end, static_cast<uint32_t>(T::Columns().size()));
    for (uint32_t column = start; column < last; ++column) {
        uint32_t& sum = Unsigned(*result, column);
        sum = Unsigned(*a, column) + Unsigned(*b, column);
        // The limit is a row too, and caps each column by its own value: 70 + 50 under a limit of
        // 100 gives 100.
        if (limit && Unsigned(*limit, column) < sum) sum = Unsigned(*limit, column);
    }
    return result;
}

template <class T>
Ref<T> ExcelTable<T>::sub(const Ref<T>& a, const Ref<T>& b, uint32_t start, uint32_t end) {
    if (!a || !b) return nullptr;
    const Ref<T> result = New<T>();
    // The range works as in add, and the operands stay unchanged because the result is a new row.
    const uint32_t last = std::min<uint32_t>(end, static_cast<uint32_t>(T::Columns().size()));
    for (uint32_t column = start; column < last; ++column)
        Unsigned(*result, column) = Unsigned(*a, column) - Unsigned(*b, column);
    return result;
}

template <class T>
std::string ExcelTable<T>::random(const Ref<T>& src, uint32_t column) {
    uint32_t& value = Unsigned(*src, column);
    // A column that already has a value is kept. Otherwise the number is written into src itself,
    // from 0 to 2147483646 with both ends included, so a draw can be 0 and the next call then
    // draws again.
    if (value == 0) {
        std::mt19937 generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        value = std::uniform_int_distribution<uint32_t>(0, 0x7ffffffe)(generator);
    }
    return src->ToJson();
}

template <class T>
bool ExcelTable<T>::larger(const Ref<T>& a, const Ref<T>& b, uint32_t column) {
    // Both rows must be present; max relies on this comparison and has the same condition.
    return Unsigned(*a, column) > Unsigned(*b, column);
}

template <class T>
Ref<T> ExcelTable<T>::max(const Ref<T>& a, const Ref<T>& b, uint32_t column) {
    return larger(a, b, column) ? a : b;
}

template <class T>
Ref<T> ExcelTable<T>::json(const Ref<T>& a, const std::string& data) {
    const Value object = Json::Parse(data);
    for (const auto& [name, value] : object.AsMap()) {
        // Has to come before the lookup, which throws for a name that is not a column.
        if (name == "dbID") continue;
        const auto type = typeList().find(name);
        if (type == typeList().end()) throw KeyError("the table " + std::string(T::kName) + " has no column " + name);
        // Each value goes through its text, so a number and the same number in quotes are parsed
        // alike. The row is changed in place: if a later member throws, the columns set before it
        // keep their new values.
        const std::string text = value.ToString();
        for (const Column<T>& column : T::Columns()) {
            if (name != column.name) continue;
            std::visit(
                [&](auto member) {
                    using Field = std::remove_reference_t<decltype((*a).*member)>;
                    // Text that does not parse or fit throws here, unlike in setParams: a byte
                    // column takes 255 and refuses 256.
                    if constexpr (std::is_same_v<Field, std::string>)
                        (*a).*member = text;
                    else if constexpr (std::is_same_v<Field, int32_t>)
                        (*a).*member = ParseInt(text);
                    else if constexpr (std::is_same_v<Field, bool>)
                        (*a).*member = ParseBool(text);
                    else if constexpr (std::is_same_v<Field, uint32_t>)
                        (*a).*member = ParseUnsigned(text, 0xffffffff);
                    else if constexpr (std::is_same_v<Field, uint8_t>)
                        (*a).*member = ParseUnsigned(text, 0xff);
                },
                column.member);
        }
    }
    return a;
}

template <class T>
void ExcelTable<T>::clone(const T& from) {
    T& row = static_cast<T&>(*this);
    // Walks only the columns, so this object's tableID and dataList stay as they were.
    for (const Column<T>& column : T::Columns())
        std::visit([&](auto member) { row.*member = from.*member; }, column.member);
}

template <class T>
void ExcelTable<T>::setParams(const std::vector<std::string>& paramList) {
    T& row = static_cast<T&>(*this);
    // Adding 1 on the left avoids subtracting from a size of 0, which would wrap. With "id", "5",
    // "name" the first pair is applied, and the loop stops at index 2 because 3 < 3 is false.
    for (size_t index = 0; index + 1 < paramList.size(); index += 2) {
        const std::string& text = paramList[index + 1];
        for (const Column<T>& column : T::Columns()) {
            if (paramList[index] != column.name) continue;
            std::visit(
                [&](auto member) {
                    using Field = std::remove_reference_t<decltype(row.*member)>;
                    // Number or bool text that cannot be parsed sets 0 or false and does not
                    // throw, so the column's former value is lost.
                    if constexpr (std::is_same_v<Field, std::string>)
                        row.*member = text;
                    else if constexpr (std::is_same_v<Field, int32_t>)
                        row.*member = TryParseInt(text).value_or(0);
                    else if constexpr (std::is_same_v<Field, bool>)
                        row.*member = TryParseBool(text).value_or(false);
                    else if constexpr (std::is_same_v<Field, float>)
                        row.*member = TryParseFloat(text).value_or(0);
                },
                column.member);
        }
    }
}

template <class T>
std::string ExcelTable<T>::ToJson() const {
    const T& row = static_cast<const T&>(*this);
    const Value object = Value::NewMap();
    // Written as an empty map whatever this object holds, so a row's JSON does not carry the
    // table's rows.
    object.Set("dataList", Value::NewMap());
    object.Set("tableID", tableID);
    for (const Column<T>& column : T::Columns()) {
        std::visit(
            [&](auto member) {
                using Field = std::remove_cvref_t<decltype(row.*member)>;
                // Unsigned fields are widened to 64 bits, so 4294967295 stays positive in the
                // JSON.
                if constexpr (std::is_same_v<Field, std::vector<uint64_t>> ||
                              std::is_same_v<Field, std::vector<std::string>>)
                    object.Set(column.name, Value::ListOf(row.*member));
                else if constexpr (std::is_same_v<Field, uint8_t> || std::is_same_v<Field, uint32_t>)
                    object.Set(column.name, static_cast<int64_t>(row.*member));
                else
                    object.Set(column.name, row.*member);
            },
            column.member);
    }
    // Called through T, so that a table's own version hides the empty one in ExcelTable. It runs
    // last, when the columns are already set.
    T::AddJsonCompanions(row, object);
    return Json::Write(object);
}

}  // namespace ClientExcelData
