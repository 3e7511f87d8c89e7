/*
 * Tests the prices and trial limits of evolved sharks, and the daily tally of trials used.
 * Settings come from JSON and give each shark its allowance; the tally counts uses per shark under
 * a date key, and the remaining trials are the allowance less the count. All of it sits in one
 * shared instance, so the tests clear or replace the part that they are about to check. Times are
 * passed in, which lets a test cross midnight without waiting.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "regional/shell/sharkevo/DataSharkEvo.h"
#include "support/Testing.h"

using QRV::DataSharkEvo;

namespace {

// A moment in one fixed month, so that only the day and hour differ between calls.
DateTime Day(int day, int hour = 12) { return DateTime(2026, 7, day, hour, 0, 0); }

}  // namespace

TEST(SharkEvoData, ThePackagedConfigurationPricesEveryEvolvedShark) {
    const DataSharkEvo& data = *DataSharkEvo::Instance();
    for (const SharkType shark : {SharkType::hammerheadEvolved, SharkType::mosasaurEvolved, SharkType::sharkjiraEvolved,
                                  SharkType::tigerEvolved, SharkType::xenoEvolved, SharkType::abyssharkEvolved,
                                  SharkType::vevararaEvolved, SharkType::dinoEvolved}) {
        SCOPED_TRACE(EnumName(shark));
        const DataSharkEvo::SharkInfo& info = data.sharkInfo(shark);
        EXPECT_GT(info.gemPrice, 0);
        EXPECT_GT(info.gemTrial, 0);
        EXPECT_TRUE(info.enableTrialViaAd());
    }
    EXPECT_EQ(data.sharkInfo(SharkType::hammerheadEvolved).coinPrice, 7200);
    EXPECT_THROW(data.sharkInfo(SharkType::reef), KeyError) << "no fallback";
}

TEST(SharkEvoData, ConfigurationEntriesThatDoNotReadAreSkippedAndTheFirstWins) {
    DataSharkEvo& data = *DataSharkEvo::Instance();
    // Entries already present win over ones read later, so the packaged settings have to go first
    // or the JSON below would be ignored for those sharks.
    data.settings.clear();
    data.readSettings(Json::Parse(R"({
        "tigerEvolved": {"trialAd": 2, "gemPrice": "300", "coinPrice": "lots", "coinShark": 1.5},
        "notAShark": {"trialAd": 4},
        "xenoEvolved": 12,
        "dinoEvolved": {}
    })"));
    // A second entry for a shark already read changes nothing, so trialAd stays 2 and does not
    // become 9.
    data.readSettings(Json::Parse(R"({"tigerEvolved": {"trialAd": 9}})"));
    const DataSharkEvo::SharkInfo& tiger = data.sharkInfo(SharkType::tigerEvolved);
    EXPECT_EQ(tiger.trialAd, 2);
    // A number written as text is read, while "lots" and the fraction 1.5 leave their whole-number
    // fields at 0. The entry itself survives its bad fields.
    EXPECT_EQ(tiger.gemPrice, 300);
    EXPECT_EQ(tiger.coinPrice, 0);
    EXPECT_EQ(tiger.coinShark, 0);
    EXPECT_FALSE(tiger.enableTrialViaGem());
    EXPECT_THROW(data.sharkInfo(SharkType::xenoEvolved), KeyError);
    EXPECT_EQ(data.sharkInfo(SharkType::dinoEvolved).trialAd, 0);
    // Of the four entries, the unknown name and the bare number are dropped. The tiger and the
    // empty dinoEvolved entry remain, the latter with zeros.
    EXPECT_EQ(data.settings.size(), 2u);
}

TEST(SharkEvoData, TrialsRenewAtTheServersMidnightForEverySharkAtOnce) {
    DataSharkEvo& data = *DataSharkEvo::Instance();
    data.dataEvo = {};
    const SharkType shark = SharkType::hammerheadEvolved;
    const int allowed = data.sharkInfo(shark).trialAd;
    data.trialedOnceViaAd(shark, Day(3, 10));
    data.trialedOnceViaGem(SharkType::tigerEvolved, Day(3, 10));
    EXPECT_EQ(data.remainingTrialsViaAd(shark, Day(3, 23)), allowed - 1);
    data.trialedOnceViaAd(shark, Day(3, 23));
    EXPECT_EQ(data.remainingTrialsViaAd(shark, Day(3, 23)), allowed - 2) << "may go below 0";

    const Value before = data.save();
    EXPECT_EQ(before["a"].AsString(), "20260703");
    EXPECT_EQ(before["b"]["hammerheadEvolved"].ToInt(), 2);
    EXPECT_EQ(before["c"]["tigerEvolved"].ToInt(), 1);

    // Asking about a new day is enough to renew the tally: the date key moves on and the counts by
    // ad and by gem are both cleared, including the tiger's, which was not asked about.
    EXPECT_EQ(data.remainingTrialsViaAd(shark, Day(4, 0)), allowed);
    EXPECT_EQ(data.dataEvo.dateKey, "20260704");
    EXPECT_TRUE(data.dataEvo.trialsGem.empty());
    EXPECT_EQ(before["a"].AsString(), "20260703") << "the earlier save keeps its day";
}

TEST(SharkEvoData, ASavedTallySkipsWhatDoesNotRead) {
    DataSharkEvo& data = *DataSharkEvo::Instance();
    data.load(Json::Parse(R"({"a": "20260705",
        "b": {"hammerheadEvolved": 1, "moonShark": 3, "tigerEvolved": "2", "xenoEvolved": "many", "dinoEvolved": true},
        "c": [1, 2]})"));
    EXPECT_EQ(data.dataEvo.dateKey, "20260705");
    // Text that holds a number counts, so "2" becomes 2. The unknown shark, the word and the
    // boolean are left out, and the list under "c" gives no gem trials.
    EXPECT_EQ(data.dataEvo.trialsAd,
              (std::map<SharkType, int>{{SharkType::hammerheadEvolved, 1}, {SharkType::tigerEvolved, 2}}));
    EXPECT_TRUE(data.dataEvo.trialsGem.empty());

    // Loading replaces the tally and does not merge into it: a date that isn't text becomes empty,
    // and the missing "b" wipes the counts from the load before.
    data.load(Json::Parse(R"({"a": 7})"));
    EXPECT_EQ(data.dataEvo.dateKey, "");
    EXPECT_TRUE(data.dataEvo.trialsAd.empty());
}
