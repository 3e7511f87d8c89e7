/*
 * Writes a moment as text by a pattern and reads text back into one. Both directions cut the
 * pattern into tokens with TokenizeDate: writing joins one piece per token, while a DateReader
 * consumes the text from the front. The reader first gathers raw fields and Finish combines them,
 * so their order in the text does not matter. A failed step may already have consumed text, so
 * each pattern needs a new reader. Unreadable input gives an empty result from the Try forms and a
 * FormatError from the others.
 */
#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/TimePattern.h"

namespace engine {
namespace {

using TimePattern::Token;
using TimePattern::WritePadded;

constexpr int kCenturyPivot = 50;  // a two-digit year from here up lies in the 1900s
constexpr int kMaxOffsetHours = 14;
// Tried from first to last. A slashed date without a leading four-digit year is read month first,
// so 3/4/2024 is 4 March. "5 March 2024" fails the short-name pattern, which finds "ch" after
// "Mar", and then fits the full-name one.
constexpr std::string_view kLooseDatePatterns[] = {"yyyy-M-d",     "yyyy/M/d",    "yyyy.M.d",
                                                   "yyyy年M月d日", "M/d/yyyy",    "ddd, d MMM yyyy",
                                                   "d MMM yyyy",   "d MMMM yyyy", "MMMM d, yyyy"};

std::string WriteOffset(DateTime moment, int count) {
    TimeSpan offset = moment.Kind() == DateTimeKind::Utc ? TimeSpan() : TimeZone::UtcOffset(moment);
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString(count == 1 ? "%h" : (count == 2 ? "hh" : "hh:mm"));
}

std::string WriteToken(DateTime moment, const Token& token, const Culture& culture) {
    int count = token.count;
    switch (token.field) {
        case 'y': return WritePadded(count <= 2 ? moment.Year() % 100 : moment.Year(), count);
        case 'M':
            if (count <= 2) return WritePadded(moment.Month(), count);
            return std::string((count == 3 ? culture.shortMonthNames : culture.monthNames)[moment.Month() - 1]);
        case 'd':
            if (count <= 2) return WritePadded(moment.Day(), count);
            return std::string((count == 3 ? culture.shortDayNames : culture.dayNames)[int(moment.DayOfWeek())]);
        case 'H': return WritePadded(moment.Hour(), count);
        // Midnight gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
        case 'h': return WritePadded((moment.Hour() + 11) % 12 + 1, count);
        case 'm': return WritePadded(moment.Minute(), count);
        case 's': return WritePadded(moment.Second(), count);
        case 'f':
        case 'F': return TimePattern::WriteFraction(moment.Ticks(), token);
        case 't': return Text::Left(moment.Hour() < 12 ? culture.amText : culture.pmText, count);
        case 'z': return WriteOffset(moment, count);
        case 'K':
            if (moment.Kind() == DateTimeKind::Local) return WriteOffset(moment, 3);
            return moment.Kind() == DateTimeKind::Utc ? "Z" : "";
        default: return std::string(token.literal);
    }
}

/// Takes the fields of a date off the front of a text, one by one.
class DateReader {
public:
    DateReader(std::string_view text, const Culture& culture) : m_rest(text), m_culture(culture) {}

    // Stops at the first token that does not fit. True means that the pattern was met, not that
    // the text is used up; Finish checks that.
    bool TakePattern(std::string_view pattern) {
        std::string storage;
        return std::ranges::all_of(TimePattern::TokenizeDate(pattern, m_culture, storage),
                                   [this](const Token& token) { return TakeToken(token); });
    }

    /// What may follow a date: nothing, or "H:mm[:ss[.fraction]] [PM] [zone]".
    bool TakeLooseTime() {
        if (!Take("T") && !TakeSpaces()) return TakeZone() || m_rest.empty();
        if (!TakePattern("H:m") || (Take(":") && !TakeNumber(1, 2, m_second))) return false;
        if (Take(".") && !TakeFraction(1, INT32_MAX)) return false;
        // From here each part is optional and its result ignored; what none of them takes stays in
        // m_rest and makes Finish return nothing.
        TakeSpaces();
        TakeHalfOfDay();
        TakeSpaces();
        TakeZone();
        return true;
    }

    std::optional<DateTime> Finish(DateStyle style) const {
        if (!m_rest.empty()) return std::nullopt;
        // Numbers are taken without a check against the calendar, so a RangeError while building
        // the date means bad input and becomes an empty result.
        try {
            DateTime clock = Day() + DateTime(1, 1, 1, Hour(), m_minute, m_second).TimeOfDay();
            clock = clock.AddTicks(m_fraction);
            if (!m_offset) return style == DateStyle::Universal ? clock.WithKind(DateTimeKind::Utc) : clock;
            // The clock runs ahead of Utc by the offset, so 12:00 with +02:00 is 10:00 Utc.
            DateTime utc = (clock - *m_offset).WithKind(DateTimeKind::Utc);
            // RoundTrip keeps Utc for a Z, GMT or UTC mark but not for +00:00, which goes to local
            // time like other numeric offsets.
            bool staysUtc = style == DateStyle::Universal || (style == DateStyle::RoundTrip && m_markedUtc);
            return staysUtc ? utc : utc.ToLocalTime();
        } catch (const RangeError&) {
            return std::nullopt;
        }
    }

private:
    // No date at all means today. With part of one, a missing year is the current year and a
    // missing month or day is 1.
    DateTime Day() const {
        if (!m_year && !m_month && !m_day) return DateTime::Today().WithKind(DateTimeKind::Unspecified);
        return {m_year ? *m_year : DateTime::Today().Year(), m_month.value_or(1), m_day.value_or(1)};
    }

    // 12 AM gives 12 % 12 + 0 = 0 and 12 PM gives 0 + 12 = 12. An hour above 12 ignores the mark,
    // so 15 PM stays 15. Without a mark, a 12 read by an h token counts as 0.
    int Hour() const {
        if (m_hour > 12) return m_hour;
        if (m_isAfternoon) return m_hour % 12 + (*m_isAfternoon ? 12 : 0);
        return m_twelveHourClock ? m_hour % 12 : m_hour;
    }

    bool TakeToken(const Token& token) {
        int count = token.count;
        switch (token.field) {
            case 'y':
                // A single y takes one or two digits, a longer run exactly its own count. Such
                // limits let yyyyMMdd split 20240506 into 2024, 05 and 06.
                if (!TakeNumber(count, std::max(count, 2), m_year.emplace())) return false;
                if (count <= 2) *m_year += *m_year < kCenturyPivot ? 2000 : 1900;
                return true;
            case 'M':
                if (count <= 2) return TakeNumber(count, 2, m_month.emplace());
                m_month = TakeName(count == 3 ? m_culture.shortMonthNames : m_culture.monthNames);
                return m_month > 0;
            case 'd':
                if (count <= 2) return TakeNumber(count, 2, m_day.emplace());
                // The weekday has to be a known name but is not stored, so it has no effect on the
                // date.
                return TakeName(count == 3 ? m_culture.shortDayNames : m_culture.dayNames) > 0;
            case 'h': m_twelveHourClock = true; return TakeNumber(count, 2, m_hour) && m_hour <= 12;
            case 'H': return TakeNumber(count, 2, m_hour);
            case 'm': return TakeNumber(count, 2, m_minute);
            case 's': return TakeNumber(count, 2, m_second);
            case 'f': return TakeFraction(count, count);
            case 'F': return TakeFraction(0, count);
            case 't': return TakeHalfOfDay();
            case 'z': return TakeZone();
            case 'K': TakeZone(); return true;
            default: return Take(token.literal);
        }
    }

    bool Take(std::string_view piece) {
        if (!Text::EqualsIgnoreCase(m_rest.substr(0, piece.size()), piece)) return false;
        m_rest.remove_prefix(piece.size());
        return true;
    }

    bool TakeSpaces() {
        bool found = false;
        while (Take(" ")) found = true;
        return found;
    }

    std::string_view TakeDigits(int most) {
        std::string_view digits = m_rest.substr(0, m_rest.find_first_not_of("0123456789")).substr(0, most);
        m_rest.remove_prefix(digits.size());
        return digits;
    }

    // Digits are consumed even when there are too few. None at all gives 0, which succeeds when
    // fewest is 0.
    bool TakeNumber(int fewest, int most, int& number) {
        std::string_view digits = TakeDigits(most);
        number = TryParseInt(digits).value_or(0);
        return std::ssize(digits) >= fewest;
    }

    bool TakeFraction(int fewest, int most) {
        std::string digits(TakeDigits(most));
        if (std::ssize(digits) < fewest) return false;
        // Zeros go on the right, so .5 means five tenths; digits past kFractionDigits are cut off,
        // not rounded. Finish adds the result as ticks.
        digits.resize(TimePattern::kFractionDigits, '0');
        m_fraction = ParseInt(digits);
        return true;
    }

    /// The number of the name, from 1; 0 when none stands here.
    int TakeName(std::span<const std::string_view> names) {
        for (int i = 0; i < std::ssize(names); ++i) {
            if (Take(names[i])) return i + 1;
        }
        return 0;
    }

    bool TakeHalfOfDay() {
        int half = TakeName(std::array{m_culture.amText, m_culture.pmText});
        if (half > 0) m_isAfternoon = half == 2;
        return half > 0;
    }

    /// Takes nothing unless a whole zone mark stands here.
    bool TakeZone() {
        if (Take("Z") || Take("GMT") || Take("UTC")) {
            m_markedUtc = true;
            m_offset = TimeSpan();
            return true;
        }
        // Put back after a partial match, since TakeLooseTime and the K token go on after a
        // failure.
        std::string_view start = m_rest;
        int sign = Take("+") ? 1 : (Take("-") ? -1 : 0);
        int hours = 0;
        int minutes = 0;
        // A colon makes two minute digits compulsory; without it they may be missing. +5 is 5 h,
        // +0530 is 5 h 30 min, and +05:3 is refused.
        bool isWhole = sign != 0 && TakeNumber(1, 2, hours) && TakeNumber(Take(":") ? 2 : 0, 2, minutes);
        if (!isWhole || hours > kMaxOffsetHours || minutes > 59) {
            m_rest = start;
            return false;
        }
        // The sign goes on both parts: -03:30 is -3 h and -30 min, together -210 minutes.
        m_offset = TimeSpan(sign * hours, sign * minutes, 0);
        return true;
    }

    std::string_view m_rest;
    const Culture& m_culture;
    std::optional<int> m_year, m_month, m_day;
    int m_hour = 0, m_minute = 0, m_second = 0, m_fraction = 0;
    bool m_twelveHourClock = false;
    std::optional<bool> m_isAfternoon;
    std::optional<TimeSpan> m_offset;
    bool m_markedUtc = false;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    bool isAlwaysEnglish = pattern == "r" || pattern == "R";
    std::string storage;
    std::string text;
    for (const Token& token : TimePattern::TokenizeDate(pattern, culture, storage)) {
        std::string piece = WriteToken(*this, token, isAlwaysEnglish ? Culture::Invariant() : culture);
        // An F token with nothing to write takes back the point before it, so ss.FFF gives "07",
        // not "07.", for a whole second.
        if (token.field == 'F' && piece.empty() && text.ends_with('.')) text.pop_back();
        text += piece;
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateStyle style) {
    std::string trimmed = Text::Trim(text);
    for (std::string_view pattern : kLooseDatePatterns) {
        DateReader reader(trimmed, Culture::Invariant());
        // The first pattern that fits decides, even if Finish then returns nothing; later ones are
        // not tried.
        if (reader.TakePattern(pattern) && reader.TakeLooseTime()) return reader.Finish(style);
    }
    return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text, DateStyle style) {
    if (std::optional<DateTime> moment = TryParse(text, style)) return *moment;
    throw FormatError(Format("'{0}' is not a date", text));
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateStyle style,
                                                const Culture& culture) {
    // Unlike TryParse, this neither trims the text nor accepts a time or zone beyond the pattern.
    DateReader reader(text, culture);
    return reader.TakePattern(pattern) ? reader.Finish(style) : std::nullopt;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern, DateStyle style,
                              const Culture& culture) {
    if (std::optional<DateTime> moment = TryParseExact(text, pattern, style, culture)) return *moment;
    throw FormatError(Format("'{0}' is not a date of the form \"{1}\"", text, pattern));
}

}  // namespace engine
