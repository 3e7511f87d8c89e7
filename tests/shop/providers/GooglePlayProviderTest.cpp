/*
 * Tests the Google Play provider against a scripted store SDK, from product ids through pricing,
 * buying, listing and consuming to the errors it passes on. The SDK answers over later frames, so
 * the fixture's helpers start an operation, run frames until its callback has fired, and return
 * what it brought. A test prepares an unusual answer just before the purchase that is to receive
 * it. The flag for pending purchases is static and also kept in the preferences, so it reaches
 * beyond a single provider.
 */
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/providers/IAPProvider_GooglePlay.h"
#include "shop/storesdk/VantorDispatcher.h"
#include "standins/device/StoreSdk.h"
#include "support/Testing.h"

namespace {

using Tarvo::IAPResult;
using Tarvo::IAP::IAPProvider_GooglePlay;
using Tarvo::IAP::IIAPTransaction;
using Code = IAPResult::Code;
using standins::StoreSdkAnswer;

/// A Google Play provider over the store SDK's Java side, which the device stand-in plays.
class GooglePlay : public testing::Test {
protected:
    GooglePlay() {
        Morvane::StoreSdk::VantorDispatcher::Initialize();
        // The id goes through the provider's own clean-up, so the pack carries the name new.gems_6
        // that the store deals in.
        pack->m_productIdentifier = provider->SanitiseProductIdentifier("Gems_6");
        // This is an EXPECT because googletest's fatal assertions cannot be used in a constructor.
        EXPECT_EQ(Wait([&](auto done) { provider->EnsureAvailable(done); })->MyCode, Code::Success);
    }

    /// Starts an operation and runs frames until it answers.
    template <class Start>
    Ref<IAPResult> Wait(Start start) {
        // The callback writes into this local variable, so the frames have to run here, before the
        // function returns.
        Ref<IAPResult> answer;
        start(Action<Ref<IAPResult>>{kNoOwner, [&answer](Ref<IAPResult> result) { answer = result; }});
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(answer); }));
        return answer;
    }

    std::pair<Ref<IAPResult>, Ref<IIAPTransaction>> Buy() {
        std::pair<Ref<IAPResult>, Ref<IIAPTransaction>> answer;
        provider->StartPurchase(
            pack, {kNoOwner, [&answer](Ref<IAPResult> result, Ref<IIAPTransaction> paid) { answer = {result, paid}; }});
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(answer.first); }));
        return answer;
    }

    std::vector<Ref<IIAPTransaction>> Owned() {
        std::vector<Ref<IIAPTransaction>> owned;
        Wait([&](auto done) {
            // The list is stored before the result is passed to done. That call is what ends the
            // wait, so the list is already filled when Wait returns.
            provider->GetUnconsumedPurchases({}, {kNoOwner, [&owned, done](Ref<IAPResult> result, auto listed) {
                                                      owned = listed;
                                                      done(result);
                                                  }});
        });
        return owned;
    }

    Ref<IAPProvider_GooglePlay> provider = New<IAPProvider_GooglePlay>();
    Ref<Tarvo::IAP::GemsLocalStoreProduct> pack = New<Tarvo::IAP::GemsLocalStoreProduct>();
};

}  // namespace

TEST(GooglePlayIds, ArePrefixedOnceAndLowerCased) {
    const auto provider = New<IAPProvider_GooglePlay>();
    // The prefix is looked for before lower-casing and with its exact case. "new.Gems_6" is
    // therefore only lower-cased, whereas "NEW.gems_6" counts as unprefixed and ends up as
    // "new.new.gems_6".
    for (const auto& [id, sanitised] :
         {std::pair{"Gems_6", "new.gems_6"}, {"new.Gems_6", "new.gems_6"}, {"NEW.gems_6", "new.new.gems_6"}}) {
        EXPECT_EQ(provider->SanitiseProductIdentifier(id), sanitised);
    }
    // No transaction id is given here, so one is built from the product id and the purchase time.
    Morvane::Nerith::MonetisationCore::Transaction sandbox{.ProductId = "new.gems_6", .PurchaseTime = 1700};
    EXPECT_EQ(IAPProvider_GooglePlay::ToTransaction(sandbox)->TransactionId(), "SANDBOX_new.gems_6_1700");
}

TEST_F(GooglePlay, PricesBuysListsAndConsumesAPurchase) {
    Tarvo::IAP::IIAPProvider::PriceInfos prices;
    Wait([&](auto done) {
        provider->QueryInventory({pack}, {kNoOwner, [&prices, done](Ref<IAPResult> result, auto infos) {
                                              prices = infos;
                                              done(result);
                                          }});
    });
    ASSERT_TRUE(prices && prices->size() == 1);
    EXPECT_EQ((*prices)[0]->Price().ToString(), "6");
    EXPECT_EQ((*prices)[0]->CurrencyCode(), "CNY");

    const auto [bought, paid] = Buy();
    ASSERT_EQ(bought->MyCode, Code::Success);
    EXPECT_EQ(paid->ProductIdentifier(), "new.gems_6");
    EXPECT_EQ(paid->TransactionId().substr(0, 4), "GPA.");
    // A purchase that succeeds leaves no flag behind, unlike the pending and cancelled ones in the
    // next test.
    EXPECT_FALSE(IAPProvider_GooglePlay::HasPendingPurchases());

    // A bought pack stays on the store's list until it is consumed, which is how an unfinished
    // delivery can be found again.
    ASSERT_EQ(Owned().size(), 1u);
    EXPECT_EQ(Wait([&](auto done) { provider->ConsumePurchase(paid, done); })->MyCode, Code::Success);
    EXPECT_TRUE(Owned().empty());
}

TEST_F(GooglePlay, KeepsAPendingOrCancelledPurchaseFlaggedForTheNextBoot) {
    standins::SetNextStoreSdkAnswer(StoreSdkAnswer::GoogleCode, 1);  // the player cancels
    EXPECT_EQ(Buy().first->MyCode, Code::UserCancelled);
    // Cancelling does not lower the flag, and the preference holds it as 1, so a later start can
    // still look for purchases.
    EXPECT_TRUE(IAPProvider_GooglePlay::HasPendingPurchases());
    EXPECT_EQ(Preferences::GetInt("IAP.hasPendingPurchases"), 1);

    standins::SetNextStoreSdkAnswer(StoreSdkAnswer::Pending);
    const auto [pending, transaction] = Buy();
    EXPECT_EQ(pending->MyCode, Code::InPendingState);
    // A pending purchase still brings its transaction, which the next attempt is compared with.
    ASSERT_TRUE(transaction);

    // Owned purchases are looked at first: the pending one is handed over, and no second one is made.
    const auto [again, same] = Buy();
    EXPECT_EQ(again->MyCode, Code::InPendingState);
    EXPECT_EQ(same->TransactionId(), transaction->TransactionId());

    // The first listing of a provider rebuilds the flag from what the store says.
    EXPECT_TRUE(Owned().empty());
    // The pending purchase is not listed as owned, yet it is enough to keep the flag raised.
    EXPECT_TRUE(IAPProvider_GooglePlay::HasPendingPurchases());
}

TEST_F(GooglePlay, AnOwnedProductAsksForAConsolidationAndAStoreErrorIsNamed) {
    standins::SetNextStoreSdkAnswer(StoreSdkAnswer::AlreadyOwned);
    const auto owned = Buy().first;
    EXPECT_EQ(owned->MyCode, Code::CustomError);
    // Owning the product already means an earlier purchase was never consumed, so the result asks
    // for a consolidation. The plain store error below does not.
    EXPECT_TRUE(owned->AttemptConsolidation);
    EXPECT_EQ(owned->InternalErrorMessage, "ItemAlreadyOwned");

    standins::SetNextStoreSdkAnswer(StoreSdkAnswer::GoogleCode, 2);
    const auto unavailable = Buy().first;
    EXPECT_EQ(unavailable->InternalErrorMessage, "ServiceUnavailable");
    EXPECT_FALSE(unavailable->AttemptConsolidation);
}
