#include "regional/identity/IAPCNManager.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace Servers = standins::Servers;

TEST(OperatorLog, TheOperatorHandsTheGamesLogAndTrackingOnInOrder) {
    standins::StartServers();
    INativeImplementation& sdk = IAPCNManager::Instance();
    sdk.UMStart("shark1");
    sdk.sendGameInfoLog("91", "role-income-update", ValueMap{{"num", -120}, {"left", 30}});
    sdk.UMEnd("shark1");
    sdk.UMPay(6, 60);
    EXPECT_TRUE(Servers::OperatorLog().empty());  // the calls returned before anything was sent
    RunFrames(10);
    const std::vector<Value> log = Servers::OperatorLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], Value(ValueMap{{"method", "UMStart"}, {"arguments", ValueList{"shark1"}}}));
    EXPECT_EQ(log[1]["method"], "sendGameInfoLog");
    // The map arrives as one JSON string, its keys in the order given: num, then left.
    EXPECT_EQ(log[1]["arguments"], Value(ValueList{"91", "role-income-update", R"({"num":-120,"left":30})"}));
    // UMPay arrives under another name, UMBuy.
    EXPECT_EQ(log[2]["method"], "UMBuy");
    EXPECT_EQ(log[3]["arguments"], Value(ValueList{6.0, 60.0}));
}

TEST(OperatorLog, AFailingLogServiceIsNotTheGamesBusiness) {
    standins::StartServers();
    // The single failure is used up by shark1, which is not sent again, so the log holds shark2
    // alone.
    Servers::Fail("gamelog", standins::Failure::ServerError, 1);
    IAPCNManager::Instance().UMStart("shark1");
    IAPCNManager::Instance().UMStart("shark2");
    RunFrames(10);
    const std::vector<Value> log = Servers::OperatorLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["arguments"][0], "shark2");
}
