/*
 * Writes a calendar day as digits and reads such text back into a moment.
 */
#include "regional/store/QRVDate.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace QRV {

std::string QRVDate::formatString() const {
    // Month and day are padded to two digits, so 5 becomes "05"; the year is written as it is.
    return Format("{0}{1}{2}", year, Format("{0:00}", month), Format("{0:00}", day));
}

// On failure `moment` keeps its old value.
bool QRVDate::TryParseExact(std::string_view text, DateTime& moment) {
    const auto parsed = DateTime::TryParseExact(Text::Trim(text), "yyyyMMdd", DateStyle::Universal, Culture::Current());
    if (!parsed) return false;
    moment = *parsed;
    return true;
}

}  // namespace QRV
