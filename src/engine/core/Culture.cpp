/*
 * Holds two constant cultures and one replaceable current culture, which starts as a copy of the
 * Chinese one. Lookups return references, so a reference from Current shows whatever SetCurrent
 * stores later, while the other two never change.
 */
#include "engine/core/Culture.h"

namespace engine {
namespace {

// The decimal and group marks are not listed here, so they keep the defaults of the struct, '.'
// and ','.
constexpr Culture kInvariant{
    .name = "",
    .currencySymbol = "¤",
    .percentSuffix = " %",
    .shortDatePattern = "MM/dd/yyyy",
    .longDatePattern = "dddd, dd MMMM yyyy",
    .shortTimePattern = "HH:mm",
    .longTimePattern = "HH:mm:ss",
    .amText = "AM",
    .pmText = "PM",
    .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                   "November", "December"},
    .shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    .shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
};

constexpr Culture kChinese{
    .name = "zh-CN",
    .currencySymbol = "¥",
    .percentSuffix = "%",
    .shortDatePattern = "yyyy/M/d",
    .longDatePattern = "yyyy年M月d日",
    .shortTimePattern = "H:mm",
    .longTimePattern = "H:mm:ss",
    .amText = "上午",
    .pmText = "下午",
    .monthNames = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
    .shortMonthNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    .dayNames = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
    .shortDayNames = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"},
};

// Being initialised at compile time, this can be read even while other static objects are being
// constructed.
constinit Culture g_current = kChinese;

}  // namespace

const Culture& Culture::Invariant() { return kInvariant; }
const Culture& Culture::Chinese() { return kChinese; }
const Culture& Culture::Current() { return g_current; }
// The struct is copied but its string views are not deep copies, so the text behind them must
// outlive its use as the current culture.
void Culture::SetCurrent(const Culture& culture) { g_current = culture; }
// The match is case-sensitive and looks only at the first two letters: "zh-TW" gives Chinese, "ZH"
// the invariant culture.
const Culture& Culture::ForName(std::string_view name) { return name.starts_with("zh") ? kChinese : kInvariant; }

}  // namespace engine
