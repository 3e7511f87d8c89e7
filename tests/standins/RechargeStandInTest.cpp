#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/platform/Setting.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/OrderList.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace {

using namespace engine;

constexpr int64_t kDaySeconds = 86400;

Value AskForTheRechargeEvent() {
    const std::string server = Setting("regional.gameUrl", "").Text();
    httplib::Client client(server.substr(0, server.find('/', std::string("http://").size())));
    const std::string path = server.substr(server.find('/', std::string("http://").size()));
    return Json::Parse(client.Get(path + "getaccrechargeinfo/zqe")->body)["data"];
}

void MoveClockOn(int64_t seconds) { Clock::SetUtcTicks(Clock::UtcTicks() + seconds * Clock::kTicksPerSecond); }

std::string LocalDay(int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).ToLocalTime().ToString("yyyy-MM-dd");
}

}  // namespace

TEST(RechargeStandIn, EachEventCountsAWeekClosesTwoDaysLaterAndTheNextFollows) {
    standins::StartServers();
    const int64_t first = DateTime::UtcNow().ToUnixSeconds();
    const Value opened = AskForTheRechargeEvent();
    EXPECT_EQ(opened["event"], true);
    EXPECT_EQ(opened["id"], 1);
    EXPECT_EQ(opened["startTime"], std::to_string(first));
    EXPECT_EQ(opened["deadline"], std::to_string(first + 7 * kDaySeconds));
    EXPECT_EQ(opened["endTime"], std::to_string(first + 9 * kDaySeconds));

    // The event ends after 9 * 86400 = 777600 seconds: at 777599 it is still number 1, and one
    // second more brings number 2, which starts at the moment the first one ended.
    MoveClockOn(9 * kDaySeconds - 1);
    EXPECT_EQ(AskForTheRechargeEvent()["id"], 1);
    MoveClockOn(1);
    const Value next = AskForTheRechargeEvent();
    EXPECT_EQ(next["id"], 2);
    EXPECT_EQ(next["startTime"], std::to_string(first + 9 * kDaySeconds));
}

TEST(RechargeStandIn, TheOrderListHoldsTheAccountsOrdersOfTheDaysAskedFor) {
    const standins::Order paid = standins::OrderBook::AddPaid("player", "1008", "com.tarvo.Gulpy.gems30", 3000, true);
    standins::OrderBook::AddPaid("someone else", "1007", "com.tarvo.Gulpy.gems6", 600, true);
    const std::string today = LocalDay(paid.time);
    // One day given as both ends of the range still finds the order, and the other account's order
    // is left out.
    const Value orders = Json::Parse(standins::OrderList::Answer("player", today, today))["result"];
    ASSERT_EQ(orders.Count(), 1);
    EXPECT_EQ(orders[0]["propid"], "1008");
    EXPECT_EQ(orders[0]["actualcost"], "3000");
    EXPECT_EQ(orders[0]["timeStamp"], std::to_string(paid.time));
    EXPECT_EQ(orders[0]["orderid"], paid.id);
    EXPECT_TRUE(orders[0]["createtime"].IsString());
    EXPECT_TRUE(orders[0]["timeStamp"].IsString());

    const std::string tomorrow = LocalDay(paid.time + kDaySeconds), yesterday = LocalDay(paid.time - kDaySeconds);
    EXPECT_EQ(Json::Parse(standins::OrderList::Answer("player", tomorrow, tomorrow))["result"].Count(), 0);
    EXPECT_EQ(Json::Parse(standins::OrderList::Answer("player", yesterday, yesterday))["result"].Count(), 0);
}
