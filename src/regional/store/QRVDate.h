#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace QRV {

/// A calendar day.
struct QRVDate {
    QRVDate() = default;
    explicit QRVDate(const DateTime& moment) : year(moment.Year()), month(moment.Month()), day(moment.Day()) {}

    /// "yyyyMMdd": the 3rd of May 2024 is "20240503".
    std::string formatString() const;
    /// Reads exactly that form, with white space around it, as a universal time.
    static bool TryParseExact(std::string_view text, DateTime& moment);

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
};

/// The days from `start` to `end`, both included.
struct QRVDateBlock {
    QRVDateBlock(const DateTime& startMoment, const DateTime& endMoment) : start(startMoment), end(endMoment) {}

    std::string startString() const { return start.formatString(); }
    DateTime StartDateTime() const { return {start.year, start.month, start.day}; }
    DateTime EndDateTime() const { return {end.year, end.month, end.day}; }
    /// The end day counts only at its midnight.
    bool containsDateTime(const DateTime& moment) const { return moment >= StartDateTime() && moment <= EndDateTime(); }

    QRVDate start;
    QRVDate end;
};

}  // namespace QRV
