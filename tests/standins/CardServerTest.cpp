#include <httplib.h>

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/platform/Setting.h"
#include "regional/identity/QRVConnectionManager.h"
#include "standins/operator/OrderBook.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace {

/// Sends a card message to the stand-in game server as the game does, signed when `signature` is not empty.
Value CardReply(const std::string& method, const std::string& path, const std::string& signature = {}) {
    std::string server = QRVConnectionManager::Instance()->getServerURL();
    server.pop_back();  // its "/"
    httplib::Client client(server);
    httplib::Headers headers;
    if (!signature.empty()) headers.emplace("auth", signature);
    const auto result = method == "GET" ? client.Get("/" + path, headers) : client.Post("/" + path, headers, "", "");
    // No connection and an unreadable body both give a null value, so the comparison in the test
    // fails instead of the helper.
    return result ? Json::TryParse(result->body).value_or(Value()) : Value();
}

/// The game's signature of a path: the middle of the digest of the salt, "/" and the path.
std::string Signed(const std::string& path) {
    // An MD5 digest has 32 hex digits; the signature is the 16 from index 8 to 23.
    return RESP_verify::CreateMD5(Setting("regional.authSalt", "reef").Text() + "/" + path).substr(8, 16);
}

Value Buy(const std::string& order, const std::string& card = "w") {
    // The path names user, order and card, so the signature is good for that one registration.
    const std::string path = "purchasecard/u1/" + order + "/" + card;
    return CardReply("POST", path, Signed(path));
}

Value Info(const std::string& card = "w") { return CardReply("GET", "querycardinfo/u1/" + card); }
Value Claim(const std::string& card = "w") { return CardReply("POST", "withdrawcardreward/u1/" + card); }

Value State(bool hasCard, bool drawn, int remain) {
    return ValueMap{{"hasCard", hasCard}, {"dailyRewardDrawn", drawn}, {"dayRemain", remain}};
}

constexpr double kDay = 24 * 3600;

}  // namespace

TEST(CardServer, APaidOrderStartsACardThatPaysOnceADayForItsDays) {
    standins::StartServers();
    const std::string order = standins::OrderBook::AddPaid("player", "1201", "com.tarvo.Gulpy.weekcard", 600, true).id;
    EXPECT_EQ(Info()["data"], State(false, false, 0));
    EXPECT_EQ(Claim()["errcode"], 1);

    EXPECT_EQ(Buy(order)["errcode"], -1);
    EXPECT_EQ(Info()["data"], State(true, false, 7));
    EXPECT_EQ(Info("m")["data"], State(false, false, 0));
    EXPECT_EQ(Claim()["errcode"], -1);
    EXPECT_EQ(Claim()["errcode"], 1);
    // The claim takes the day off, not the clock: 7 becomes 6 at once, and a day later it is still
    // 6 with the reward open again.
    EXPECT_EQ(Info()["data"], State(true, true, 6));
    // The same order registered again succeeds and gives no more days.
    EXPECT_EQ(Buy(order)["errcode"], -1);
    EXPECT_EQ(Info()["data"], State(true, true, 6));

    Clock::Advance(kDay);
    EXPECT_EQ(Info()["data"], State(true, false, 6));
    // One reward is already drawn, so six more on six days use up the seven and the card ends.
    for (int day = 0; day < 6; ++day) {
        EXPECT_EQ(Claim()["errcode"], -1) << day;
        Clock::Advance(kDay);
    }
    EXPECT_EQ(Info()["data"], State(false, false, 0));
}

TEST(CardServer, RefusesAnUnsignedOrUnpaidRegistrationAndAnUnknownCard) {
    standins::StartServers();
    const std::string order =
        standins::OrderBook::AddPaid("player", "1202", "com.tarvo.Gulpy.monthcard", 3000, true).id;
    const std::string path = "purchasecard/u1/" + order + "/m";
    EXPECT_EQ(CardReply("POST", path)["errcode"], 1);
    // A real signature, but of the path for the other card.
    EXPECT_EQ(CardReply("POST", path, Signed("purchasecard/u1/" + order + "/w"))["errcode"], 1);
    // No such order was ever added as paid.
    EXPECT_EQ(Buy("424242", "m")["errcode"], 1);
    EXPECT_EQ(Buy(order, "y")["errcode"], 1);
    EXPECT_EQ(Info("m")["data"]["hasCard"], false);

    // The refusals above did not use up the order.
    EXPECT_EQ(Buy(order, "m")["errcode"], -1);
    EXPECT_EQ(Info("m")["data"], State(true, false, 30));
}
