/*
 * Follows reward codes from remote configuration and deep links to the payout. Configuration fills
 * the table of definitions, links add codes to the incoming list, and giving or collecting a code
 * moves it out of that list, with collected codes recorded as given. Tests set the manager's
 * public lists directly to begin at the stage they need. They work on one shared manager, and
 * several count on it being switched off at the start.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "engine/core/Json.h"
#include "offers/rewards/IncomingRewardsManager.h"
#include "support/Game.h"
#include "support/RemoteValues.h"
#include "ui/framework/PopupManager.h"

namespace {

IncomingRewardsManager& TheRewards() { return *IncomingRewardsManager::Instance(); }

Value RewardLink(std::string_view task, std::string_view code) {
    const Value link = Value::NewMap();
    link.Set("task", std::string(task));
    link.Set("code", std::string(code));
    return link;
}

// One valid entry, one disabled entry and one whose date cannot be parsed, to cover the three ways
// a definition is treated.
constexpr const char* kRewardConfiguration = R"({"IncomingRewards": {"Enabled": true, "Rewards": {
    "COINS100": {"RewardSku": "Coins", "RewardAmount": 100, "ExpireDate": "2099-01-01 10:00"},
    "OFF": {"Disabled": true, "RewardSku": "Gems", "RewardAmount": 5},
    "SOON": {"RewardSku": "Gems", "RewardAmount": 3, "ExpireDate": "soon"}}}})";

TEST(IncomingRewardConfiguration, DefinitionsAreAddedOnceAndABadDateKeepsThirtyDays) {
    // Both errors are announced before the calls that log them: the bad date when the
    // configuration is applied, the duplicate when it is applied again.
    ExpectError("ERROR parsing 'ExpireDate' at KEY 'SOON' must be formated as [yyyy-MM-dd hh:mm]");
    ExpectError("ERROR: Duplicated 'rewardCode': '");
    RemoteConfigManager& config = RemoteValues(kRewardConfiguration);
    TheRewards().ApplyRemoteConfig(config);
    ASSERT_TRUE(TheRewards().mEnabled);
    EXPECT_EQ(TheRewards().mAllRewardsDef.size(), 2U) << "the disabled one is left out";
    const IncomingRewardsManager::RewardDef& coins = TheRewards().mAllRewardsDef.at("COINS100");
    EXPECT_EQ(coins.sku, "Coins");
    EXPECT_EQ(coins.amount, 100);
    EXPECT_EQ(coins.expireDate, DateTime(2099, 1, 1, 10, 0, 0));
    const TimeSpan soon = TheRewards().mAllRewardsDef.at("SOON").expireDate - DateTime::Now();
    // The bad date does not discard the reward; it expires the default number of days from now.
    // The tolerance of 0.01 days is about 14 minutes, ample for the time between the two clock
    // readings.
    EXPECT_NEAR(soon.TotalDays(), IncomingRewardsManager::kDaysToExpire, 0.01);
    TheRewards().ApplyRemoteConfig(config);
    EXPECT_EQ(TheRewards().mAllRewardsDef.at("COINS100").amount, 100);
}

TEST(IncomingRewardLinks, AnEnabledFeatureQueuesEachRewardCodeOnce) {
    // A link refused while the feature is off leaves no trace, so the same code A is accepted once
    // it is on.
    TheRewards().OnDeepLinkReceived(RewardLink("reward", "A"));
    EXPECT_TRUE(TheRewards().mIncomingRewards.empty()) << "switched off";
    TheRewards().mEnabled = true;
    // The second A is a duplicate, B has the wrong task and the empty code is ignored, which
    // leaves A and C.
    for (const auto& [task, code] : std::vector<std::pair<std::string, std::string>>{
             {"reward", "A"}, {"reward", "A"}, {"shop", "B"}, {"reward", ""}, {"reward", "C"}})
        TheRewards().OnDeepLinkReceived(RewardLink(task, code));
    EXPECT_EQ(TheRewards().mIncomingRewards, (std::vector<std::string>{"A", "C"}));
    TheRewards().mAlreadyProcessedRewards.push_back("D");
    TheRewards().OnDeepLinkReceived(RewardLink("reward", "D"));
    EXPECT_EQ(TheRewards().mIncomingRewards.size(), 2U);
}

TEST(IncomingRewardSave, CodesAreKeptWhileTheFeatureIsOffAndGapsAreSkipped) {
    TheRewards().mIncomingRewards = {"W1", "W2"};
    TheRewards().mGivenRewards = {"G1"};
    EXPECT_FALSE(TheRewards().TryDisplayIncomingRewardPopup()) << "switched off";
    EXPECT_EQ(TheRewards().Save(), Json::Parse(R"({"givenCodesAmount": 1, "givenCode[0]": "G1",
        "incomingCodesAmount": 2, "incomingCode[0]": "W1", "incomingCode[1]": "W2"})"));
    // Index 1 is missing from the three announced codes, so G1 and G3 are read and the gap is
    // skipped. An amount that is not a number leaves the incoming list as it was.
    TheRewards().Load(Json::Parse(R"({"givenCodesAmount": 3, "givenCode[0]": "G1", "givenCode[2]": "G3",
        "incomingCodesAmount": "many"})"));
    EXPECT_EQ(TheRewards().mGivenRewards, (std::vector<std::string>{"G1", "G3"}));
    EXPECT_EQ(TheRewards().mIncomingRewards.size(), 2U);
    // With no codes at all the save is an empty map, without even the zero amounts.
    IncomingRewardsManager empty;
    EXPECT_EQ(empty.Save(), Value::NewMap());
}

TEST(IncomingRewardGiving, AnExpiredCodeIsDroppedAndACollectedOnePaysOnce) {
    Game game;
    game.GoToMainMenu();
    IncomingRewardsManager& rewards = TheRewards();  // switched off, so the front end leaves the codes to the test
    rewards.mAllRewardsDef["OLD"] = {"OLD", "Coins", 50, DateTime::Now() - TimeSpan::FromSeconds(1)};
    rewards.mAllRewardsDef["NEW"] = {"NEW", "Coins", 100};
    rewards.mIncomingRewards = {"OLD", "NEW", "GONE"};
    rewards.mGivenRewards = {"GONE"};

    // True here means that a popup was opened, not that anything was paid. The expired code is
    // gone from the list once the message has been answered.
    EXPECT_TRUE(rewards.GiveReward(rewards.mIncomingRewards.front()));
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing()) << "the expired message";
    game.AnswerPopups();
    EXPECT_EQ(rewards.mIncomingRewards, (std::vector<std::string>{"NEW", "GONE"}));

    const int coins = SharkStats::OfRoot()->Currency;
    rewards.CollectReward("NEW");
    // The second call finds the code already given, so the balance rises by 100 and not 200.
    rewards.CollectReward("NEW");
    EXPECT_EQ(SharkStats::OfRoot()->Currency, coins + 100);
    EXPECT_EQ(rewards.mIncomingRewards, std::vector<std::string>{"GONE"});
    EXPECT_EQ(rewards.mGivenRewards, (std::vector<std::string>{"GONE", "NEW"}));

    // False means there was nothing to show, but the code is still removed from the incoming list,
    // so it cannot block later ones.
    EXPECT_FALSE(rewards.GiveReward("GONE")) << "given before, and no longer defined";
    EXPECT_TRUE(rewards.mIncomingRewards.empty());
    EXPECT_EQ(SharkStats::OfRoot()->Currency, coins + 100);
}

}  // namespace
