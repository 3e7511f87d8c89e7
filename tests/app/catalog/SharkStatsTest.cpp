/*
 * Drives the shark catalogue through ownership, look-ups, balances, content changes and remote
 * settings, then walks the shipped sharks to check that their data agree. Most cases use the
 * Catalogue fixture, whose sharks object holds the balances and stats that one step changes and
 * the next reads. The powers loader and the typed map readers are checked apart from it. Where
 * faulty input is fed in, the expected errors are announced before the call that reports them.
 */
#include <climits>

#include "app/config/RemoteConfigManager.h"
#include "app/data/TypedReads.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "shop/currency/ECurrencyType.h"
#include "support/Catalogue.h"

namespace {

using Catalogue = CatalogueTest;
using Sharks = std::vector<SharkType>;

TEST_F(Catalogue, ANewPlayerOwnsOneSharkAndFiveGems) {
    EXPECT_EQ(sharks->GetOwnedSharks(), Sharks{reef});
    EXPECT_EQ(sharks->GetHighestUnlockedShark(), reef);
    EXPECT_EQ(sharks->Currency, 0);
    EXPECT_EQ(sharks->PremiumCurrency, 5);

    // The list does not follow the order of buying and leaves out box, yet getNumOfSharkOwn counts
    // it: reef and the four bought here make 5.
    for (const SharkType shark : {box, ice, tigerEvolved, alien}) Own(shark);
    EXPECT_EQ(sharks->GetOwnedSharks(), (Sharks{reef, tigerEvolved, alien, ice}));
    EXPECT_EQ(sharks->getNumOfSharkOwn(), 5);
    EXPECT_EQ(sharks->GetNumOfSharksUnlocked(), 2);
    EXPECT_EQ(sharks->GetHighestOwnedSharkIndex(), 6);
}

TEST_F(Catalogue, LookUpsClampOrRefuseWhatIsNoShark) {
    // Look-up by enum value clamps to the ends, so none gives reef and 40 gives the last shark.
    // Look-up by name does not clamp: a number that is no shark yields null, and a wrongly cased
    // name throws.
    EXPECT_EQ(sharks->GetStats(none)->sharkType(), reef);
    EXPECT_EQ(sharks->GetStats(40)->sharkType(), hyppocampus);
    EXPECT_FALSE(sharks->GetSharkStatsByNameId("40"));
    EXPECT_THROW(sharks->GetSharkStatsByNameId("Reef"), ArgumentError);
    EXPECT_EQ(SharkStats::GetBasicIndex(tigerEvolved), 3);
    EXPECT_EQ(SharkStats::GetBasicIndex(horror), -1);
    // 25.7 percent rounds to 26 in the first format and drops to 25 in the second. A discount that
    // is already whole must not lose a further percent, hence the 30.
    EXPECT_EQ(SharkRecord::FormatDiscount(0.257f), "-26%");
    EXPECT_EQ(SharkRecord::FormatDiscountToDown(0.257f), "-25%");
    EXPECT_EQ(SharkRecord::FormatDiscountToDown(0.3f), "-30%");
}

TEST_F(Catalogue, BalancesSaturateAndMayGoNegative) {
    struct Case {
        int balance, amount, sum;
    };
    // 30 - 50 goes below zero and stays there, while the other two rows would overflow an int and
    // stop at its limits instead.
    for (const auto [balance, amount, sum] :
         {Case{30, -50, -20}, {INT_MAX - 1, 5, INT_MAX}, {INT_MIN + 1, -5, INT_MIN}}) {
        sharks->Currency = sharks->PremiumCurrency = balance;
        sharks->AddCurrency(amount, SharkStats::EAddCurrencyMode::Animated);
        sharks->AddToSharkStats(0, amount, 0);
        EXPECT_EQ(sharks->Currency, sum);
        EXPECT_EQ(sharks->PremiumCurrency, sum);
    }
    // Unlike adding, setting a balance outright stops at zero.
    sharks->SetCurrency(-5, ECurrencyType::Gems);
    EXPECT_EQ(sharks->PremiumCurrency, 0);
}

TEST_F(Catalogue, ContentChangesSkipWhatIsFaultyAndApplyTheRest) {
    for (const char* key : {"none", "40", "Mako"}) ExpectError(Concat("but shark ", key, " does not exist"));
    ExpectError("content change healthMin of shark mako");
    const std::vector<int> costs = ContentOf(mako).costPerLevel;
    // Sets good and bad entries side by side. The price under SharkStats beats the one under
    // Sharks (8, not 7), the text "7.5" is read as a number, and the key "2" reaches hammerhead by
    // its enum value. Lists must have the right length: mako's three costs are refused,
    // hammerhead's five are taken.
    sharks->ApplyContentChanges(NestedDictionary(Json::Parse(R"({
        "SharkStats": {"mako": {"priceInGems": 8}},
        "Sharks": {"none": {"speedMin": 77}, "40": {"speedMin": 77}, "Mako": {}, "tiger": 3,
                   "mako": {"healthMin": "lots", "speedMin": "7.5", "priceInGems": 7, "costPerLevel": "1;2;3"},
                   "2": {"costPerLevel": "1;2;3;4;5", "growthPerLevel": "1;1;1;1;1;1;1;1;1;x"}}})")));
    // Guards against the clamping of GetStats leaking in here, which would send the changes for
    // none to reef and those for 40 to hyppocampus.
    EXPECT_NE(ContentOf(reef).speedMin, 77);
    EXPECT_NE(ContentOf(hyppocampus).speedMin, 77);
    EXPECT_EQ(ContentOf(mako).speedMin, 7.5f);
    EXPECT_EQ(ContentOf(mako).priceInGems, 8);
    EXPECT_EQ(ContentOf(mako).costPerLevel, costs);
    EXPECT_EQ(ContentOf(hammerhead).costPerLevel.back(), 5);
    // One unreadable entry drops the whole list; had the ones before the x been stored, the first
    // would now be 1.
    EXPECT_LT(ContentOf(hammerhead).growthPerLevel.front(), 1);

    // A Sharks block of the wrong kind must not stop the SharkStats block beside it from being
    // applied.
    ExpectError("under Sharks: they are not a map");
    sharks->ApplyContentChanges(
        NestedDictionary(Json::Parse(R"({"Sharks": 5, "SharkStats": {"mako": {"priceInGems": 9}}})")));
    EXPECT_EQ(ContentOf(mako).priceInGems, 9);
}

TEST_F(Catalogue, RemoteSettingsChooseTheSecretsAndTheNoveltyOrder) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    // Names that do not qualify as a secret shark, here mako and horror, give megalodon. The match
    // ignores case, as ALIEN shows.
    for (const auto& [name, first] : {std::pair{"mako", megalodon}, {"horror", megalodon}, {"ALIEN", alien}}) {
        const Value settings = Json::Parse(R"({"Sharks": {"SpecialSharksOrder": "ghost,horror,ghost,reef",
            "viking": {"PriceInGems": 3}, "cookieCutter": {"PriceInGems": 3}}})");
        settings["Sharks"].Set("FirstSecretShark", name);
        config.OverrideWithLiveEventsRemoteConfigs({NestedDictionary(settings)});
        sharks->LoadRemoteConfiguration(config);
        EXPECT_EQ(sharks->mContent->m_firstSecretShark, first) << name;
    }
    // ghost and horror lead as configured, the second ghost and the non-special reef are dropped,
    // and the special sharks left unnamed follow, so none goes missing.
    EXPECT_EQ(SharkStats::GetSpecialSharksOrder(),
              (Sharks{ghost, horror, ice, robo, pyro, box, narwhal, vodorivovu, wereshark, cookieCutter, hyppocampus}));
    // The remote price is taken for viking but ignored for cookieCutter.
    EXPECT_EQ(ContentOf(viking).priceInGems, 3);
    EXPECT_NE(ContentOf(cookieCutter).priceInGems, 3);
}

TEST(SharkSpecialPowers, LeavesOutFaultyEntries) {
    ExpectError("Json content not loaded properly");
    ExpectError("Error Deserilizing shark powers json");
    ExpectError("Skipped the powers of 'robo'");
    SharkSpecialPowers powers;
    // The empty text brings the first expected error and the cut-off JSON the second. Neither
    // stops the later load from working.
    powers.Load("");
    powers.Load("{");
    // The faulty robo entry comes first, to show that skipping it does not end the reading of the
    // list.
    powers.Load(R"({"SharkSpecialPowers": [{"sku": "robo", "powers": [{"type": "Boost"}]},
        {"sku": "ice", "powers": [{"type": "boost", "tidName": "A", "tidDesc": "B", "iconPath": "C"}]}]})");
    EXPECT_FALSE(powers.GetSharkPowersContent(SharkType::robo));
    EXPECT_FALSE(powers.GetSharkPower(SharkType::ice, EPowerType::ultimate));
    EXPECT_EQ(powers.GetSharkPower(SharkType::ice, EPowerType::boost)->m_tidDesc, "B");
}

TEST_F(Catalogue, EveryShippedSharkCanBeBoughtGrownAndUpgraded) {
    for (const SharkType shark : EnumValues<SharkType>()) {
        if (shark == none) continue;
        SCOPED_TRACE(EnumName(shark));
        SharkRecord& stats = *sharks->GetStats(shark);
        EXPECT_EQ(stats.sharkType(), shark);
        EXPECT_EQ(stats.isEvolution(), SharkStats::IsEvolvedShark(shark));
        // The link between a shark and its evolution must hold in both directions.
        if (stats.isEvolution()) EXPECT_EQ(sharks->GetStats(stats.baseSharkType())->evolvedSharkType(), shark);
        EXPECT_EQ(SharkStats::indexOfBasicSharksOrder(shark) >= 0, SharkStats::IsBasicShark(shark));
        EXPECT_GT(std::min({stats.PriceInCoins(), stats.PriceInGems(), std::ranges::min(stats.costPerLevel())}), 0);
        // Costs belong to the steps between levels, so there is one fewer than there are levels.
        EXPECT_EQ(std::ssize(stats.costPerLevel()), sharks->m_numPowerUpLevels() - 1);
        EXPECT_EQ(stats.maxNumLevels(), 10);
        // The growth shares are floats that add up to a full 1, hence the tolerance.
        EXPECT_NEAR(stats.GetTotalGrowth(), 1, 1e-5);
        EXPECT_EQ(stats.healthDrainMultiplierMin(), 1);
        EXPECT_GT(stats.actualModelSizeMetres(), 0);
    }
}

TEST(TypedReads, ConvertOrFallBack) {
    const Value map = Json::Parse(R"({"up": 3.7, "tie": 2.5, "text": "12", "word": "x", "null": null})");
    struct Case {
        const char* key;
        bool found;
        int tried, got, converted;
    };
    // The three readers agree on good values, rounding 3.7 to 4 and the tie 2.5 to the even 2, but
    // differ on failure. TryGetValue leaves 0, GetValue returns the fallback 7, and
    // TryConvertValue leaves 7 for a null or absent key but 0 for text that is no number.
    for (const Case& row : {Case{"up", true, 4, 4, 4},
                            {"tie", true, 2, 2, 2},
                            {"text", true, 12, 12, 12},
                            {"word", false, 0, 7, 0},
                            {"null", false, 0, 7, 7},
                            {"absent", false, 0, 7, 7}}) {
        SCOPED_TRACE(row.key);
        // Starts at -1, which no row expects, so a reader that fails to write its result is
        // noticed.
        int value = -1;
        EXPECT_EQ(MyExtensions::TryGetValue(map, row.key, value), row.found);
        EXPECT_EQ(value, row.tried);
        EXPECT_EQ(GameDataUtils::GetValue(map, row.key, 7), row.got);
        EXPECT_EQ(GameDataUtils::TryConvertValue(map, row.key, value, 7), row.found);
        EXPECT_EQ(value, row.converted);
    }
    const NestedDictionary lists(Json::Parse(R"({"a": {"names": ["x"], "mixed": ["x", 1]}})"));
    EXPECT_EQ(lists.GetArray<std::string>("a.names"), std::vector<std::string>{"x"});
    EXPECT_TRUE(lists.GetArray<std::string>("a.absent").empty());
    // A list with one element of another type throws as a whole rather than being shortened, while
    // an absent list is simply empty.
    EXPECT_THROW(lists.GetArray<std::string>("a.mixed"), CastError);
}

}  // namespace
