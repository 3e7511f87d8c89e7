#include "analytics/tracking/QRVTrackerBrisak.h"
#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Json.h"
#include "regional/shell/currency/Currency.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"

namespace {

/// The records of the operator's log, in order.
std::vector<Value> Records() {
    // Frames pass before the log is read, so a record that arrives shortly after its call still
    // counts.
    RunFrames(10);
    std::vector<Value> records;
    for (const Value& entry : standins::Servers::OperatorLog()) {
        EXPECT_EQ(entry["arguments"][0], "91");
        EXPECT_EQ(entry["arguments"][1], "role-income-update");
        records.push_back(Json::Parse(entry["arguments"][2].AsString()));
    }
    return records;
}

}  // namespace

TEST_F(CatalogueTest, TheOperatorsLogGetsEachCurrencyChangeAndPurchase) {
    standins::StartServers();
    sharks->Currency = 200;
    sharks->PremiumCurrency = 30;
    QRV::QRVTrackerBrisak tracker;
    tracker.currencyUpdate(QRV::Currency::Type::Gems, -120, 30, "Store");
    tracker.currencyUpdate(QRV::Currency::Type::Points, 50, 80, "DailyShark");
    QRV::QRVTrackerBrisak::QRVTarvoAnalyticsBrisak provider;
    provider.ReportBoughtAttribute("Reef", "Bite", 4, 300, "False");

    const std::vector<Value> records = Records();
    ASSERT_EQ(records.size(), 3u);
    // The spend of -120 is logged as a count of 120; its direction is in updateType, "0" here and
    // "1" for the gain of 50 below.
    EXPECT_EQ(records[0], Value(ValueMap{{"roleLevel", 0},
                                         {"roleVipLevel", 0},
                                         {"updateType", "0"},
                                         {"itemId", "Gems"},
                                         {"itemName", "宝石"},
                                         {"isPrecious", "1"},
                                         {"itemCount", 120},
                                         {"remains", 30},
                                         {"custom", "Store"}}));
    // Offset 1 is just after the opening brace, so roleLevel must be the first key written.
    EXPECT_EQ(Json::Write(records[0]).find("\"roleLevel\""), 1u);
    EXPECT_EQ(records[1]["updateType"], "1");
    EXPECT_EQ(records[1]["itemName"], "珍珠");
    EXPECT_EQ(records[1]["custom"], "DailyShark");
    EXPECT_EQ(records[2]["custom"], "ReefBite4");
    EXPECT_EQ(records[2]["itemCount"], 300);
    // The purchase passes no balance; 200 is the Currency set on sharks above.
    EXPECT_EQ(records[2]["remains"], 200);
    EXPECT_EQ(records[2]["isPrecious"], "0");
}
