/*
 * Checks how LiveEvent turns an event record into an object, folds run results into one score,
 * shows itself in texts and survives a save. CupRecord builds a running competition whose
 * definition is JSON text under `rawData`; a test overrides just the definition members it is
 * about, so a failure points at those. The fixture first fills the shared Rozu instance with the
 * enemies, shop items and shop manager. One test parses a prize tier by itself and lets it pay
 * into the player's balances. The last one reads the packaged JsonConfig records, with their dates
 * moved around the present.
 */
#include <gtest/gtest.h>

#include "app/content/Content_Enemies.h"
#include "app/content/Content_ShopItems.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/PrizeTier.h"
#include "shop/catalog/ShopManager.h"
#include "support/Catalogue.h"
#include "support/Testing.h"

using Tarvo::LiveEvent;

namespace {

// Record dates are Unix seconds, so one day is 24 * 3600 = 86400 of them.
constexpr int64_t kCupDay = 86400;

// Gives a tier as JSON text, not as a map, because `prizeTiers` holds a list of strings. The
// percentile goes in as a fraction: 0.05 is read back as 5 percent. Gems are fixed at 0 here, so a
// test that wants some sets them on the parsed tier.
std::string TierText(double percentile, int coins) {
    return Json::Write(ValueMap{{"m_percentile", percentile},
                                {"coinsRewardAmount", coins},
                                {"gemsRewardAmount", 0},
                                {"itemRewardId", ""},
                                {"spriteID", "chest"},
                                {"m_key", "Tier"}});
}

/// A competition that has run for a day and runs `daysLeft` more; `raw` overrides members of its definition.
Value CupRecord(ValueMap raw = {}, double daysLeft = 1) {
    // The clock is read anew on each call, so the event started exactly one day before the record
    // was built and is running unless `daysLeft` says otherwise.
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    ValueMap definition{{"AndroidPCReady", true},
                        {"minDeviceType", "low"},
                        {"minBundleVersion", "1.0"},
                        {"disableClientUpdateButton", false},
                        {"remoteConfig", ValueMap{{"QRV", ValueMap{{"iap", "x"}}}}},
                        {"nameKey", "冲分赛"},
                        {"requiredShark", ""},
                        {"requiredAccessory", ""},
                        {"requiredArea", ""},
                        {"type", "SCORE_MAX"}};
    // An entry of `raw` replaces a default or adds a member: `type` overwrites SCORE_MAX, while
    // `targetEnemy` or `Disabled` is new. Only the definition can be changed this way; the id,
    // dates and tiers lie outside it.
    for (auto& [key, value] : raw) definition[key] = value;
    // The product is cut to whole seconds after the multiplication, so fractions of a day work
    // too; 61 days end 5,270,400 seconds from now. The tiers stand out of order, 0.5, 0.05, 0.25,
    // so that a parse which merely kept their order would fail the sorting test.
    return ValueMap{{"eventID", "cup"},
                    {"start", now - kCupDay},
                    {"end", now + static_cast<int64_t>(daysLeft * kCupDay)},
                    {"rawData", Json::Write(Value(definition))},
                    {"prizeTiers", ValueList{TierText(0.5, 10), TierText(0.05, 500), TierText(0.25, 100)}}};
}

/// On the shipped catalogue, so that sharks, items and enemies are known.
class LiveEventFixture : public CatalogueTest {
protected:
    // gtest builds a new fixture object for every test, so these three are replaced each time and
    // are in place before the test body parses its first record.
    LiveEventFixture() {
        Rozu::_Instance->m_enemiesList = New<Content_Enemies>();
        Rozu::_Instance->m_settingsShopItems = Resources::Load<Content_ShopItems>("Settings/Content_ShopItems");
        Rozu::_Instance->_ShopManager = New<ShopManager>();
    }
};
// The three classes add nothing to the fixture; they only give the tests separate suite names, by
// which gtest groups and filters them.
class LiveEventRecord : public LiveEventFixture {};
class LiveEventScore : public LiveEventFixture {};
class LiveEventTexts : public LiveEventFixture {};

}  // namespace

TEST_F(LiveEventRecord, ReadsTheDefinitionAndSortsTheTiers) {
    // `FISH` in capitals must find the enumerator `fish`; the score test below passes it in lower
    // case, so the match must not depend on case.
    const Ref<LiveEvent> event = LiveEvent::Parse(CupRecord({{"type", "ENEMY_MAX"}, {"targetEnemy", "FISH"}}));
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->FullyParsed);
    EXPECT_EQ(event->EventType(), LiveEvent::Type::ENEMY_MAX);
    EXPECT_EQ(event->TargetEnemySpecies(), TypeAttributes::Species::fish);
    EXPECT_EQ(event->NameKey(), "冲分赛");
    ASSERT_EQ(event->PrizeTiers().size(), 3u);
    // Fractions become percentages, 0.05 * 100 = 5, and the smallest comes first. The packaged
    // competition below relies on the same order when it takes front() for the top tier and back()
    // for the widest.
    EXPECT_FLOAT_EQ(event->PrizeTiers()[0]->Percentile(), 5);
    EXPECT_FLOAT_EQ(event->PrizeTiers()[1]->Percentile(), 25);
    EXPECT_FLOAT_EQ(event->PrizeTiers()[2]->Percentile(), 50);
    EXPECT_EQ(event->ScoreToPost(), 0);
    // The dot is a step into a nested map: `QRV.iap` looks for `iap` inside `QRV` of the remote
    // configuration.
    EXPECT_TRUE(event->HasVariable("QRV.iap"));
    // The second argument differs from the expected text, so "x" can only have come from the
    // record.
    EXPECT_EQ(event->GetVariableString("QRV.iap", "none"), "x");
    EXPECT_FALSE(event->HasVariable("QRV.tip"));
}

TEST_F(LiveEventRecord, RejectsWhatItCannotRead) {
    struct Case {
        ValueMap raw;
        const char* line;
    };
    // Each row spoils one point of a record that otherwise parses, and pairs it with the reason
    // the error must give.
    const Case cases[] = {
        {{{"requiredShark", "reef"}, {"requiredAccessory", "baby"}},
         "Not allowed to have a requiredSharkType and a requiredAccessory at the same time!"},
        {{{"type", "ENEMY_SUM"}, {"targetEnemy", "nothingAtAll"}}, "Failed to parse 'targetEnemy': nothingAtAll"},
        {{{"type", "GENERIC_SUM"}}, "Failed to parse 'genericEventKey'"},
        {{{"type", "BEST_EVER"}}, "Failed to parse 'type': BEST_EVER, with exception:"},
        {{{"countriesAllowed", ""}}, "'countriesAllowed' could NOT be empty!"},
        {{{"remoteConfig", "none"}}, "Could not parse 'remoteConfig'"},
    };
    for (const auto& [raw, line] : cases) {
        SCOPED_TRACE(line);
        // The expectation has to be set before the parse that raises the error. Each message names
        // the event by its id ahead of the reason, and the caller gets an empty Ref instead of a
        // half-read event.
        ExpectError(Concat("-> 'cup': ", line));
        EXPECT_FALSE(LiveEvent::Parse(CupRecord(raw)));
    }
}

TEST_F(LiveEventRecord, DropsDisabledAndUnreadyEventsQuietly) {
    // `Disabled` is not among the defaults of CupRecord, and those records parse, so a missing
    // member counts as not disabled. No error is expected here, unlike in the rejections above.
    EXPECT_FALSE(LiveEvent::Parse(CupRecord({{"Disabled", true}})));
    EXPECT_FALSE(LiveEvent::Parse(CupRecord({{"AndroidPCReady", false}})));  // the device is an Android PC
}

TEST_F(LiveEventRecord, EndsAnEventThatIsTooLongAtOnce) {
    // The event started a day ago, so 61 and 59 days left make whole lengths of 62 and 60 days,
    // one on each side of the limit. The overlong one is still returned as an object; it just
    // counts as ended, though its end date lies ahead.
    const Ref<LiveEvent> tooLong = LiveEvent::Parse(CupRecord({}, 61));
    ASSERT_TRUE(tooLong);
    EXPECT_TRUE(tooLong->Ended());
    const Ref<LiveEvent> longest = LiveEvent::Parse(CupRecord({}, 59));
    ASSERT_TRUE(longest);
    EXPECT_FALSE(longest->Ended());
    // Some time passes between building the record and this line, so the check allows 0.1 day, or
    // 2.4 hours, below the 59 days.
    EXPECT_GT(longest->TimeLeft().TotalDays(), 58.9);
}

TEST_F(LiveEventRecord, AnAppTooOldReadsOnlyTheDates) {
    // A version demand that the app cannot meet still yields an event, so a caller must look at
    // `FullyParsed` before it relies on the type or the remote configuration.
    const Ref<LiveEvent> event = LiveEvent::Parse(CupRecord({{"minBundleVersion", "999.0"}, {"type", "COINS_SUM"}}));
    ASSERT_TRUE(event);
    EXPECT_FALSE(event->FullyParsed);
    EXPECT_FALSE(event->MeetsDisplayRequirements());
    // The record says COINS_SUM; SCORE_MAX here is what the event holds when its type has not been
    // taken from the record.
    EXPECT_EQ(event->EventType(), LiveEvent::Type::SCORE_MAX);
    EXPECT_FALSE(event->RemoteConfig());
}

TEST_F(LiveEventScore, FoldsRunsByKind) {
    struct Case {
        const char* type;
        std::vector<int64_t> runs;
        int64_t standing;
    };
    // Every list ends in a run of 0, which must not disturb the standing. For the minimum it would
    // otherwise win: 55, 40, 70, 0 has to stay at 40. The sum gives 10 + 15 + 0 = 25, and the
    // maximum keeps 300 although 200 follows it.
    const Case cases[] = {
        {"ENEMY_TIME_MIN", {55, 40, 70, 0}, 40},
        {"COINS_SUM", {10, 15, 0}, 25},
        {"SCORE_MAX", {300, 200, 0}, 300},
    };
    for (const auto& [type, runs, standing] : cases) {
        SCOPED_TRACE(type);
        const Ref<LiveEvent> event = LiveEvent::Parse(CupRecord({{"type", type}, {"targetEnemy", "fish"}}));
        ASSERT_TRUE(event);
        for (const int64_t run : runs) event->UpdateScore(run);
        EXPECT_EQ(event->ScoreToPost(), standing);
        // The last run was 0 and changed nothing, yet the flag set by the earlier runs has to
        // stay, or their score would not be posted.
        EXPECT_TRUE(event->DirtyScore());
    }
}

TEST_F(LiveEventScore, ANothingRunLeavesItClean) {
    const Ref<LiveEvent> event = LiveEvent::Parse(CupRecord({{"type", "COINS_SUM"}}));
    ASSERT_TRUE(event);
    event->UpdateScore(0);
    EXPECT_FALSE(event->DirtyScore());
    EXPECT_EQ(event->ScoreToPost(), 0);
}

TEST_F(LiveEventScore, TheSavedRecordKeepsScoreAndFlags) {
    const Ref<LiveEvent> event = LiveEvent::Parse(CupRecord());
    ASSERT_TRUE(event);
    // The value is above 4,294,967,295, the largest unsigned 32-bit number, so a narrower type
    // anywhere between the update, the JSON text and the parse would spoil it.
    event->UpdateScore(int64_t{5'000'000'000});
    event->OnViewedPrizes();
    event->OnClaimedReward();
    // The record goes through text, as in a real save, and comes back through the same Parse that
    // reads new records. Save must therefore write a record that Parse accepts, with the score and
    // flags added.
    const Ref<LiveEvent> again = LiveEvent::Parse(Json::Parse(Json::Write(event->Save())));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ScoreToPost(), 5'000'000'000);
    EXPECT_TRUE(again->DirtyScore());
    EXPECT_TRUE(again->ViewedPrizes());
    EXPECT_TRUE(again->ClaimedReward());
}

TEST_F(LiveEventTexts, ScoresShowAsTimeOrNumber) {
    const Ref<LiveEvent> coins = LiveEvent::Parse(CupRecord({{"type", "COINS_MAX"}}));
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->GetLocalisedScore(1234567), "1,234,567");
    EXPECT_EQ(coins->GetEventLocKey(), "COINS_MAX");
    const Ref<LiveEvent> generic = LiveEvent::Parse(CupRecord({{"type", "GENERIC_MAX"}, {"genericEventKey", "jumps"}}));
    ASSERT_TRUE(generic);
    // A generic event takes its key from `genericEventKey`, in capitals, where other kinds use the
    // name of their type.
    EXPECT_EQ(generic->GetEventLocKey(), "JUMPS");
    // CupRecord leaves `requiredShark` empty, so asking for its name is a mistake of the caller:
    // it is logged, and a visible marker comes back instead of an empty text.
    ExpectError("GetLocalisedRequiredShark - RequiredSharkType is none");
    EXPECT_EQ(generic->GetLocalisedRequiredShark(), "[FF0000]ERROR");
}

TEST_F(LiveEventRecord, ATierPaysItsCoinsAndGems) {
    const Ref<Tarvo::PrizeTier> tier = Tarvo::PrizeTier::Parse(Json::Parse(TierText(0.1, 300)));
    ASSERT_TRUE(tier);
    tier->m_gemsRewardAmount = 20;
    // The balances are read before the grant and compared by difference, so the test does not
    // depend on what the player starts with.
    const int coins = Rozu::_Instance->_SharkStats->Currency;
    const int gems = Rozu::_Instance->_SharkStats->PremiumCurrency;
    tier->GrantReward("cup", "obsolete");
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, coins + 300);
    EXPECT_EQ(Rozu::_Instance->_SharkStats->PremiumCurrency, gems + 20);

    struct Case {
        const char* key;
        int number;
    };
    // The number is what follows `Tier`: `Tier3` gives 3, the bare word gives 0 and a key without
    // that word gives -1. Only the first entry names Case, as the element type of the list is
    // deduced from it.
    for (const auto& [key, number] : {Case{"Tier3", 3}, {"Tier", 0}, {"Gold", -1}}) {
        SCOPED_TRACE(key);
        tier->m_key = key;
        EXPECT_EQ(tier->TierNumber(), number);
    }
}

TEST_F(LiveEventRecord, ThePackagedRecordsReadAsShipped) {
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // The packaged dates are replaced by a window from yesterday to tomorrow, so the result does
    // not depend on the day the test runs.
    const auto packaged = [now](std::string_view path) {
        const Value record = Json::Parse(Resources::Load<TextAsset>(path)->text);
        record.Set("start", now - kCupDay);
        record.Set("end", now + kCupDay);
        return record;
    };
    for (const char* path : {"JsonConfig/DAZConfig", "JsonConfig/UniversalTemplate", "JsonConfig/AnniversaryConfig"}) {
        SCOPED_TRACE(path);
        const Value record = packaged(path);
        const bool home = std::string_view(path) == "JsonConfig/UniversalTemplate";
        // The template takes its definition from a second asset, so for this path the test reads
        // SharkHomeConfig inside the template's record.
        if (home) record.Set("rawData", Resources::Load<TextAsset>("JsonConfig/SharkHomeConfig")->text);
        const Ref<LiveEvent> event = LiveEvent::Parse(record);
        ASSERT_TRUE(event);
        EXPECT_TRUE(event->IsDBUpdate());
        // Not being fully parsed does not mean that nothing was read: these records do have their
        // remote configuration, whereas an event refused for its version has none.
        EXPECT_FALSE(event->FullyParsed);
        ASSERT_TRUE(event->RemoteConfig());
        // The shark home's record carries its configuration; the anniversary's and the jam's their game events.
        EXPECT_EQ(event->RemoteConfig()->ContainsKey("LocalSharkHome"), home);
        if (std::string_view(path) == "JsonConfig/AnniversaryConfig") {
            EXPECT_EQ(event->RemoteConfig()->Data()["GameEvents"]["GameEventClass"].AsString(), "GameEventManager2024");
        } else if (std::string_view(path) == "JsonConfig/DAZConfig") {
            EXPECT_EQ(event->RemoteConfig()->Data()["GameEvents"]["GameEventClass"].AsString(), "DAZManager");
            EXPECT_EQ(event->RemoteConfig()->Data()["GameEvents"]["WorldToLoad"].AsString(), "World_Mangrove");
            EXPECT_TRUE(event->RemoteConfig()->Data()["LocalDAZ"]["InvaderRewards"].IsMap());
        } else if (!home) {
            EXPECT_TRUE(event->RemoteConfig()->Data().AsMap().empty());
        }
    }

    const Value list = Json::Parse(Resources::Load<TextAsset>("JsonConfig/GetRunningEvents")->text);
    const Value competition = list["response"]["runningEvents"].AsList().at(0);
    competition.Set("start", now - kCupDay);
    competition.Set("end", now + 6 * kCupDay);
    const Ref<LiveEvent> event = LiveEvent::Parse(competition);
    // The pointer is tested first, so an empty Ref fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(event && event->FullyParsed);
    EXPECT_EQ(event->EventId(), "event12402");
    EXPECT_EQ(event->EventType(), LiveEvent::Type::SCORE_MAX);
    EXPECT_EQ(event->RequiredShark(), SharkType::reef);
    EXPECT_FALSE(event->DisableClientUpdateButton());
    ASSERT_EQ(event->PrizeTiers().size(), 6u);
    EXPECT_FLOAT_EQ(event->PrizeTiers().back()->Percentile(), 100) << "everyone who posts is paid";
    EXPECT_EQ(event->PrizeTiers().front()->ItemRewardId(), "Ribbon") << "the top tier also pays a hat";
    // The tip is the name of a prefab below `liveEventTip/`; a record naming one that is not
    // packaged fails here.
    EXPECT_TRUE(Resources::Load<GameObject>("liveEventTip/" + event->GetVariableString("QRV.tip", "")));
    // Asks for `QRV.info1` to `QRV.info4`; with the empty fallback, a missing line and a blank one
    // both fail.
    for (int line = 1; line <= 4; ++line) EXPECT_FALSE(event->GetVariableString(Concat("QRV.info", line), "").empty());
    EXPECT_FALSE(event->HasVariable("GameEvents"));
}
