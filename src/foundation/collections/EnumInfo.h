#pragma once

#include <algorithm>

#include "engine/core/Enum.h"

namespace Tarvo {

template <engine::NamedEnum E>
struct EnumInfo {
    /// Every declared value, ordered as unsigned numbers: a "none" of -1 comes last.
    static const std::vector<E>& Values() {
        static const std::vector<E> values = [] {
            std::vector<E> sorted = engine::EnumValues<E>();
            std::ranges::sort(sorted, {}, [](E value) { return static_cast<unsigned>(value); });
            return sorted;
        }();
        return values;
    }
};

}  // namespace Tarvo
