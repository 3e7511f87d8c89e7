#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Enum.h"

/// Prints the values of every enumeration that ENUM or CLASS_ENUM declares by their names, as `SharkType::mako`, so
/// that a failed comparison names them where it would print their bytes. A printer of gtest's own must be the same in
/// every file that prints the type, or the linker keeps either, so every test file is compiled with this one.
namespace testing::internal {

template <engine::NamedEnum E>
class UniversalPrinter<E> {
public:
    static void Print(const E& value, std::ostream* stream) {
        const engine::EnumInfo& info = DescribeEnum(value);
        const int number = static_cast<int>(value);
        if (info.IsDefined(number)) {
            *stream << info.Name() << "::" << info.NameOf(number);
        } else {
            *stream << info.Name() << "(" << number << ")";
        }
    }
};

}  // namespace testing::internal
