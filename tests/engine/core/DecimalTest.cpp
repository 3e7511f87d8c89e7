/*
 * Checks decimal numbers through their text, because the text also shows how many places a result
 * keeps. Values are read, combined and written again, and the strings are compared. Sums and
 * products keep trailing zeros, while quotients drop them. Results that would not fit must throw
 * instead of losing digits.
 */
#include "engine/core/Decimal.h"

#include <gtest/gtest.h>

#include "engine/core/Culture.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"

using engine::Decimal;

TEST(Decimal, ReadsAndWritesEveryPlaceItKeeps) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Trailing zeros are part of what is stored, so "6.00" comes back whole. A plus sign is
    // dropped and a missing leading zero is added.
    for (const auto& [text, written] : {Case{"30", "30"},
                                        {"6.00", "6.00"},
                                        {"-0.5", "-0.5"},
                                        {".25", "0.25"},
                                        {"+7", "7"},
                                        {"0.010", "0.010"},
                                        {"-12.34", "-12.34"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Decimal::FromText(text).ToString(), written);
    }
    // Without a style, the reader takes just a sign, digits and one point: no spaces, exponents or
    // separators. The last entry has 29 nines, one more than the largest value used below, and is
    // too large.
    for (const char* bad : {"", "-", ".", "1.2.3", "1e3", "1,000", " 5", "12a", "99999999999999999999999999999"})
        EXPECT_FALSE(Decimal::Parse(bad)) << bad;
}

TEST(Decimal, AddsAndMultipliesExactly) {
    EXPECT_EQ((Decimal::FromText("0.1") + Decimal::FromText("0.2")).ToString(), "0.3");
    EXPECT_EQ((Decimal::FromText("6.00") * 100).ToString(), "600.00");
    EXPECT_EQ((Decimal(648) * Decimal(100)).ToInt64(), 64800);
    EXPECT_EQ((Decimal::FromText("1.5") - Decimal(2)).ToString(), "-0.5");
    // Conversion to an integer cuts towards zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(Decimal::FromText("-7.9").ToInt64(), -7);
    EXPECT_DOUBLE_EQ(Decimal::FromText("19.99").ToDouble(), 19.99);
}

TEST(Decimal, ComparesByValueWhateverItsPlaces) {
    // Equality must ignore places, although `ToString` would show "6" and "6.000".
    EXPECT_EQ(Decimal(6), Decimal::FromText("6.000"));
    EXPECT_LT(Decimal::FromText("0.99"), Decimal(1));
    EXPECT_GT(Decimal(-1), Decimal::FromText("-1.01"));
    // Aligning these would leave 128 bits; the large one still wins.
    const Decimal tiny = Decimal::FromText("0.0000000000000000000000000001");
    const Decimal huge = Decimal::FromText("9999999999999999999999999999");
    EXPECT_LT(tiny, huge);
    EXPECT_GT(-tiny, -huge);
    // The exact sum needs 28 digits before the point and 28 after it. It throws instead of quietly
    // dropping the small part.
    EXPECT_THROW(huge + tiny, engine::OverflowError);
    EXPECT_THROW(huge * huge, engine::OverflowError);
}

TEST(Decimal, DividesExactlyWhereItCanAndRoundsHalvesToEvenWhereItCannot) {
    struct Case {
        const char* a;
        const char* b;
        const char* quotient;
    };
    // 600 / 6.00 gives "100" and 6.00 / 2 gives "3", so the operands' places do not carry over. An
    // endless quotient stops at 28 places: 2 / 3 ends in 7 because the next digit, 6, rounds it
    // up.
    for (const auto& [a, b, quotient] : {Case{"500", "1", "500"},
                                         {"600", "6.00", "100"},
                                         {"6.00", "2", "3"},
                                         {"1", "8", "0.125"},
                                         {"-30", "4", "-7.5"},
                                         {"648000000", "1000000", "648"},
                                         {"6990000", "1000000", "6.99"},
                                         {"2", "3", "0.6666666666666666666666666667"},
                                         {"1", "3", "0.3333333333333333333333333333"}}) {
        SCOPED_TRACE(std::string(a) + " / " + b);
        EXPECT_EQ((Decimal::FromText(a) / Decimal::FromText(b)).ToString(), quotient);
    }
    EXPECT_THROW(Decimal(1) / Decimal(0), engine::ArgumentError);
}

TEST(Decimal, ReadsANumbersTextInACultureExactly) {
    using engine::Culture;
    using engine::NumberStyle;
    // `Any` admits the culture's currency sign, thousands separators, outer spaces and parentheses
    // for a negative number. The two places survive, as in "1298.50". `Float` below takes an
    // exponent but refuses the currency sign.
    EXPECT_EQ(Decimal::Parse("¥1,298.50", NumberStyle::Any, Culture::Chinese())->ToString(), "1298.50");
    EXPECT_EQ(Decimal::Parse(" (0.10) ", NumberStyle::Any, Culture::Chinese())->ToString(), "-0.10");
    EXPECT_EQ(Decimal::Parse("007.50", NumberStyle::Float, Culture::Invariant())->ToString(), "7.50");
    EXPECT_EQ(Decimal::Parse("1.5e2", NumberStyle::Float, Culture::Invariant())->ToString(), "150");
    EXPECT_FALSE(Decimal::Parse("¥6", NumberStyle::Float, Culture::Chinese()));
    EXPECT_FALSE(Decimal::Parse("", NumberStyle::Any, Culture::Invariant()));
}
