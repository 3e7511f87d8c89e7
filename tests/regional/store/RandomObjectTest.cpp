/*
 * Draws from small weighted string tables and checks which values come out, then checks that dates
 * and date blocks work in whole days. One helper builds the tables by appending entries in the
 * given order, and the same order is expected back when the values are listed. Because draws are
 * random, the first test counts results over many of them, while the second uses tables with a
 * single possible answer.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "regional/store/QRVDate.h"
#include "regional/store/RandomObject.h"
#include "support/Testing.h"

namespace {

QRV::RandomString Table(std::vector<std::pair<std::string, int>> entries) {
    QRV::RandomString table;
    for (auto& [value, odds] : entries) {
        QRV::OddsString entry;
        entry.v = value;
        entry.odds = odds;
        table.oddsValues.push_back(entry);
    }
    return table;
}

}  // namespace

TEST(RandomObject, DrawsEachValueByItsWeightAndNeverOneOfWeightZero) {
    constexpr int kDraws = 4000;
    const QRV::RandomString table = Table({{"A", 5}, {"B", 0}, {"C", 5}});
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < kDraws; ++draw) ++drawn[table.random("none")];
    EXPECT_EQ(drawn.count("B"), 0u);
    EXPECT_EQ(drawn.count("none"), 0u);
    // Equal weights of 5 give an expected 2000 of 4000 draws. The band of 400 either way is over
    // twelve standard deviations (about 32 each), so a fair generator practically cannot miss it.
    EXPECT_NEAR(drawn["A"], kDraws / 2, kDraws / 10);
    EXPECT_NEAR(drawn["C"], kDraws / 2, kDraws / 10);
    EXPECT_EQ(table.allValues(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(RandomObject, AnswersTheInvalidValueWhenNothingCanBeDrawn) {
    struct Case {
        std::vector<std::pair<std::string, int>> entries;
        bool rejectAll;
        std::string expected;
    };
    for (const auto& [entries, rejectAll, expected] : {Case{{{"only", 1}}, false, "only"},
                                                       {{{"A", 0}, {"B", 0}}, false, "none"},
                                                       {{}, false, "none"},
                                                       {{{"A", 3}, {"B", 2}}, true, "none"}}) {
        SCOPED_TRACE(expected);
        const QRV::RandomString table = Table(entries);
        // A false answer bars the entry, so even weights of 3 and 2 leave nothing to draw and the
        // fallback comes back.
        const auto reject = [](const QRV::OddsString&) { return false; };
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_EQ(rejectAll ? table.random("none", reject) : table.random("none"), expected);
        }
    }
}

TEST(QRVDate, ReadsAndWritesItsDayAndABlockHoldsItsDaysUpToTheLastMidnight) {
    EXPECT_EQ(QRV::QRVDate(DateTime(2024, 5, 3, 17)).formatString(), "20240503");
    DateTime read;
    ASSERT_TRUE(QRV::QRVDate::TryParseExact(" 20241130 ", read));
    EXPECT_EQ((std::array{read.Year(), read.Month(), read.Day()}), (std::array{2024, 11, 30}));
    EXPECT_FALSE(QRV::QRVDate::TryParseExact("2024-11-30", read));

    // Midnight opening 6 May still belongs to the block, while noon of that day does not.
    const QRV::QRVDateBlock block(DateTime(2024, 5, 3, 9), DateTime(2024, 5, 6, 9));
    EXPECT_EQ(block.startString(), "20240503");
    EXPECT_TRUE(block.containsDateTime(DateTime(2024, 5, 3, 12)));
    EXPECT_TRUE(block.containsDateTime(DateTime(2024, 5, 6)));
    EXPECT_FALSE(block.containsDateTime(DateTime(2024, 5, 6, 12)));
    EXPECT_FALSE(block.containsDateTime(DateTime(2024, 5, 2, 23)));
}
