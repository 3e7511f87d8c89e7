/*
 * Checks how remote settings are put together and read: dotted paths, remembered defaults,
 * override blocks, the cached file, the sealed download, and the A/B tests that change values per
 * group. Documents are written in a short notation that Document turns into JSON, and Populated
 * loads them into the single RemoteConfigManager. A cached file has to be written before
 * populating, because that is when it is chosen over the built-in document. The A/B cases build
 * entries directly and read their outcome from the preferences and from an analytics sender that
 * keeps the last report.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "app/config/ABTestEntry.h"
#include "app/config/ConfigChecksum.h"
#include "app/config/GemsToCoinsManager.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "support/LoopbackServer.h"
#include "support/RemoteValues.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {

/// JSON written with single quotes, where MET and UNMET are criteria.
std::string Document(std::string_view text) {
    // UNMET has to go first because it contains MET; the other order would leave "UN" in front of
    // a met criterion. Quotes are turned last, since the inserted criteria bring single quotes of
    // their own.
    const std::string met = Text::Replace(text, "UNMET", "{'IsNewUI': false}");
    return Text::Replace(Text::Replace(met, "MET", "{'IsNewUI': true}"), "'", "\"");
}

RemoteConfigManager& Populated(std::string_view builtIn) { return RemoteValues(Document(builtIn)); }

// The same file name is served by the loopback server below, so a finished download shows up here.
Files::Path CachedFile() { return Paths::Cache() / "GooglePlay_AndroidPC.json"; }

TEST(NestedDictionary, WalksDottedPaths) {
    const NestedDictionary data(Json::Parse(Document("{'C': 1, 'X': {'half': 2.5, 'odd': 3.5, 'on': 'TRUE'}}")));
    // Indexing passes over the missing A and B and finds C at the root, whereas ContainsKey
    // demands the whole path.
    EXPECT_EQ(data["A.B.C"], Value(1));
    EXPECT_FALSE(data.ContainsKey("A.B.C"));
    EXPECT_FALSE(data.ContainsKey("C.D"));
    // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(data.GetInt("X.half"), 2);
    EXPECT_EQ(data.GetInt("X.odd"), 4);
    EXPECT_TRUE(data.GetBool("X.on"));
    // C is a number, so no path can lead through it, neither for reading nor for writing.
    EXPECT_THROW(data["C.D"], FormatError);
    EXPECT_THROW(data.Set("C.D", 1), FormatError);
    EXPECT_THROW(data.GetDictionary("C"), CastError);
    // Setting a deep path creates the maps missing on the way.
    data.Set("P.Q.R", "new");
    EXPECT_EQ(data.Data()["P"]["Q"]["R"], Value("new"));
}

TEST(RemoteConfig, RemembersDefaultsAndPrefersLiveEvents) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    EXPECT_EQ(config.GetVariableInt("A.x", 9), 9);
    Populated("{'A': {'x': 1}}");
    EXPECT_EQ(config.GetVariableInt("A.x", 9), 1);
    EXPECT_EQ(config.GetVariableObjectKeys("A"), std::vector<std::string>{"x"});
    // The first default asked for is remembered: a later call with 7 still gets 5. It does not
    // count as a variable, though, so HasVariable stays false.
    EXPECT_EQ(config.GetVariableInt("A.y", 5), 5);
    EXPECT_EQ(config.GetVariableInt("A.y", 7), 5);
    EXPECT_FALSE(config.HasVariable("A.y"));

    const auto event = [](int x) { return NestedDictionary(ValueMap{{"A", ValueMap{{"x", x}}}}); };
    // The empty event is passed over and the first one that holds the key wins, giving 2 and not
    // 3. The override also clears the remembered default, so A.y now follows the caller's 7.
    config.OverrideWithLiveEventsRemoteConfigs({NestedDictionary(), event(2), event(3)});
    EXPECT_EQ(config.GetVariableInt("A.x", 9), 2);
    EXPECT_EQ(config.GetVariableInt("A.y", 7), 7);
}

TEST(RemoteConfig, AppliesOverridesInOrder) {
    // Each area starts as x = 1, y = 2, and the code's default is 0.
    struct Case {
        const char *area, *blocks;
        int x, y;
    };
    // A met Custom-Config replaces the whole area, so an unnamed y falls to the default 0, while a
    // met Override-Config changes just the keys it names and y stays 2. Replacing also removes an
    // Override-Config standing beside it, but one nested inside the custom block still applies.
    // Blocks without criteria count as refused, damaged ones leave the area as it was, and the
    // values of A/B tests go on top of overrides.
    const Case cases[] = {
        {"Custom", "'Custom-Config': {'Criteria': MET, 'x': 5}", 5, 0},
        {"CustomRefused", "'Custom-Config': {'Criteria': UNMET, 'x': 5}", 1, 2},
        {"NoCriteria", "'Custom-Config': {'x': 5}, 'Override-Config': {'y': 6}", 1, 2},
        {"Override", "'Override-Config': {'Criteria': MET, 'x': 6}", 6, 2},
        {"OverrideRefused", "'Override-Config': {'Criteria': UNMET, 'x': 6}", 1, 2},
        {"CustomDropsOverride",
         "'Custom-Config': {'Criteria': MET, 'x': 5}, 'Override-Config': {'Criteria': MET, 'y': 6}", 5, 0},
        {"OverrideInCustom", "'Custom-Config': {'Criteria': MET, 'x': 5, 'Override-Config': {'Criteria': MET, 'y': 6}}",
         5, 6},
        {"Damaged", "'Override-Config': {'Criteria': MET, 'x': {'deep': 1}}, 'Custom-Config': 7", 1, 2},
        {"TestWins",
         "'Override-Config': {'Criteria': MET, 'x': 6, 'y': 6}, 'AB-Tests': {'E': {'Enabled': true, 'Groups': 'A,B', 'GroupDefinitions': {'A': {'x': 7}, 'B': {'x': 7}}}}",
         7, 6},
        {"RootWins", "'Override-Config': {'Criteria': MET, 'y': 6}", 1, 8},
    };
    // Both groups set y to 8, one with a nested map and one with a dotted key, so the result does
    // not hang on which group is drawn.
    std::string document =
        "{'AB-Test': {'Enabled': true, 'Experiment': 'R', 'Groups': 'A,B', 'GroupDefinitions': {'A': {'RootWins': {'y': 8}}, 'B': {'RootWins.y': 8}}}";
    for (const Case& each : cases) document += Concat(", '", each.area, "': {'x': 1, 'y': 2, ", each.blocks, "}");
    ExpectError("Skipping a damaged block of 'Damaged'");
    RemoteConfigManager& config = Populated(document + "}");

    for (const auto& [area, blocks, x, y] : cases) {
        SCOPED_TRACE(area);
        EXPECT_EQ(config.GetVariableInt(Concat(area, ".x"), 0), x);
        EXPECT_EQ(config.GetVariableInt(Concat(area, ".y"), 0), y);
    }
    // The criteria steer the merge and must not end up among the area's values.
    EXPECT_FALSE(config.HasVariable("Override.Criteria"));
}

TEST(RemoteConfig, PrefersTheCachedFile) {
    Files::Write(CachedFile(), Document("{'A': {'x': 2}}"));
    EXPECT_EQ(Populated("{'A': {'x': 1}}").GetVariableInt("A.x", 0), 2);
}

// Runs once for each kind of unusable cached file: cut off, an array instead of a map, and empty.
class DamagedCache : public testing::TestWithParam<const char*> {};

TEST_P(DamagedCache, LeavesTheBuiltInDocument) {
    Files::Write(CachedFile(), GetParam());
    ExpectError("Got error while parsing JSON");
    EXPECT_EQ(Populated("{'A': {'x': 1}}").GetVariableInt("A.x", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, DamagedCache, testing::Values("{\"A\": ", "[1]", ""));

TEST(RemoteConfig, TheShippedDocumentLoads) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    // Initialize comes before populating here, with no document supplied by the test.
    config.Initialize();
    config.PopulateWithCachedOrDownloadedConfig();
    EXPECT_TRUE(config.HasVariable("PowerUps.Enabled"));
}

TEST(RemoteConfig, KeepsADownloadOnlyWhenItsSealHolds) {
    const std::string unsealed = Document("{'QelCRC': 'XXXXXXXXXXXX', 'A': {'x': 3}}");
    // A seal cannot cover its own digits, so the checksum is taken while the placeholder still
    // stands and is then written over it as twelve hex digits.
    const std::string sealed =
        Text::Replace(unsealed, ConfigChecksum::kPlaceholder, ToText(ConfigChecksum::Compute(unsealed), "X12"));
    ExpectError("QelCRC doesn't match!");
    // Changing a single value after sealing, 3 to 4, is enough for Verify to return null.
    EXPECT_TRUE(ConfigChecksum::Verify(Text::Replace(sealed, ": 3", ": 4")).IsNull());

    LoopbackServer server;
    server.Get("/zqe/production/Config/GooglePlay_AndroidPC.json",
               [&](const auto&, auto& reply) { reply.set_content(sealed, "application/json"); });
    server.Start();
    // The address has to be in place before InitializeTarvo sets off the download.
    Setting::Override("remoteConfig.url", server.Url(""));
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    config.InitializeTarvo();
    // The download finishes in the background, and the steps after this are pointless without its
    // file, hence ASSERT.
    ASSERT_TRUE(RunUntil([] { return Files::Exists(CachedFile()); }));
    config.PopulateWithCachedOrDownloadedConfig();
    EXPECT_FALSE(config.IsUsingCachedRemoteConfig);
    EXPECT_EQ(config.GetVariableInt("A.x", 0), 3);
}

// Keeps just the latest report, flattened to "group isNew main", so a row can compare it with one
// string.
struct ExperimentLog : TarvoAnalyticsEventSender {
    void ReportABTestExperiment(std::string_view, std::string_view group, bool isNew, std::string_view main) override {
        last = Concat(group, " ", isNew, " ", main);
    }
    std::string last;
};

/// An enabled test of groups A and B, with `changes` laid over it.
ABTestEntry Experiment(const std::string& key, std::string_view changes) {
    // The changes are appended to the same JSON object, so a key such as Groups may occur twice;
    // the cases rely on the later one winning. Kept_C has a definition but is not among the
    // default groups.
    const Value block = Json::Parse(Document(Concat(
        "{'Enabled': true, 'Groups': 'A,B', 'GroupDefinitions': {'A': {}, 'B': {}, 'Kept_C': {}}", changes, "}")));
    return {NestedDictionary(ValueMap{{"T", block}}), key, "T"};
}

TEST(ABTest, ChoosesKeepsAndReportsTheGroup) {
    const auto log = New<ExperimentLog>();
    TarvoAnalytics::m_analyticsSenders.push_back(log);
    // The group of the parent experiment, which the Child row has to take over.
    Preferences::SetString("ABtest_Main.Group", "Kept_C");
    struct Case {
        const char *key, *stored, *changes, *group, *report;
    };
    // A stored group survives unmet start criteria, but not its removal from Groups: Redrawn held
    // B, and listing A twice makes the new draw certain. Child takes Main's Kept_C although its
    // own Groups lack it. Without a stored group, unmet start criteria are reported as
    // NotApplicable, while unmet targeting or a JSONVersion of 3 reports nothing at all.
    for (const auto& [key, stored, changes, group, report] :
         {Case{"Stays", "B", ", 'StartABTest-Criteria': UNMET", "B", "Stays_B False none"},
          {"Kept", "Kept_C", ", 'Groups': 'A,Kept_C'", "Kept_C", "Kept_C False none"},
          {"Redrawn", "B", ", 'Groups': 'A,A'", "A", "Redrawn_A True none"},
          {"Child", "", ", 'MainExperiment': 'Main'", "Kept_C", "Child_Kept_C True Main"},
          {"Late", "", ", 'StartABTest-Criteria': UNMET", "", "NotApplicable False none"},
          {"Untargeted", "", ", 'Targeting-Criteria': UNMET", "", ""},
          {"Newer", "", ", 'JSONVersion': 3", "", ""}}) {
        SCOPED_TRACE(key);
        const std::string preference = Concat("ABtest_", key, ".Group");
        Preferences::SetString(preference, stored);
        // Without this, a row that reports nothing would be compared with the report of the row
        // before.
        log->last.clear();
        // The entry counts as enabled exactly when a group is expected, that is, when the text is
        // not empty.
        EXPECT_EQ(Experiment(key, changes).Enabled, *group != 0);
        EXPECT_EQ(Preferences::GetString(preference), group);
        EXPECT_EQ(log->last, report);
    }
    // A player in the clean group gets no test, even where nothing else stands against it.
    GameProgress::BizLogic::m_userInCleanGroup = true;
    EXPECT_FALSE(Experiment("Clean", "").Enabled);
}

TEST(ABTest, AnOverrideKeepsWhatEachKeyHeldFirstAndTheTagOfTheLastTest) {
    const NestedDictionary target(Json::Parse(R"({"Shop": {"Price": 5}})"));
    // The prefix is put before the keys, and nested maps are recorded by their full path, such as
    // Shop.New.Deep.
    ABTestEntry::OverrideValues(Json::Parse(R"({"Price": 7, "New": {"Deep": true}})"), target, "Shop.", "first");
    ABTestEntry::OverrideValues(Json::Parse(R"({"Price": 9})"), target, "Shop.", "second");
    EXPECT_EQ(target.GetInt("Shop.Price"), 9);
    // The value from before the first override is kept: 5, not the 7 that the second test
    // replaced. A key that did not exist before is recorded as null.
    EXPECT_EQ(ABTestEntry::DEV_OverridenKeysByABtestPreviousValue.at("Shop.Price").ToInt64(), 5);
    EXPECT_TRUE(ABTestEntry::DEV_OverridenKeysByABtestPreviousValue.at("Shop.New.Deep").IsNull());
    EXPECT_EQ(ABTestEntry::DEV_OverridenKeysByABtestDebugTag.at("Shop.Price"), "second");
    EXPECT_EQ(ABTestEntry::DEV_OverridenKeysByABtestDebugTag.at("Shop.New.Deep"), "first");
}

TEST(ABTest, RefusesUnsoundBlocks) {
    struct Case {
        const char *key, *changes, *error;
    };
    // The order of the rows matters: One is refused for its single group, yet its key is then
    // taken, so the sound second entry fails as a duplicate. Group names are not trimmed, which is
    // why ' B' finds no definition.
    for (const auto& [key, changes, error] : {Case{"One", ", 'Groups': 'A'", "minimum two GROUPS"},
                                              {"One", "", "'One' DUPLICATED"},
                                              {"Gap", ", 'Groups': 'A,'", "names are EMPTY"},
                                              {"Blank", ", 'Groups': 'A, B'", "GROUP ' B' is NOT PRESSENT"},
                                              {"Named", ", 'Experiment': 'Other'", "Not match with ExperimentKey"},
                                              {" ", "", "missing or empty"}}) {
        ExpectError(error);
        EXPECT_FALSE(Experiment(key, changes).Enabled) << error;
    }
}

TEST(GemsToCoins, FollowsTheTestCase) {
    // Table n costs n gems and gives n * 100 coins in the row without a shark type. Mako's row of
    // 7 comes first to show that it is not picked by position.
    const auto table = [](int gems) {
        return Concat("{m_gemsValue: [", gems,
                      "], m_coinsValuesPerShark: [{sharkType: mako, m_coinsValue: [7]}, {m_coinsValue: [", gems * 100,
                      "]}]}");
    };
    const Tree tree(Concat("GemsToCoinsManager: {m_dataAbTestA: ", table(1), ", m_dataAbTestB: ", table(2),
                           ", m_dataAbTestC: ", table(3), ", m_dataAbTestD: ", table(4), "}"));
    const auto exchange = tree.Get<GemsToCoinsManager>();
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    struct Case {
        int testCase, gems, coins;
    };
    // Cases 0, 2 and 3 pick tables A, C and D. An unknown case such as 9 falls back to A, while -1
    // yields -1 for both amounts.
    for (const auto [testCase, gems, coins] : {Case{-1, -1, -1}, {0, 1, 100}, {2, 3, 300}, {3, 4, 400}, {9, 1, 100}}) {
        // The case is written to the master configuration first, because LoadRemoteConfiguration
        // is what picks it up.
        config.GetMasterRemoteConfig().Set("GemsToCoins.ABTestCase", testCase);
        exchange->LoadRemoteConfiguration(config);
        EXPECT_EQ(exchange->GetGemsCost(0), gems);
        EXPECT_EQ(exchange->GetCoinsValue(0), coins);
    }
}

}  // namespace
