/*
 * Drives the QRVTracking hub with two kinds of tracker. The first two tests attach a Listener,
 * which writes down each call as text, to check how the hub passes events on and which values it
 * adds. The last two attach the Ovrix tracker and check the names, parameters and order of the
 * events that it dispatches; the fixture catches these through a static observer. Only() takes out
 * the one event of a step and empties the list, so each step starts from nothing.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsSenders.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/tracking/QRVTrackerOvrix.h"
#include "analytics/tracking/QRVTracking.h"
#include "regional/duel/QRVPointController.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/exploration/MissionData.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPTransaction.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"

namespace {

using Params = TarvoAnalyticsOvrix::Params;
using QRV::QRVTracking;

// One event as the dispatch observer saw it.
struct Sent {
    std::string name;
    Params params;
};

// Returns the keys in iteration order, so comparing the result checks the order of the parameters
// and not just their presence.
std::vector<std::string> Keys(const Params& params) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) keys.push_back(key);
    return keys;
}

/// A tracker that notes what reaches it, and can be told to throw.
class Listener : public QRV::Tracker {
public:
    // The list is shared by reference, so the calls of several listeners land in one sequence that
    // shows who was called first. It must outlive each call made to the listener.
    explicit Listener(std::vector<std::string>& heard, std::string name) : m_heard(heard), m_name(std::move(name)) {}

    void earnPoint(int point) override {
        // The note is written before the throw, so a refused call still shows up in the list.
        m_heard.push_back(m_name + " earnPoint " + std::to_string(point));
        if (throws) throw StateError("refused");
    }
    void currencyUpdate(QRV::Currency::Type currency, int count, int remains, std::string_view source) override {
        m_heard.push_back(Format("{0} {1} {2} {3} {4}", m_name, EnumName(currency), count, remains, source));
    }
    void territoryExplore(std::string_view status, std::string_view territory, std::string_view shark, int level,
                          bool isSpecial, int seconds, std::string_view tier, bool adViewed) override {
        // The brackets keep an empty tier visible: it reads as [] instead of vanishing between two
        // spaces.
        m_heard.push_back(Format("{0} {1} {2} {3} {4} {5} {6} [{7}] {8}", m_name, status, territory, shark, level,
                                 isSpecial, seconds, tier, adViewed));
    }
    void authFail(std::string_view type, std::string_view maxShark, int maxSharkLevel) override {
        m_heard.push_back(Format("{0} authFail {1} [{2}] {3}", m_name, type, maxShark, maxSharkLevel));
    }

    // Affects earnPoint alone; the other overrides ignore it.
    bool throws = false;

private:
    std::vector<std::string>& m_heard;
    std::string m_name;
};

class RegionalTracking : public CatalogueTest {
protected:
    RegionalTracking() {
        standins::StartServers();
        QRV::QRVManager::Instance()->pointController = New<QRV::QRVPointController>();
        // The observer is a static member, so it sees an event whichever TarvoAnalyticsOvrix
        // object sends it.
        TarvoAnalyticsOvrix::mDispatchObserver = {
            kNoOwner, [this](const std::string& name, const Params& params) { events.push_back({name, params}); }};
        TarvoAnalytics::m_analyticsSenders.push_back(New<TarvoAnalyticsOvrix>());
    }

    // Returns the single event sent since the last call. It uses EXPECT because a fatal assertion
    // cannot be used in a function that returns a value; with no event it reports the failure and
    // hands back an empty Sent instead of reading the back of an empty vector. The event is copied
    // before the list is cleared.
    Sent Only() {
        EXPECT_EQ(events.size(), 1u);
        const Sent event = events.empty() ? Sent{} : events.back();
        events.clear();
        return event;
    }

    std::vector<Sent> events;
};

}  // namespace

TEST_F(RegionalTracking, TheHubHandsEachEventToItsTrackersInTurnAndStopsAtAThrow) {
    QRVTracking& hub = *QRVTracking::Instance();
    hub.earnPoint(5);  // no tracker yet: lost
    std::vector<std::string> heard;
    const auto first = New<Listener>(heard, "A");
    // Adding the same tracker twice has no further effect and null is skipped: in the expected
    // list A and B hear each event once, in the order in which they were added.
    hub.addTracker(first);
    hub.addTracker(first);
    hub.addTracker(nullptr);
    hub.addTracker(New<Listener>(heard, "B"));

    // An amount of 0 is dropped, while the negative one after it is passed on: the expected list
    // starts with -3.
    hub.earnPoint(0);
    hub.earnPoint(-3);
    // The hub adds the balance itself. For Coins it reads this 700 and reports it as it stands,
    // without applying the -200; for Points it reports -1 here.
    sharks->Currency = 700;
    hub.currency(QRV::Currency::Type::Coins, -200, TarvoAnalytics::CURRENCY_SOURCES::Redeem);
    hub.currency(QRV::Currency::Type::Points, 50, TarvoAnalytics::CURRENCY_SOURCES::DailyShark);
    EXPECT_EQ(heard, (std::vector<std::string>{"A earnPoint -3", "B earnPoint -3", "A Coins -200 700 Redeem",
                                               "B Coins -200 700 Redeem", "A Points 50 -1 DailyShark",
                                               "B Points 50 -1 DailyShark"}));

    heard.clear();
    first->throws = true;
    // The exception leaves the hub during A's call, so B, which comes after A, hears nothing.
    EXPECT_THROW(hub.earnPoint(1), StateError);
    EXPECT_EQ(heard, std::vector<std::string>{"A earnPoint 1"});
}

TEST_F(RegionalTracking, TheHubNamesTheFurthestOwnedBasicSharkAndTheMissionsPlaces) {
    std::vector<std::string> heard;
    QRVTracking& hub = *QRVTracking::Instance();
    hub.addTracker(New<Listener>(heard, "A"));
    // Locking each shark first leaves the player with none, which is why the first authFail
    // carries an empty name and level 0.
    for (const Ref<SharkStats::Stats>& stats : sharks->AllStats()) stats->m_progress.playLocked = true;
    hub.authFail("failed");
    Own(hammerhead);
    ProgressOf(hammerhead).sizeLevel = 3;
    // Reef is acquired last, yet hammerhead is the one reported, so the latest acquisition does
    // not decide. The reported 3 is the sizeLevel set on hammerhead.
    Own(reef);
    hub.authFail("exit");
    EXPECT_EQ(heard, (std::vector<std::string>{"A authFail failed [] 0", "A authFail exit [hammerhead] 3"}));

    heard.clear();
    QRV::MissionData mission;
    mission.title = "no such key";
    // Hammerhead, the explorer below, is among these conditions, and its claim is reported with
    // isSpecial True.
    mission.specialRewardConditions = {"tiger", "hammerhead"};
    hub.exploring(mission);  // no explorer, never started
    // The 95.7 seconds are reported as 95: the fraction is cut off. It also leaves about 0.3
    // seconds for the test to run before the count would turn to 96.
    mission.startDiscover(QRV::ServerTimeManager::Now() - TimeSpan::FromSeconds(95.7), "hammerhead", true);
    hub.exploreClaim(mission, "B,S");
    ASSERT_EQ(heard.size(), 2u);
    // Only the two ends of the line are compared, so the territory's text in the middle stays
    // open. A mission that never started reports 0 seconds, an empty tier and no viewed ad.
    EXPECT_TRUE(heard[0].ends_with(" 0 [] False")) << heard[0];
    EXPECT_TRUE(heard[0].starts_with("A exploring ")) << heard[0];
    EXPECT_TRUE(heard[1].ends_with(" hammerhead " +
                                   std::to_string(TarvoAnalytics::GetSharkProgressionAbsoluteInt(hammerhead)) +
                                   " True 95 [B,S] True"))
        << heard[1];
}

TEST_F(RegionalTracking, TheTelemetryTrackerBuildsEachEventInItsOrder) {
    // Puts the telemetry tracker on the hub. It has to come before the first event, since the hub
    // keeps nothing for trackers that are added later.
    QRV::QRVTrackerOvrix::init();
    QRVTracking& hub = *QRVTracking::Instance();
    sharks->Currency = 1200;
    sharks->PremiumCurrency = 45;

    hub.earnPoint(12);
    const Sent earned = Only();
    EXPECT_EQ(earned.name, "Economies.Currencies.Source");
    EXPECT_EQ(Keys(earned.params), (std::vector<std::string>{"Source", "Currency", "Amount", "GemsBalance",
                                                             "CoinsBalance", "PointsBalance"}));
    EXPECT_EQ(earned.params.GetOr("Amount"), 12);
    EXPECT_EQ(earned.params.GetOr("GemsBalance"), 45);
    EXPECT_EQ(earned.params.GetOr("CoinsBalance"), 1200);
    EXPECT_EQ(earned.params.GetOr("PointsBalance"), Value(-1.0));
    // The kind is checked separately: the points balance must be a floating-point value and not an
    // integer -1.
    EXPECT_TRUE(earned.params.GetOr("PointsBalance").GetKind() == Value::Kind::Double);

    hub.spendPoint(30, "Helmet", "False");
    const Sent spent = Only();
    EXPECT_EQ(spent.name, "Economies.Currencies.Sink");
    // The good's name is the item with a Point_ prefix.
    EXPECT_EQ(spent.params.GetOr("VirtualGood"), "Point_Helmet");
    EXPECT_EQ(spent.params.GetOr("Amount"), 30);
    EXPECT_EQ(Keys(spent.params),
              (std::vector<std::string>{"Sink", "VirtualGood", "Currency", "BuyNumber", "Amount", "PostPurchaseFlag",
                                        "GemsBalance", "CoinsBalance", "PointsBalance"}));

    // Each entry pairs a hub call with the eventName it must give. The calls share one event name
    // and differ in this text alone, which is a fixed word or a prefix joined to the argument: an
    // empty redeem code leaves just the prefix, and a price of 60 gives RandomPack_60.
    const std::vector<std::pair<std::function<void()>, std::string>> counts = {
        {[&] { hub.redeem(""); }, "duihuan"},
        {[&] { hub.redeem("AB12"); }, "duihuanAB12"},
        {[&] { hub.purchasedRandomPack("RandomPack", 60); }, "RandomPack_60"},
        {[&] { hub.entrancePointShop("reef"); }, "PointFrom_reef"},
        {[&] { hub.entrancePVP("TaskPVP"); }, "PVPFrom_TaskPVP"},
        {[&] { hub.kitOfflineExit(); }, "offline-exit"},
        {[&] { hub.dailyMissionOffline(); }, "DailyTask_Offline"},
    };
    for (const auto& [send, name] : counts) {
        send();
        const Sent counted = Only();
        EXPECT_EQ(counted.name, "General.countEvent");
        // Comparing the whole set also proves that no parameter other than eventName is sent.
        EXPECT_EQ(counted.params, Params({{"eventName", name}}));
    }

    hub.crossPromotionInstall();
    const Sent install = Only();
    EXPECT_EQ(install.name, "interaction.click");
    EXPECT_EQ(install.params.GetOr("Context"), "interaction_instatll_game");
    EXPECT_EQ(Keys(install.params), (std::vector<std::string>{"Context", "TarvoID"}));

    // Gives the player a best shark that differs from the one on trial, so max_shark and
    // trial_shark cannot be mixed up unnoticed.
    Own(mako);
    hub.trial("gem", "Gems", 80, 1200, 45, "makoEvo");
    const Sent trial = Only();
    EXPECT_EQ(trial.name, "game.shark.trial");
    EXPECT_EQ(trial.params.GetOr("max_shark"), "mako");
    EXPECT_EQ(trial.params.GetOr("trial_shark"), "makoEvo");
    EXPECT_EQ(Keys(trial.params),
              (std::vector<std::string>{"trialType", "current", "amount", "coinsbalance", "gemsbalance", "max_shark",
                                        "max_shark_level", "trial_shark"}));

    // The call passes neither a flag nor balances: the flag is filled in as "False", and the
    // balances are the 45 and 1200 set on sharks at the start.
    hub.economiesSink("SaveMe", "revive", "Gems", 4, 10);
    const Sent sink = Only();
    EXPECT_EQ(sink.params.GetOr("PostPurchaseFlag"), "False");
    EXPECT_EQ(sink.params.GetOr("GemsBalance"), 45);
    EXPECT_EQ(sink.params.GetOr("CoinsBalance"), 1200);
}

namespace {

// A regional pack whose amount text the test can set freely, including to one that is not a whole
// number.
class OddPack : public QRV::PackLocalStoreProduct {
public:
    std::string AnalyticsAmount() const override { return amount; }
    std::string amount = "3";
};

}  // namespace

TEST_F(RegionalTracking, APurchaseIsTrackedOnlyForARegionalProductWithANumberForItsAmount) {
    QRV::QRVTrackerOvrix::init();
    QRVTracking& hub = *QRVTracking::Instance();
    sharks->Currency = 10;
    sharks->PremiumCurrency = 20;
    // PurchaseNumber reports this count unchanged: 2 here gives 2 in the event, with nothing added
    // for the purchase being tracked.
    TarvoAnalytics::m_TotalPurchaseCount = 2;
    const auto transaction = New<Tarvo::IAP::IAPTransaction>("cn.pack", "T-7", "token");

    // The coins product is not a regional one, so the purchase gives no event at all, not even a
    // partial one.
    hub.IAPPurchased(*New<Tarvo::IAP::CoinsLocalStoreProduct>(), *transaction);
    EXPECT_TRUE(events.empty());

    const auto pack = New<OddPack>();
    pack->analyticsName = "StarterPack";
    pack->usdPriceEstimation = 6;
    // "1.5" is not a whole number and the purchase is dropped. The same pack and transaction pass
    // below with "3", so the amount alone makes the difference, and it is sent as the number 3.
    pack->amount = "1.5";
    hub.IAPPurchased(*pack, *transaction);
    EXPECT_TRUE(events.empty());

    pack->amount = "3";
    hub.IAPPurchased(*pack, *transaction);
    const Sent bought = Only();
    EXPECT_EQ(bought.name, "Monetisation.IAP.PurchasedIAP");
    EXPECT_EQ(bought.params, Params({{"SpenderType", TarvoAnalytics::GetSpenderType()},
                                     {"IAPResult", "Succeeded"},
                                     {"IAP", "StarterPack"},
                                     {"DollarPrice", 6},
                                     {"PurchaseNumber", 2},
                                     {"CurrencyIssued", "Pack"},
                                     {"Amount", 3},
                                     {"CoinsBalance", 10},
                                     {"GemsBalance", 20},
                                     {"TransactionID", "T-7"}}));
}
