#pragma once

#include <array>
#include <string_view>

namespace engine {

/// How a language writes numbers and dates. Copy one and change a field for a variant.
struct Culture {
    std::string_view name;
    char decimalMark = '.';
    char groupMark = ',';
    std::string_view currencySymbol;
    std::string_view percentSuffix;
    std::string_view shortDatePattern, longDatePattern, shortTimePattern, longTimePattern;
    std::string_view amText, pmText;
    std::array<std::string_view, 12> monthNames, shortMonthNames;
    std::array<std::string_view, 7> dayNames, shortDayNames;  // from Sunday

    static const Culture& Invariant();
    /// Simplified Chinese, "zh-CN".
    static const Culture& Chinese();
    /// The device's culture, used wherever none is given. It is Chinese until it is set.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    /// Chinese for any name that starts with "zh", else the invariant culture.
    static const Culture& ForName(std::string_view name);
};

}  // namespace engine
