#include "engine/core/Decimal.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"

using engine::Decimal;

TEST(Decimal, ReadsAndWritesEveryPlaceItKeeps) {
    struct Case {
        const char* text;
        const char* written;
    };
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
    for (const char* bad : {"", "-", ".", "1.2.3", "1e3", "1,000", " 5", "12a", "99999999999999999999999999999"})
        EXPECT_FALSE(Decimal::Parse(bad)) << bad;
}

TEST(Decimal, AddsAndMultipliesExactly) {
    EXPECT_EQ((Decimal::FromText("0.1") + Decimal::FromText("0.2")).ToString(), "0.3");
    EXPECT_EQ((Decimal::FromText("6.00") * 100).ToString(), "600.00");
    EXPECT_EQ((Decimal(648) * Decimal(100)).ToInt64(), 64800);
    EXPECT_EQ((Decimal::FromText("1.5") - Decimal(2)).ToString(), "-0.5");
    EXPECT_EQ(Decimal::FromText("-7.9").ToInt64(), -7);
    EXPECT_DOUBLE_EQ(Decimal::FromText("19.99").ToDouble(), 19.99);
}

TEST(Decimal, ComparesByValueWhateverItsPlaces) {
    EXPECT_EQ(Decimal(6), Decimal::FromText("6.000"));
    EXPECT_LT(Decimal::FromText("0.99"), Decimal(1));
    EXPECT_GT(Decimal(-1), Decimal::FromText("-1.01"));
    // Aligning these would leave 128 bits; the large one still wins.
    const Decimal tiny = Decimal::FromText("0.0000000000000000000000000001");
    const Decimal huge = Decimal::FromText("9999999999999999999999999999");
    EXPECT_LT(tiny, huge);
    EXPECT_GT(-tiny, -huge);
    EXPECT_THROW(huge + tiny, engine::OverflowError);
    EXPECT_THROW(huge * huge, engine::OverflowError);
}
