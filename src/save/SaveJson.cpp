/*
 * Writes a Value tree as ASCII JSON and reads such text back, with two repairs for text that a
 * parser would refuse or misread. Write walks the tree recursively and appends to one string. Read
 * first zeroes the numbers that an int64_t or a double cannot hold, then leaves the parsing to
 * Json::TryParse. MendDecimalCommas is a separate pass over the raw text, so it only helps when it
 * runs before Read.
 */
#include "save/SaveJson.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

using namespace engine;

namespace SaveJson {
namespace {

class Writer {
public:
    explicit Writer(bool indented) : m_indented(indented) {}

    void Put(const Value& value) {
        if (value.IsMap() || value.IsList()) {
            PutContainer(value);
        } else if (value.IsString()) {
            PutString(value.AsString());
        } else if (value.IsReal()) {
            PutReal(value);
        } else if (value.IsBool()) {
            text += value.AsBool() ? "true" : "false";
        } else {
            text += value.IsNull() ? "null" : std::to_string(value.AsInt64());
        }
    }

    std::string text;

private:
    void PutReal(const Value& value) {
        if (!std::isfinite(value.ToDouble())) {
            text += '0';
        } else if (value.GetKind() == Value::Kind::Float) {
            // Formatted as a float, because 0.1f widened to double would come out as
            // 0.10000000149011612.
            text += ToText(value.ToFloat(), "R", Culture::Invariant());
        } else {
            text += ToText(value.ToDouble(), "R", Culture::Invariant());
        }
    }

    void PutString(std::string_view string) {
        constexpr std::string_view kEscaped = "\"\\\b\t\n\f\r", kEscapes = "\"\\btnfr";
        text += '"';
        for (size_t offset = 0; offset < string.size();) {
            const char32_t character = Text::DecodeNext(string, offset);
            // The ASCII test must come before the cast, which would cut U+0122 down to 0x22 and
            // take it for a quote. The two tables run in parallel: a newline has index 4 in the
            // first, and index 4 in the second is the letter n.
            if (const size_t index = character < 128 ? kEscaped.find(static_cast<char>(character)) : kEscaped.npos;
                index != kEscaped.npos) {
                text += {'\\', kEscapes[index]};
            } else if (character >= 32 && character <= 126) {
                text += static_cast<char>(character);
            } else if (character <= 0xFFFF) {
                PutCodeUnit(character);
            } else {
                PutCodeUnit(0xD800 + ((character - 0x10000) >> 10));
                PutCodeUnit(0xDC00 + (character & 0x3FF));
            }
        }
        text += '"';
    }

    void PutCodeUnit(uint32_t unit) { text += fmt::format("\\u{:04x}", unit); }

    void PutContainer(const Value& value) {
        if (++m_depth > Json::kMaxDepth) throw FormatError("The save is nested too deeply to be read again");
        bool isFirst = true;
        const auto beginEntry = [&] {
            if (!std::exchange(isFirst, false)) text += ',';
            BreakLine();
        };
        text += value.IsMap() ? '{' : '[';
        if (value.IsMap()) {
            for (const auto& [key, member] : value.AsMap()) {
                beginEntry();
                PutString(key);
                text += m_indented ? ": " : ":";
                Put(member);
            }
        } else {
            for (const Value& item : value.AsList()) {
                beginEntry();
                Put(item);
            }
        }
        --m_depth;
        // The depth is already lowered, so the closing bracket lines up with the line that opened
        // the container. An empty container gets no break and stays {} or [].
        if (!isFirst) BreakLine();
        text += value.IsMap() ? '}' : ']';
    }

    void BreakLine() {
        if (m_indented) text += '\n' + std::string(2 * static_cast<size_t>(m_depth), ' ');
    }

    const bool m_indented;
    int m_depth = 0;
};

template <class Number>
bool IsOutOfRange(std::string_view number) {
    Number value{};
    const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
    return error == std::errc::result_out_of_range && end == number.end();
}

std::string WithOversizedNumbersZeroed(std::string_view text) {
    std::string result;
    bool inString = false;
    for (size_t at = 0; at < text.size();) {
        // Outside a string a whole run of number characters is one piece; inside, a backslash and
        // its follower are, so an escaped quote does not end the string. The e of "true" also
        // counts as a run, but from_chars finds no number in it and it is copied unchanged.
        const size_t digits = inString ? 0 : std::min(text.find_first_not_of("0123456789+-.eE", at), text.size()) - at;
        const std::string_view piece = text.substr(at, digits > 0 ? digits : inString && text[at] == '\\' ? 2 : 1);
        const bool isReal = piece.find_first_of(".eE") != piece.npos;
        if (digits > 0 && (isReal ? IsOutOfRange<double>(piece) : IsOutOfRange<int64_t>(piece))) {
            result += isReal ? "0.0" : "0";
        } else {
            result += piece;
        }
        inString ^= piece == "\"";
        at += piece.size();
    }
    return result;
}

/// Mends the value that starts at `at`, and returns where the scan ended.
size_t MendValue(std::string& text, size_t at) {
    size_t comma = text.npos;
    while ((at = text.find_first_of(",\"[{]}", at)) != text.npos) {
        const char mark = text[at++];
        if (mark == ',' && comma == text.npos) {
            comma = at - 1;
            continue;
        }
        const bool closes = mark == ']' || mark == '}';
        // The first comma is a decimal one if another comma follows, as in 1,5,"next", or a
        // closing bracket with something in between, as in 1,5}. In 1,} the distance is only 2 and
        // the comma stays. A quote or an opening bracket after it, as in 1,"next", shows a
        // separator.
        if (comma != text.npos && (mark == ',' || (closes && at - comma > 2))) text[comma] = '.';
        break;
    }
    return at;
}

}  // namespace

std::string Write(const Value& value, bool indented) {
    Writer writer(indented);
    writer.Put(value);
    return std::move(writer.text);
}

Value Read(std::string_view text) { return Json::TryParse(WithOversizedNumbersZeroed(text)).value_or(Value()); }

void MendDecimalCommas(std::string& text, std::string_view key) {
    const std::string marker = '"' + std::string(key) + "\":";
    // When the text runs out, MendValue returns npos, from which the next find fails and ends the
    // loop.
    for (size_t at = 0; (at = text.find(marker, at)) != text.npos;) at = MendValue(text, at + marker.size());
}

}  // namespace SaveJson
