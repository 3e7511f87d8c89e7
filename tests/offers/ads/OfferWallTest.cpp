/*
 * Checks how offer wall payments become gems, from the parsed payment to the message the player
 * reads, along with saving and the remote settings. A payment passed to OnRewardUser joins the
 * static list mAllRewards, and ShowAndGivePendingRewards later credits what is pending and calls
 * back. With nothing pending the callback comes only after kUpdateSeconds, which is why the tests
 * run game time forward before they look. The list and the configuration fields are static, so
 * they belong to no single test, and the save test assigns a whole list before it inspects one.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Json.h"
#include "engine/ui/Label.h"
#include "offers/ads/OfferWallManager.h"
#include "support/Game.h"
#include "support/RemoteValues.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

OfferWallManager& TheWall() { return *OfferWallManager::Instance(); }

Value WallPayment(const char* json) { return Json::Parse(json); }

class OfferWall : public testing::Test {
protected:
    OfferWall() { game.GoToMainMenu(); }

    /// Hands out what is pending; whether the callback came.
    bool HandOut() {
        // The callback writes to this local by reference, so the wait below runs half a second
        // past kUpdateSeconds to let it come before the function returns.
        bool done = false;
        TheWall().ShowAndGivePendingRewards({kNoOwner, [&done] { done = true; }});
        RunSeconds(OfferWallManager::kUpdateSeconds + 0.5);
        return done;
    }

    Game game;
};

TEST_F(OfferWall, PendingPaymentsArePaidTogetherWithOneMessage) {
    // Three of the four payments count: 10, 25 and 5, the last sent as a string and still read as
    // a number. The payment of 0 leaves no entry.
    for (const char* credits : {R"({"credits": 10, "totalCredits": 10})", R"({"credits": 25, "totalCredits": 35})",
                                R"({"credits": 0})", R"({"credits": "5", "totalCredits": 40})"})
        TheWall().OnRewardUser(WallPayment(credits));
    ASSERT_EQ(OfferWallManager::mAllRewards.size(), 3U) << "no gems, no payment";
    const int gems = SharkStats::OfRoot()->PremiumCurrency;
    bool done = false;
    TheWall().ShowAndGivePendingRewards({kNoOwner, [&done] { done = true; }});
    EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled()) << "a payment came since the last hand-out";
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, gems + 40);
    RunSeconds(0.5);
    const Handle<Popup_Message> message = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
    ASSERT_TRUE(message);
    // The message lists the single payments in order of arrival, while the balance grows by their
    // sum, 40.
    const std::string expected = Localization::instance()->Get("FE_OFFERWALL_DESC_OFFERS_EARNED", "10 + 25 + 5");
    bool shown = false;
    for (const Handle<Label>& label : message->GetGameObject()->GetComponentsInChildren<Label>())
        shown = shown || label->GetText() == expected;
    EXPECT_TRUE(shown) << expected;
    EXPECT_FALSE(done);
    game.AnswerPopups();
    EXPECT_TRUE(done);
    EXPECT_TRUE(HandOut()) << "nothing left, after the spinner";
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, gems + 40);
}

TEST_F(OfferWall, WithNothingPendingTheCallerWaitsUnderTheSpinner) {
    bool done = false;
    TheWall().ShowAndGivePendingRewards({kNoOwner, [&done] { done = true; }});
    EXPECT_TRUE(GUIRoot::Instance()->IsSpinnerEnabled());
    // The two waits straddle the deadline: 0.3 seconds before it the callback is still due, and
    // 0.3 seconds after it the callback has come.
    RunSeconds(OfferWallManager::kUpdateSeconds - 0.3);
    EXPECT_FALSE(done);
    RunSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled());
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
}

TEST_F(OfferWall, NeverOpensOnThisPcAndSaysSoAtOnce) {
    OfferWallManager::mEnabledByRemoteConfig = true;
    EXPECT_FALSE(TheWall().IsEnabled());
    std::optional<bool> shown;
    TheWall().Show({kNoOwner, [&shown](bool opened) { shown = opened; }});
    // An empty optional differs from false, so this fails if no callback came as well as if an
    // opened wall was reported.
    EXPECT_EQ(shown, false);
}

TEST(OfferWallSave, PaymentsRoundTripAndAMissingListKeepsTheirs) {
    ExpectError("OnRewardUser parsing failed: ");
    TheWall().OnRewardUser(WallPayment(R"({"credits": "lots"})"));
    // Assigning the list drops whatever it held, so the saved map has exactly these two entries,
    // keyed by index as text beside their Count.
    OfferWallManager::mAllRewards = {{100, 10, 10, true}, {200, 5, 15, false}};
    const Value saved = OfferWallManager::Save();
    EXPECT_EQ(saved, Json::Parse(R"({"Rewards": {"Count": 2,
        "0": {"Date": 100, "Gems": 10, "Total": 10, "Given": true},
        "1": {"Date": 200, "Gems": 5, "Total": 15, "Given": false}}})"));
    OfferWallManager::Load(Json::Parse("{}"));
    EXPECT_EQ(OfferWallManager::mAllRewards.size(), 2U);
    // A list that is present replaces the old one, and an entry with Gems alone loads with Given
    // as false.
    OfferWallManager::Load(Json::Parse(R"({"Rewards": {"Count": 1, "0": {"Gems": 7}}})"));
    ASSERT_EQ(OfferWallManager::mAllRewards.size(), 1U);
    EXPECT_EQ(OfferWallManager::mAllRewards[0].mGems, 7);
    EXPECT_FALSE(OfferWallManager::mAllRewards[0].mGiven);
}

TEST(OfferWallConfiguration, WithoutTheLeastPlayTimeTheMinuteStays) {
    OfferWallManager::LoadRemoteConfiguration(RemoteValues(R"({"OfferWall": {"Enabled": true}})"));
    EXPECT_TRUE(OfferWallManager::mEnabledByRemoteConfig);
    EXPECT_EQ(OfferWallManager::mMinAppTime, 60);
}

TEST(OfferWallConfiguration, ThreeMinutesOfPlayAreAHundredAndEightySeconds) {
    OfferWallManager::LoadRemoteConfiguration(RemoteValues(R"({"OfferWall": {"MinAppTime": 3}})"));
    EXPECT_EQ(OfferWallManager::mMinAppTime, 180);
    EXPECT_FALSE(OfferWallManager::mEnabledByRemoteConfig);
}

}  // namespace
