/*
 * Checks text handling on UTF-8 strings, then the writing and reading of numbers. Positions and
 * lengths count characters and not bytes, even where the bytes are damaged. `ToText` writes one
 * value by a pattern, `Format` puts such values into fields, and the parse functions go back from
 * text. Failures are told apart: malformed input gives a format error, and a well-formed number
 * that is too large gives an overflow.
 */
#include "engine/core/Text.h"

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Value.h"

using namespace engine;
using testing::ElementsAre;

namespace {
ENUM(Tide, Low, High = 4);
}

TEST(Text, CountsAndCutsByCharacters) {
    const std::string text = "a鲨鱼🦈é";
    EXPECT_EQ(Text::Length(text), 5);
    EXPECT_EQ(Text::Substring(text, 1, 2), "鲨鱼");
    EXPECT_EQ(Text::Right(text, 2), "🦈é");
    EXPECT_EQ(Text::Left(text, 99), text);
    // Three characters come before it, although they take seven bytes.
    EXPECT_EQ(Text::IndexOf(text, "🦈"), 3);
    EXPECT_EQ(Text::IndexOf(text, "a", 1), -1);
    EXPECT_EQ(Text::ToUpper(text), "A鲨鱼🦈É");
    EXPECT_EQ(Text::PadLeft("鲨", 3, '0'), "00鲨");
    EXPECT_EQ(Text::Trim("\u3000 鲨 鱼\t\n"), "鲨 鱼");
    // `Substring` is strict where `Left` is lenient. The text has five characters, so {4, 2}
    // reaches one too far and throws.
    for (auto [start, length] : {std::pair{6, 0}, {-1, 1}, {4, 2}, {0, -1}}) {
        EXPECT_THROW(Text::Substring(text, start, length), RangeError);
    }
}

TEST(Text, DamagedBytesCountAsOneCharacterEachAndSurvive) {
    // In order: a sequence cut short, an overlong zero, a surrogate half, a byte that UTF-8 never
    // uses and a value above U+10FFFF. Each byte counts as a character, and changing case must
    // copy it unaltered.
    for (std::string damaged : {"\xE9\xB2", "\xC0\x80", "\xED\xA0\x80", "\xFF", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(Text::IsValid(damaged));
        EXPECT_EQ(Text::Length(damaged), damaged.size());
        EXPECT_EQ(Text::ToLower("A" + damaged), "a" + damaged);
    }
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(Text::Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Text::Split("", ','), ElementsAre(""));
    // Each character of the second argument is a separator in its own right.
    EXPECT_THAT(Text::SplitNonEmpty(" a;b ", " ;"), ElementsAre("a", "b"));
    // Replaced text is not searched again: the first "aa" becomes "aab" and the remaining "a" is
    // copied.
    EXPECT_EQ(Text::Replace("aaa", "aa", "aab"), "aaba");
    EXPECT_EQ(Text::Nearest("spede", Text::Split("spin,m_speed,Speed", ',')), "Speed");
}

TEST(Format, Numbers) {
    struct Case {
        Value value;
        const char *format, *text;
    };
    // Without a format a float shows up to 7 digits, and "R" shows as many as reading it back
    // needs. Fixed places round ties away from zero on the decimal digits, so 2.675 gives 2.68,
    // and a result of zero loses its minus sign. In custom patterns a comma before the point
    // divides by 1000, and sections stand for positive, negative and zero; 0.2 rounds to 0 and so
    // takes the third.
    const Case cases[] = {
        {0.1f + 0.2f, "", "0.3"},
        {1 / 3.0f, "", "0.3333333"},
        {1 / 3.0f, "R", "0.33333334"},
        {0.1 + 0.2, "", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1234567.0f, "", "1234567"},
        {1e7f, "", "1E+07"},
        {0.0001, "", "0.0001"},
        {-0.000015, "", "-1.5E-05"},
        {-0.0f, "", "0"},
        {kInfinity, "N0", "Infinity"},
        {1234567, "N0", "1,234,567"},
        {-999.5, "n0", "-1,000"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {2.675, "F2", "2.68"},
        {2.5f, "F0", "3"},
        {-0.04f, "F1", "0.0"},
        {0.05, "F1", "0.1"},
        {7, "F", "7.00"},
        {0.256f, "P0", "26%"},
        {-5, "D2", "-05"},
        {0, "D", "0"},
        {-1, "X", "FFFFFFFF"},
        {171, "x4", "00ab"},
        {1234.5, "E2", "1.23E+003"},
        {1234.5, "G2", "1.2E+03"},
        {-6, "C", "-¥6.00"},
        {7, "00", "07"},
        {123, "00", "123"},
        {-7, "00", "-07"},
        {1.5, "0.0#", "1.5"},
        {1.256, "0.0#", "1.26"},
        {2, "0.##", "2"},
        {0.5, "#.#", ".5"},
        {0, "#", ""},
        {1234567, "#,##0", "1,234,567"},
        {1500, "0,.0K", "1.5K"},
        {0.125, "0.0%", "12.5%"},
        {930, "00:00", "09:30"},
        {-3, "+0;(0);nil", "(3)"},
        {0.2, "+0;(0);nil", "nil"},
        {5, "'#'0\\%", "#5%"},
    };
    for (const Case& test : cases) EXPECT_EQ(ToText(test.value, test.format), test.text) << test.format;
    EXPECT_EQ(ToText(0.5, "P0", Culture::Invariant()), "50 %");
    EXPECT_THROW(ToText(1.5, "D2"), FormatError);
}

TEST(Format, FillsFieldsOfEveryKind) {
    // Doubled braces are literal, so the inner field stands between two of them. An argument that
    // no field uses is ignored.
    EXPECT_EQ(Format("{1}{0}{1} {{{2:00}}}", "a", true, 5, "spare"), "TrueaTrue {05}");
    // A positive width pads on the left and a negative one on the right, counted in characters.
    EXPECT_EQ(Format("[{0,3}|{0,-3}]", "鲨"), "[  鲨|鲨  ]");
    EXPECT_EQ(Format("{0} {0:D} {1}|{2}", Tide::High, std::optional<int>(), Vector2(1, 2)), "High 4 |(1.00, 2.00)");
    EXPECT_EQ(Format(R"({0:mm\:ss} {1:HH:mm})", TimeSpan(0, 3, 4), DateTime(2024, 5, 1, 8, 5)), "03:04 08:05");
    // There is one argument, so `{1}` has nothing to name. The others are broken braces, a bad
    // index or an excessive width.
    for (const char* pattern : {"{1}", "{", "}", "{0", "{x}", "{}", "{-1}", "{0,99999999}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(Format, ParsingTellsBadTextFromOverflow) {
    EXPECT_EQ(ParseInt(" +042\n"), 42);
    EXPECT_EQ(ParseInt("-2147483648"), kIntMin);
    // Hex digits are taken as the bit pattern, so all ones give -1.
    EXPECT_EQ(ParseInt("ffffffff", NumberStyle::Hex), -1);
    EXPECT_EQ(ParseInt("(¤1,200.0)", NumberStyle::Any), -1200);
    EXPECT_EQ(ParseInt("1e2-", NumberStyle::Any), -100);
    EXPECT_EQ(ParseDouble("-1,234.5e-1"), -123.45);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    // An exponent far below the range gives 0, whereas one above it, as in "1e39", is an overflow.
    EXPECT_EQ(ParseFloat("1e-999999999999999999999"), 0);
    EXPECT_TRUE(ParseBool(" TRUE "));
    // The default integer style takes no point, separator, inner space or prefix, and no digits
    // other than ASCII ones.
    for (const char* text : {"", "-", "1.0", "1,000", "1 2", "0x10", "١"})
        EXPECT_THROW(ParseInt(text), FormatError) << text;
    for (const char* text : {".", "1e", ",1", "1.2.3", "inf", "1f"})
        EXPECT_EQ(TryParseFloat(text), std::nullopt) << text;
    EXPECT_THROW(ParseInt("2147483648"), OverflowError);
    EXPECT_THROW(ParseInt64("1e999999999", NumberStyle::Any), OverflowError);
    EXPECT_THROW(ParseFloat("1e39"), OverflowError);
    EXPECT_EQ(TryParseBool("1"), std::nullopt);
}
