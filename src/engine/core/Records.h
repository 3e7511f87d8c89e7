#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Value.h"

namespace engine {

/// The registered fields of a record, a struct or a container of them, as a value that can be written as JSON.
template <class T>
Value RecordToValue(const T& record) {
    Value value;
    ReadData(FieldCodec<T>::Write(record), value);
    return value;
}

/// Fills registered fields from a parsed JSON value. Unknown members are skipped; absent and null ones keep what the
/// field holds; a member of the wrong kind throws.
template <class T>
void RecordFromValue(const Value& value, T& record) {
    FieldCodec<T>::Read(record, WriteData(value), {.lenient = true});
}

template <class T>
T RecordFromValue(const Value& value) {
    T record{};
    RecordFromValue(value, record);
    return record;
}

}  // namespace engine
