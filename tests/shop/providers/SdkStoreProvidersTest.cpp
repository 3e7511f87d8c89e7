/*
 * Tests the iOS and Amazon providers, which both work over a common monetisation core, with small
 * stores behind it. The listing store answers inside the call, so results can be read at once
 * without running frames. It is told beforehand what to list and how to answer a purchase. The
 * last test uses a store that refuses and one that waits for a tester's choice, and checks that
 * the provider passes both outcomes on.
 */
#include <gtest/gtest.h>

#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/providers/IAPProvider_iOS.h"
#include "shop/storesdk/MonetisationDummy.h"
#include "shop/storesdk/MonetisationSimulation.h"
#include "support/Testing.h"

namespace {

using namespace Morvane::Nerith::MonetisationCore;
using Tarvo::IAPResult;
using Tarvo::IAP::IAPProvider_Amazon;
using Tarvo::IAP::IAPProvider_iOS;
using Tarvo::IAP::IIAPTransaction;
using Code = IAPResult::Code;

/// A store that succeeds, but lists what it is given and answers purchases as it is told.
class ListingStore : public Monetisation::MonetisationDummySuccess {
public:
    void QueryPendingPurchases() override { OnPendingPurchasesReceived(ResultState::Success, listed); }
    // Success goes to the base class, which supplies a complete transaction. Any other state is
    // answered at once with an empty one.
    void PurchaseProduct(std::string productId) override {
        if (purchase == ResultState::Success) return MonetisationDummySuccess::PurchaseProduct(std::move(productId));
        OnProductPurchased(purchase, {});
    }

    Transactions listed;
    // Stays in force for every purchase until it is changed; it is not used up by the first one.
    ResultState purchase = ResultState::Success;
};

// Returns a core that is already initialised, so a provider built on it can be used without
// calling EnsureAvailable.
Ref<MonetisationCore> StartedOver(const Ref<ListingStore>& store) {
    const auto facade = New<MonetisationCore>(store);
    facade->Initialise();
    return facade;
}

Ref<Tarvo::IAP::GemsLocalStoreProduct> Pack() {
    const auto pack = New<Tarvo::IAP::GemsLocalStoreProduct>();
    pack->m_productIdentifier = "com.tarvo.gulpy.gems1";
    return pack;
}

// Returning straight after the call works only because the listing store fires the callback before
// StartPurchase returns.
std::pair<Ref<IAPResult>, Ref<IIAPTransaction>> Buy(Tarvo::IAP::SdkStoreProvider& provider) {
    std::pair<Ref<IAPResult>, Ref<IIAPTransaction>> answer;
    provider.StartPurchase(
        Pack(), {kNoOwner, [&answer](Ref<IAPResult> result, Ref<IIAPTransaction> paid) { answer = {result, paid}; }});
    return answer;
}

}  // namespace

TEST(AppStoreIds, KeepTheOldPacksCaseAndGiveTheOldAdsFreeItsB) {
    const auto provider = New<IAPProvider_iOS>(StartedOver(New<ListingStore>()));
    // Two of these ids keep their capitals, coins1 and gemspromo5. Others are lower-cased, as
    // coins9 is, and adsfree1 also gains a final b.
    for (const auto& [id, sanitised] : {std::pair{"com.Tarvo.Gulpy.coins1", "com.Tarvo.Gulpy.coins1"},
                                        {"com.Tarvo.Gulpy.Coins9", "com.tarvo.gulpy.coins9"},
                                        {"com.Tarvo.gulpy.gemspromo5", "com.Tarvo.gulpy.gemspromo5"},
                                        {"COM.TARVO.GULPY.ADSFREE1", "com.tarvo.gulpy.adsfree1b"}}) {
        EXPECT_EQ(provider->SanitiseProductIdentifier(id), sanitised);
    }
    // Amazon ids pass through unchanged, capitals included.
    EXPECT_EQ(New<IAPProvider_Amazon>(StartedOver(New<ListingStore>()))->SanitiseProductIdentifier("Gems_6"), "Gems_6");
}

TEST(AppStoreProvider, ListsThePendingPurchasesThatHaveAnIdAndDidNotFail) {
    const auto store = New<ListingStore>();
    const auto provider = New<IAPProvider_iOS>(StartedOver(store));
    Transaction failed{.ProductId = "a", .TransactionId = "1"};
    failed.Apple.TransactionState = "Failed";
    Transaction purchased{.ProductId = "b", .TransactionId = "2"};
    purchased.Apple.TransactionState = "Purchased";
    // Of the four, the first is dropped as failed and the second for want of a transaction id. The
    // last has an id but no state, and that is enough to keep it, so 2 and 4 remain in their
    // order.
    store->listed = {failed, Transaction{.ProductId = "c"}, purchased,
                     Transaction{.ProductId = "d", .TransactionId = "4"}};
    std::vector<Ref<IIAPTransaction>> listed;
    provider->GetUnconsumedPurchases(
        {}, {kNoOwner, [&listed](Ref<IAPResult>, auto transactions) { listed = transactions; }});
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->TransactionId(), "2");
    // With no other token given, the transaction id serves as the token.
    EXPECT_EQ(listed[1]->Token(), "4");
}

TEST(SdkStoreProviders, BuyAndConsumeAndNameAnOwnedProductAsAPlainError) {
    const auto store = New<ListingStore>();
    IAPProvider_iOS apple(StartedOver(store));
    Ref<IAPResult> ready;
    apple.EnsureAvailable({kNoOwner, [&ready](Ref<IAPResult> result) { ready = result; }});
    ASSERT_TRUE(ready && ready->IsSuccess());

    const auto [bought, paid] = Buy(apple);
    ASSERT_TRUE(bought->IsSuccess());
    // The id comes from the base class, which shows that a successful purchase really went through
    // it.
    EXPECT_EQ(paid->TransactionId(), "dummy-transaction-id");
    Ref<IAPResult> consumed;
    apple.ConsumePurchase(paid, {kNoOwner, [&consumed](Ref<IAPResult> result) { consumed = result; }});
    EXPECT_TRUE(consumed && consumed->IsSuccess());

    const auto amazonStore = New<ListingStore>();
    IAPProvider_Amazon amazon(StartedOver(amazonStore));
    // Both providers go through the same checks, each paired with the store behind it, because the
    // answer is set on the store and read from the provider.
    for (const auto& [store, provider] :
         {std::pair<ListingStore*, Tarvo::IAP::SdkStoreProvider*>{store.Get(), &apple}, {amazonStore.Get(), &amazon}}) {
        store->purchase = ResultState::ItemAlreadyOwned;
        const auto owned = Buy(*provider).first;
        EXPECT_EQ(owned->MyCode, Code::CustomError);
        EXPECT_EQ(owned->InternalErrorMessage, "ItemAlreadyOwned");
        // Here an owned product is a plain error, without the request for consolidation that the
        // Google Play provider makes.
        EXPECT_FALSE(owned->AttemptConsolidation);
        store->purchase = ResultState::UserCanceled;
        EXPECT_EQ(Buy(*provider).first->MyCode, Code::UserCancelled);
    }
}

TEST(SdkStoreProviders, PassOnWhatAnErrorOrSimulatedStoreAnswers) {
    // This core has not been initialised, so EnsureAvailable has to start it.
    const auto refusing = New<IAPProvider_Amazon>(New<MonetisationCore>(New<Monetisation::MonetisationDummyError>()));
    Ref<IAPResult> ready;
    refusing->EnsureAvailable({kNoOwner, [&ready](Ref<IAPResult> result) { ready = result; }});
    ASSERT_TRUE(ready && ready->IsSuccess());  // it starts, and then refuses
    Ref<IAPResult> priced;
    refusing->QueryInventory({Pack()}, {kNoOwner, [&priced](Ref<IAPResult> result, auto) { priced = result; }});
    ASSERT_TRUE(priced);
    EXPECT_EQ(priced->InternalErrorMessage, "ServiceUnavailable");

    // Kept in a variable of its own because the test needs its controller later to make the
    // tester's choice.
    const auto simulated = New<Monetisation::MonetisationSimulation>();
    const auto provider = New<IAPProvider_iOS>(New<MonetisationCore>(simulated));
    Ref<IAPResult> started;
    provider->EnsureAvailable({kNoOwner, [&started](Ref<IAPResult> result) { started = result; }});
    EXPECT_FALSE(started);  // until the tester picks
    // Pick takes the choice as a number, hence the cast. The callback fires within the call, so
    // the result can be checked on the next line.
    simulated->simulationController->simulationComponent->Pick(static_cast<int>(InitialisationState::ErrorTimeOut));
    ASSERT_TRUE(started);
    // The time-out chosen by the tester reaches the caller as a general failure to initialise.
    EXPECT_EQ(started->MyCode, Code::InitializationFailed);
}
