#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"

namespace ClientExcelData {

/// The configuration table of barred words, one a row.
class keyword : public engine::Object {
public:
    std::string id;
    std::string name;  // the barred word

    /// The table, loaded on first use.
    static Ref<keyword> Instance() {
        PENDING();
        static const Ref<keyword> table = New<keyword>();
        return table;
    }

    /// The rows by id, in the file's order.
    OrderedMap<std::string, Ref<keyword>> dataList;
};

}  // namespace ClientExcelData
