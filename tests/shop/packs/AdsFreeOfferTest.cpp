/*
 * Covers the ads-free offer: a purchase record switches ads off and opens a first claim, after
 * which gem and coin rewards take turns at a fixed interval. The tests move the time of the last
 * claim instead of waiting. A second test reads the remote settings and shows when they stop being
 * applied.
 */
#include "app/progress/BizLogic.h"
#include "foundation/utilities/UtilValues.h"
#include "sharks/SharkType.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "support/Catalogue.h"
#include "support/RemoteValues.h"

namespace {

using Tarvo::IAP::ReconcilableIAP;

// The record holds no coins, gems or shark, so the offer id alone decides what it does.
Ref<ReconcilableIAP> Record(std::string offerId) {
    return New<ReconcilableIAP>(ReconcilableIAP::EType::AdsFreeOfferReconcilableData, "T1", 0, 0, SharkType::none,
                                std::nullopt, std::nullopt, std::move(offerId), "");
}

class AdsFreeOffer : public CatalogueTest {
protected:
    AdsFreeOfferPackManager& pack = *AdsFreeOfferPackManager::Instance();
};

TEST_F(AdsFreeOffer, APurchaseOpensAClaimAtOnceAndTheRewardsAlternate) {
    // With the last claim set to now, the interval cannot open a claim, so one that opens must
    // come from the purchase.
    pack.m_timeLastRewardClaimed = DateTime::Now();
    // A record with another offer id changes nothing here.
    pack.ConsumePurchase(Record("adsFreeOffer2"));
    EXPECT_FALSE(GameProgress::BizLogic::IsAdsFree());
    EXPECT_FALSE(pack.IsRewardClaimable());

    pack.ConsumePurchase(Record("adsFreeOffer1"));
    EXPECT_TRUE(GameProgress::BizLogic::IsAdsFree());
    ASSERT_TRUE(pack.IsRewardClaimable());
    int refreshes = 0;
    pack.OnRefreshReward += {kNoOwner, [&] { ++refreshes; }};
    int amount = 0;
    // The return value tells the kind of reward, false for gems and true for coins, and the
    // argument receives the amount.
    EXPECT_FALSE(pack.ClaimReward(amount)) << "the first claim pays gems";
    EXPECT_EQ(amount, 2);
    EXPECT_EQ(sharks->PremiumCurrency, 5 + 2);
    EXPECT_FALSE(pack.IsRewardClaimable());
    // A claim restarts the full interval of 8640 seconds. The tolerance of one second allows for
    // time passing during the test.
    EXPECT_NEAR(pack.GetClaimTimer(), 8640, 1);

    // Moves the last claim back by exactly one interval, the first moment at which a claim is open
    // again.
    pack.m_timeLastRewardClaimed = DateTime::Now().AddSeconds(-8640);
    EXPECT_TRUE(pack.IsRewardClaimable());
    EXPECT_EQ(pack.GetClaimableTime(), Util::TimeLeftToString2Units(1)) << "the moment it opens reads one second";
    EXPECT_TRUE(pack.ClaimReward(amount));
    EXPECT_EQ(amount, 120);
    EXPECT_EQ(pack.GetRewardType(), AdsFreeOfferPackManager::TYPE_GEMS);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(AdsFreeOffer, ReadsItsRemoteSettingsUntilItsProductIsFound) {
    RemoteValues(
        R"({"AdsFreePack": {"RewardCoins": 300, "Interstitial": {"Frequency": 10, "MustWatchFirstVideoAd": true}}})");
    pack.LoadRemoteConfiguration(RemoteConfigManager::Instance());
    EXPECT_EQ(pack.m_rewardCoinsValue, 300);
    // The setting is in minutes and the field in seconds: 10 becomes 600.
    EXPECT_EQ(pack.mInterstitialFrequency, 600);
    EXPECT_TRUE(pack.mMustWatchVideoAdFirst);
    // A setting missing from the remote section keeps its present value.
    EXPECT_EQ(pack.m_rewardInterval, 8640);

    // Once the pack is enabled, loading leaves the values alone: the 1 set below is not
    // overwritten by the remote 300.
    pack.mEnabled = true;
    pack.m_rewardCoinsValue = 1;
    pack.LoadRemoteConfiguration(RemoteConfigManager::Instance());
    EXPECT_EQ(pack.m_rewardCoinsValue, 1);
    EXPECT_FALSE(pack.CanInterstitialBeShown()) << "without its product";
}

}  // namespace
