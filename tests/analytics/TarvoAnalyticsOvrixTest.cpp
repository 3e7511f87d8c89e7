#include "analytics/facade/AnalyticsSenders.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/telemetry/OvrixManager.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/tasks/TaskExtensions.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"

namespace {

using Params = TarvoAnalyticsOvrix::Params;

struct Dispatched {
    std::string name;
    Params params;
};

// Keeps the iteration order, so the tests can check which parameter comes first or last.
std::vector<std::string> ParamKeys(const Params& params) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) keys.push_back(key);
    return keys;
}

class Telemetry : public CatalogueTest {
protected:
    Telemetry() {
        standins::StartServers();
        TarvoAnalyticsOvrix::mDispatchObserver = {
            kNoOwner, [this](const std::string& name, const Params& params) { dispatched.push_back({name, params}); }};
        TarvoAnalytics::m_analyticsSenders.push_back(provider);
    }

    // Returns the newest event and leaves the list as it is, so it can be called repeatedly for
    // the same event. With no event it records a failure and returns an empty one, which keeps the
    // test running.
    Dispatched Last() {
        EXPECT_FALSE(dispatched.empty());
        return dispatched.empty() ? Dispatched{} : dispatched.back();
    }

    // Built by its member initialiser, before the body of the constructor runs. The provider has
    // therefore already counted a session when a test begins.
    Ref<TarvoAnalyticsOvrix> provider = New<TarvoAnalyticsOvrix>();
    std::vector<Dispatched> dispatched;
};

}  // namespace

TEST_F(Telemetry, CountsTheAppSessionsAndKeepsTheFirstOne) {
    // The provider takes the current number and stores the following one for its successor: this
    // one is session 1 and leaves 2, the next is session 2 and leaves 3.
    EXPECT_EQ(provider->mAppSessionForOvrix, 1);
    EXPECT_EQ(Preferences::GetInt("Ovrix.AppSession"), 2);
    const int since = provider->mAppSessionForOvrixSince;
    EXPECT_GT(since, 1'600'000'000);
    const std::string installDate = Preferences::GetString("Ovrix_installDate");
    EXPECT_FALSE(installDate.empty());

    // Replaces the stored date with a recognisable one, which shows that a later provider keeps
    // the first date instead of writing its own.
    Preferences::SetString("Ovrix_installDate", "14:05 03 March, 2024");
    const Ref<TarvoAnalyticsOvrix> next = New<TarvoAnalyticsOvrix>();
    EXPECT_EQ(next->mAppSessionForOvrix, 2);
    EXPECT_EQ(Preferences::GetInt("Ovrix.AppSession"), 3);
    EXPECT_EQ(next->mAppSessionForOvrixSince, since);
    EXPECT_EQ(next->GetGameStartParams()["installDate"], "14:05 03 March, 2024");
}

TEST_F(Telemetry, TheStartParametersDescribeThePlayerAndTheDevice) {
    // With no progress cached the value is "0", a text and not a number.
    EXPECT_EQ(provider->GetPlayerStartParams(), (Params{{"playerProgress", "0"}}));
    Params start = provider->GetGameStartParams();
    EXPECT_EQ(start["playerID"], "NotLogged");
    EXPECT_EQ(start["androidType"], "AndroidPC");
    EXPECT_EQ(start["processor_count"], 8);
    EXPECT_EQ(start["screen"].AsString().find('x') != std::string::npos, true);
    EXPECT_FALSE(start["appsflyer_id"].AsString().empty());
    EXPECT_EQ(ParamKeys(start).front(), "subVersion");

    // Both values are read at each call, so changes appear without building a new provider.
    Preferences::SetString("cached_MaxSharkProgression", "7");
    TarvoAnalyticsOvrix::SetSocialPlatformPlayerID("server-42");
    EXPECT_EQ(provider->GetPlayerStartParams()["playerProgress"], "7");
    EXPECT_EQ(provider->GetGameStartParams()["playerID"], "server-42");
}

TEST_F(Telemetry, OnlyTheTwoCurrencyEventsLeaveTheDispatch) {
    // Differs from the accepted name only in its case and is not posted: names are matched
    // exactly. The amounts tell the events apart, and the kept amount of 2 proves that the third
    // call was posted and not this one.
    TarvoAnalyticsOvrix::sendEvent("economies.currencies.sink", {{"Amount", 1}});
    TarvoAnalyticsOvrix::sendEvent("Gameplay.GameEnd", {{"Amount", 1}});
    TarvoAnalyticsOvrix::sendEvent("Economies.Currencies.Sink", {{"Amount", 2}});
    RunFrames(2);  // the service may take the posts of one frame in any order
    TarvoAnalyticsOvrix::sendEvent("Economies.Currencies.Source", {{"Amount", 3}});
    RunFrames(2);
    // The observer sees the two events that are not posted as well, so it says what was built and
    // not what was sent.
    EXPECT_EQ(dispatched.size(), 4u);
    const std::vector<standins::Servers::KeptEvent> kept = standins::Servers::UserEvents();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].accepted);
    // On the way to the server the name is put in lower case with underscores for dots, and Amount
    // becomes custom_amount.
    EXPECT_EQ(kept[0].document["event_code"], "economies_currencies_sink");
    EXPECT_EQ(kept[0].document["event_params"]["custom_amount"], 2);
    EXPECT_EQ(kept[1].document["event_code"], "economies_currencies_source");
}

TEST_F(Telemetry, SinkEventsNameWhatWasBoughtAndHowItWasPaid) {
    sharks->Currency = 300;
    sharks->PremiumCurrency = 7;
    TarvoAnalytics::BuyNumber = 4;
    // An evolved shark is booked under the sink Evolve; the plain mako in the cases below goes
    // under Shark.
    provider->ReportBoughtSharkWithGems("TigerEvolved", 90, "False", 20, "sale");
    const Dispatched shark = Last();
    EXPECT_EQ(shark.name, "Economies.Currencies.Sink");
    EXPECT_EQ(shark.params, (Params{{"Sink", "Evolve"},
                                    {"VirtualGood", "TigerEvolved"},
                                    {"Currency", "Gems"},
                                    {"BuyNumber", 4},
                                    {"Amount", 90},
                                    {"PostPurchaseFlag", "False"},
                                    {"GemsBalance", 7},
                                    {"CoinsBalance", 300},
                                    {"PercentageDiscounted", 20},
                                    {"DiscountEventId", "sale"}}));
    EXPECT_EQ(ParamKeys(shark.params).back(), "DiscountEventId");

    // One report and the four parameters that tell what was bought and how it was paid.
    struct Case {
        std::function<void()> report;
        const char *sink, *virtualGood, *currency;
        int amount;
    };
    // The good's name for an attribute joins shark, attribute and level: reef, Bite and 3 give
    // reefBiteLevel3. A negative price is never sent as such: -5 for an attribute becomes a Video
    // payment of 0, while -1 for a power-up keeps Coins with an amount of 0. SaveMe items go under
    // Continue and the Hat under Item.
    const Case cases[] = {
        {[&] { provider->ReportBoughtAttribute("reef", "Bite", 3, 120, "False"); }, "Attribute", "reefBiteLevel3",
         "Coins", 120},
        {[&] { provider->ReportBoughtAttribute("reef", "Speed", 2, -5, "False"); }, "Attribute", "reefSpeedLevel2",
         "Video", 0},
        {[&] { provider->ReportBoughtSharkWithCoins("mako", 500, "False", 0, ""); }, "Shark", "mako", "Coins", 500},
        {[&] { provider->ReportBoughtItemWithGems("SaveMe", "saveMe", 2, "False", ""); }, "Continue", "saveMe", "Gems",
         2},
        {[&] { provider->ReportBoughtItemWithGems("Hat", "cap", 2, "False", "set1"); }, "Item", "cap", "Gems", 2},
        {[&] { provider->ReportBoughtItemWithVideoView("SaveMe", "saveMe", "False"); }, "Continue", "saveMe", "Video",
         0},
        {[&] { provider->ReportBoughtBattlePassWithGems(100, true); }, "BattlePass", "BattleFastPass", "Gems", 100},
        {[&] { provider->ReportBoughtBattlePassWithGems(50, false); }, "BattlePass", "BattleBasePass", "Gems", 50},
        {[&] { provider->ReportGiftedShark("ice", "Donation"); }, "Shark", "ice", "Donation", 0},
        {[&] { provider->ReportBoughtPowerUpCurrency("magnet", -1, "Coins"); }, "PowerUp", "magnet", "Coins", 0},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.virtualGood);
        entry.report();
        Params params = Last().params;
        EXPECT_EQ(params["Sink"], entry.sink);
        EXPECT_EQ(params["VirtualGood"], entry.virtualGood);
        EXPECT_EQ(params["Currency"], entry.currency);
        EXPECT_EQ(params["Amount"], entry.amount);
    }
    // The empty set name is sent as "none", whereas the empty discount event below reads as null.
    provider->ReportBoughtItemWithCoins("Hat", "cap", 40, "True", "");
    EXPECT_EQ(Last().params["setSku"], "none");
    provider->ReportBoughtSharkWithCoins("mako", 500, "False", 0, "");
    EXPECT_TRUE(Last().params["DiscountEventId"].IsNull());
}

TEST_F(Telemetry, SourceEventsCarryTheBalances) {
    sharks->Currency = 140;
    sharks->PremiumCurrency = 6;
    provider->ReportCurrencyCollected("Coins", 40, 140, "GameRun");
    EXPECT_EQ(Last().name, "Economies.Currencies.Source");
    EXPECT_EQ(ParamKeys(Last().params), (std::vector<std::string>{"Source", "Currency", "Amount", "CurrencyBalance",
                                                                  "GemsBalance", "CoinsBalance"}));
    // This is the balance passed as the third argument; the gems and coins balances stand in
    // parameters of their own.
    EXPECT_EQ(Last().params["CurrencyBalance"], 140);

    // These two report the balances that they are given.
    provider->ReportCurrencyCollectedWithHonor("Duel", true, 15, 1, 2);
    // The arguments give coins before gems, the event lists gems first: 1 is CoinsBalance and 2 is
    // GemsBalance, although sharks hold 140 and 6.
    EXPECT_EQ(
        Last().params,
        (Params{{"Source", "Duel"}, {"Currency", "Points"}, {"Amount", 15}, {"GemsBalance", 2}, {"CoinsBalance", 1}}));
    provider->ReportCurrencyCollectedWithStrSource("Pub", "Coins", 9, 3, 4);
    EXPECT_EQ(Last().params["Currency"], "Coins");
    EXPECT_EQ(Last().params["CoinsBalance"], 3);
    // This report carries no balances; comparing the whole set shows that none are added.
    provider->ReportCurrenciesSinkWithStrSource("Radio", "Gems", 5);
    EXPECT_EQ(Last().params, (Params{{"Sink", "Radio"}, {"Currency", "Gems"}, {"Amount", 5}}));
}

TEST(TelemetryClient, KeepsTheProfileIdOfThisProcessAndFallsBackOnTheOlderKey) {
    Preferences::SetString("Ovrix.profileId", "old");
    EXPECT_EQ(OvrixManager::OvrixProfileID(), "old");
    // Setting an id changes it for this process only: it wins over the stored one, and the
    // preference still reads "old" afterwards.
    OvrixManager::SetOvrixProfileID("new");
    EXPECT_EQ(OvrixManager::OvrixProfileID(), "new");
    EXPECT_EQ(Preferences::GetString("Ovrix.profileId"), "old");
    OvrixManager::DeleteProfileIDs();
    // The id of the process is emptied by hand, so the empty answer below proves that
    // DeleteProfileIDs removed the stored one. Otherwise the fallback would return "old".
    OvrixManager::mOvrix_ProfileID = "";
    EXPECT_EQ(OvrixManager::OvrixProfileID(), "");
}

TEST(TelemetryClient, NeverGetsASession) {
    const Ref<OvrixManager> client = New<OvrixManager>(std::vector<std::string>{"player.start"}, "{}");
    EXPECT_TRUE(client->mUnsentEventsPath.ends_with("/evcache"));
    std::vector<bool> answers;
    // The lambda is called on the spot, so the network is already gone when the routine starts.
    const RoutineHandle offline = [&] {
        SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
        return StartDetachedRoutine(
            client->StartSession("{}", {kNoOwner, [&](bool created) { answers.push_back(created); }}));
    }();
    RunFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(client->State(), OvrixState::NoInternet);

    // No session ever comes, so the wait ends through its limit of 5 seconds, and it completes
    // normally instead of failing. The 10 given to RunUntil must be larger than that limit, or the
    // test would give up first.
    const Task<> waiting = client->AwaitUntilSessionIsCreated(5);
    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return waiting.IsFinished(); }, 10));
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_NEAR(Time::Now() - start, 5, 0.1);
}

TEST_F(Telemetry, RunEventsAreBuiltAndGoNowhere) {
    // Both values are cut to two decimals toward zero: 1.239 becomes 1.23, where rounding would
    // give 1.24, and -1.239 becomes -1.23, where rounding down would give -1.24.
    TarvoAnalytics::m_initHealth = 1.239f;
    TarvoAnalytics::m_initSpeed = -1.239f;
    provider->ReportGameEnded("reef", 1200, 61, 40, 1, 0, "False", 0, 0, 0, 0, 2.5f, 58.5f, 30.9f, 60, "");
    Params end = Last().params;
    EXPECT_EQ(Last().name, "Gameplay.GameEnd");
    EXPECT_FLOAT_EQ(end["initHealth"].ToFloat(), 1.23f);
    EXPECT_FLOAT_EQ(end["initSpeed"].ToFloat(), -1.23f);
    EXPECT_EQ(end["Mode"], "normal_mode");
    // Cut from the 30.9 passed above, not rounded to 31.
    EXPECT_EQ(end["Min"], 30);
    EXPECT_EQ(end["fullSetEquipped"], "none");
    EXPECT_EQ(end["BatteryLevel"], 0);

    // A squad of two entries, one of them empty. The empty one appears as NoBaby in Baby1 and
    // "baby one" as babyone in Baby2, without its space and not in the order of the list. Places
    // beyond the two entries read NotAvailable.
    InventoryManager::sharkSquadOrder.assign(1, {"baby one", ""});
    provider->ReportGameStarted("reef", "1", 1, 1, 1, 1, "set");
    Params start = Last().params;
    EXPECT_EQ(start["EvolutionNumber"], -1);
    EXPECT_EQ(start["Baby1"], "NoBaby");
    EXPECT_EQ(start["Baby2"], "babyone");
    EXPECT_EQ(start["Baby3"], "NotAvailable");
    EXPECT_EQ(start["Baby5"], "NotAvailable");
    // An evolved shark reports 1 here, while plain reef above reports -1.
    provider->ReportGameStarted("TigerEvolved", "1", 1, 1, 1, 1, "set");
    EXPECT_EQ(Last().params["EvolutionNumber"], 1);

    // The origin "0" is reported as MainMap, while the name Arctic goes through unchanged.
    provider->ReportAreaPortalEntered("Arctic", "0", "1");
    EXPECT_EQ(Last().params, (Params{{"Origin", "MainMap"}, {"Destination", "Arctic"}}));
    provider->ReportSharkLevelUp("reef", 1, 10, 5, 1, 0, 10, 5, 1, 0, 3, 4);
    EXPECT_EQ(Last().params["LevelCompleted"], 0);
    provider->ReportDeathPosition("Death", "reef", 1234.5f, -2);
    // Each coordinate has two decimals and a comma between thousands, and a comma also separates
    // the two: 1234.5 and -2 give this text, in which only the last comma is the separator.
    EXPECT_EQ(Last().params["DeathPosition"], "1,234.50,-2.00");
    provider->ReportSharkUnlocked("mako");
    // The shark's name is sent with a capital first letter.
    EXPECT_EQ(Last().params["Unlocked"], "Mako");

    // Frames must pass before the check, or a post still on its way would go unseen.
    RunFrames(2);
    EXPECT_TRUE(standins::Servers::UserEvents().empty());
}

TEST_F(Telemetry, ShopAndConsentEventsFillTheirGaps) {
    // Empty texts are sent as they are and not left out. BrisakID, which the call does not supply,
    // is filled with a placeholder, and the test pins its exact spelling.
    provider->ReportGalvestIAPVerificationResult("ok", "", "", "", "", 3);
    EXPECT_EQ(Last().params, (Params{{"result", "ok"},
                                     {"msg", ""},
                                     {"transactionId", ""},
                                     {"productId", ""},
                                     {"verifier", ""},
                                     {"secondsElapsed", 3},
                                     {"BrisakID", "unknow"}}));
    provider->ReportIAPStoreProductAction("open", "gems", "", "shop", 2);
    EXPECT_EQ(Last().params["itemID"], "gems");
    // With an empty third argument nothing stands before the underscore, which leaves "_2" from
    // the last argument.
    EXPECT_EQ(Last().params["shopEntrance_ID"], "_2");

    provider->ReportLocalNotificationPermissionState(true, "Interstitial");
    EXPECT_EQ(Last().params["analytics_optin"], 1);
    // The kind matters: this event sends the opt-in as the integer 1, while the legal terms event
    // below compares it with a boolean.
    EXPECT_EQ(Last().params["analytics_optin"].GetKind(), Value::Kind::Int);
    provider->ReportConsentPopupCMP("yes", "cmp", "boot");
    EXPECT_EQ(Last().params["region"], "unknown");
    provider->ReportConsentFlowLegalTermsPopUp("accept");
    EXPECT_EQ(Last().params["analyticsOptIn"], true);
    EXPECT_TRUE(Last().params["optionManagement"].IsNull());

    // Empty texts are left out of this event altogether, and so is an install answer of "maybe".
    // The answer "True" in the next call is sent as a boolean.
    provider->ReportGameCrossPromoAction("game", "PopUpViewed", "", "", "maybe");
    EXPECT_EQ(Last().params, (Params{{"nameOfPromo", "game"}, {"event", "PopUpViewed"}}));
    provider->ReportGameCrossPromoAction("game", "PopUpViewed", "link", "menu", "True");
    EXPECT_EQ(Last().params["Installing"], true);
    // The false passed here comes out as AlreadyStarted true: the parameter is the opposite of the
    // argument.
    provider->ReportABTestExperiment("e", "g", false, "m");
    EXPECT_EQ(Last().params["AlreadyStarted"], true);
}
