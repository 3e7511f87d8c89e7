/*
 * Follows a purchase from payment to consumption, with a scripted store in place of the real one.
 * Paying grants the product and answers the caller at once, whereas the order is consumed later,
 * after the save has been written. Consolidation takes orders the store still lists as unconsumed
 * through the same granting and consuming. The tests set the store's answers and open orders, call
 * the front, and compare balances, logged errors and consumed orders. The front handles one
 * process at a time and must be free again when the caller is answered.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "save/PersistenceData.h"
#include "save/PersistenceManager.h"
#include "shop/iap/ScriptedStore.h"
#include "support/Game.h"

// The flows grant through real products into the real game, whose save they wait for; only the store is scripted.

namespace {

using Tarvo::IAPResult;
using Tarvo::InAppPurchase;
using Code = IAPResult::Code;
using Process = InAppPurchase::Process;
using Origin = TarvoAnalytics::EIAPOrigin;

class PurchaseFlows : public testing::Test {
protected:
    PurchaseFlows() {
        game.GoToMainMenu();
        // Transactions are matched to products by identifier, so the pack must be registered
        // before an order for it can be granted.
        f.front->AddProducts(InAppPurchase::Products{pack});
    }

    static int Gems() { return SharkStats::OfRoot()->PremiumCurrency; }

    // The scripted store answers within the call, so the result can be returned without running
    // any frames. Without an answer it would be null.
    Ref<IAPResult> Buy() {
        Ref<IAPResult> answer;
        f.front->MakePurchase(pack, Origin::IAP_ShopPopup,
                              {kNoOwner, [&answer](Ref<IAPResult> result) { answer = result; }});
        return answer;
    }

    struct Consolidated {
        Ref<IAPResult> result;
        InAppPurchase::Products granted;
    };
    Consolidated Consolidate() {
        Consolidated answer;
        f.front->ConsolidatePurchases({kNoOwner, [&answer](Ref<IAPResult> result, InAppPurchase::Products granted) {
                                           answer = {result, granted};
                                       }});
        return answer;
    }

    Game game;
    ScriptedFront f;
    Ref<Tarvo::IAP::GemsLocalStoreProduct> pack = GemsPack("gems_6", 60);
};

}  // namespace

TEST_F(PurchaseFlows, APurchaseGrantsAnswersAndIsConsumedOnceItsSaveIsWritten) {
    const int before = Gems();
    bool confirmed = false;
    Ref<IAPResult> answer;
    f.front->MakePurchase(pack, Origin::IAP_ShopPopup,
                          {kNoOwner,
                           [&](Ref<IAPResult> result) {
                               answer = result;
                               // The confirmation callback has to run before the final answer.
                               EXPECT_TRUE(confirmed);
                               EXPECT_EQ(f.front->CurrentProcess(),
                                         Process::None);  // the caller may buy again from here
                           }},
                          {kNoOwner, [&confirmed] { confirmed = true; }}, "offer-key");
    ASSERT_TRUE(answer && answer->IsSuccess());
    EXPECT_EQ(Gems(), before + 60);
    EXPECT_TRUE(f.store->consumed.empty());  // not before the save is on the device
    EXPECT_EQ(InAppPurchase::mLastIapDone, "gems_6");

    const auto& delivered = f.front->TransactionHistory()->Transactions();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->origin(), "IAP_ShopPopup");
    EXPECT_EQ(delivered[0]->iapPackOfferNameKey(), "offer-key");

    // Frames must run for the save to be written; the order is consumed after that.
    ASSERT_TRUE(RunUntil([&] { return !f.store->consumed.empty(); }));
    EXPECT_EQ(f.store->consumed, std::vector<std::string>{"order-1"});
    EXPECT_TRUE(delivered[0]->fromMakePurchase());
    // The order id must be in the saved data itself, so that knowledge of the delivery outlives
    // the session.
    EXPECT_NE(Json::Write(Rozu::PersistenceManager()->qrvPersistenceData()->Root()).find("order-1"), std::string::npos);
}

TEST_F(PurchaseFlows, AGrantWhoseSaveFailsLeavesTheOrderOpen) {
    AllowError("");
    // Fails just the write step of file access, so the grant succeeds in memory but never reaches
    // the device.
    Files::InjectFailures([](Files::Step step, const Files::Path&) { return step == Files::Step::Write; });
    ASSERT_TRUE(Buy()->IsSuccess());
    // Time enough for a consumption to happen if it did not depend on the save. The order has to
    // stay open, as the store is then able to list it again.
    RunSeconds(2);
    Files::InjectFailures(nullptr);
    EXPECT_TRUE(f.store->consumed.empty());
    EXPECT_EQ(f.store->unconsumed.size(), 1u);
}

TEST_F(PurchaseFlows, AnOrderDeliveredBeforeIsNeverGrantedAgainButStillConsumed) {
    ASSERT_TRUE(Buy()->IsSuccess());
    const int after = Gems();
    // This can still be changed after the purchase has returned, because consumption waits for the
    // save. The attempt is noted in consumed although it fails.
    f.store->consumption = Code::UnknownError;  // the store keeps listing it
    ExpectError("Consume-Purchase... FAILED 'gems_6 / order-1");
    ASSERT_TRUE(RunUntil([&] { return !f.store->consumed.empty(); }));

    ExpectError("Finalise-Purchase... FAILED: it is already finalised! 'gems_6' / order-1");
    ExpectError("Consolidating an already finalised! will consume it again");
    f.store->consumption = Code::Success;
    // The known order is recognised and logged, gives nothing a second time, and is consumed
    // again. The call as a whole still counts as a success with an empty list.
    const Consolidated again = Consolidate();
    EXPECT_TRUE(again.result->IsSuccess());
    EXPECT_TRUE(again.granted.empty());
    EXPECT_EQ(Gems(), after);
    ASSERT_TRUE(RunUntil([&] { return f.store->unconsumed.empty(); }));

    // The same charge answered to a purchase.
    f.store->unconsumed.clear();
    // For a purchase, unlike for consolidation, an order that was delivered before is an error to
    // the caller.
    EXPECT_EQ(Buy()->MyCode, Code::CustomError);
    EXPECT_EQ(Gems(), after);
}

TEST_F(PurchaseFlows, ConsolidationDeliversWhatTheStoreChargedEarlierOnceAndInOrder) {
    const auto other = GemsPack("gems_30", 300);
    f.front->AddProducts(InAppPurchase::Products{other});
    // The null entry and the unknown product stand between and after valid orders to show that
    // neither stops the rest. A and B grant 60 + 300 = 360.
    f.store->unconsumed = {ScriptedStore::Paid("gems_6", "A"), nullptr, ScriptedStore::Paid("gems_30", "B"),
                           ScriptedStore::Paid("unknown_pack", "C")};
    ExpectError("Got a null transaction from GetUnconsumedPurchases");
    ExpectError("Unable to find product by transaction.ProductIdentifier 'unknown_pack' to finalise it.");
    const int before = Gems();
    const Consolidated found = Consolidate();
    ASSERT_TRUE(found.result->IsSuccess());
    EXPECT_EQ(found.result->Process, Process::ConsolidatePurchases);
    ASSERT_EQ(found.granted.size(), 2u);
    EXPECT_EQ(found.granted[1], Ref<Tarvo::IAP::ILocalStoreProduct>(other));
    EXPECT_EQ(Gems(), before + 360);
    EXPECT_TRUE(f.store->consumed.empty());
    // Both grants are consumed after the save and in the order in which the store listed them.
    ASSERT_TRUE(RunUntil([&] { return f.store->consumed.size() == 2; }));
    EXPECT_EQ(f.store->consumed, (std::vector<std::string>{"A", "B"}));
    // The unknown product's order waits for a build that sells it.
    ASSERT_FALSE(f.store->unconsumed.empty());
    EXPECT_EQ(f.store->unconsumed.back()->TransactionId(), "C");

    f.store->unconsumed.clear();
    // Finding nothing to deliver is a success, not a failure.
    const Consolidated none = Consolidate();
    EXPECT_TRUE(none.result->IsSuccess());
    EXPECT_TRUE(none.granted.empty());
}

TEST_F(PurchaseFlows, ACardFoundByConsolidationIsAnnouncedToItsView) {
    // The analytics name marks the pack as a card here; its product identifier stays the same and
    // is what gets announced together with the order id.
    pack->m_analyticsName = "weeklyCard";
    std::vector<std::string> announced;
    InAppPurchase::CardResCallBack += {
        kNoOwner, [&announced](std::string product, std::string order) { announced.push_back(product + "/" + order); }};
    f.store->unconsumed = {ScriptedStore::Paid("gems_6", "W1")};
    Consolidate();
    EXPECT_EQ(announced, std::vector<std::string>{"gems_6/W1"});
    // The callback list is static and the handler refers to a local vector, so it must be emptied
    // before this test ends.
    InAppPurchase::CardResCallBack.Clear();
}

TEST_F(PurchaseFlows, AnAlreadyOwnedProductIsTakenFromItsUnconsumedPurchase) {
    f.store->payment = Code::CustomError;
    f.store->alreadyOwned = true;
    // The payment itself fails, but the store says the product is owned, so the front looks for an
    // open order of that product and grants it.
    f.store->unconsumed = {ScriptedStore::Paid("gems_6", "OWNED")};
    const int before = Gems();
    EXPECT_TRUE(Buy()->IsSuccess());
    EXPECT_EQ(Gems(), before + 60);

    f.store->unconsumed.clear();
    const auto failed = Buy();
    EXPECT_EQ(failed->MyCode, Code::CustomError);
    // With no open order left the original error is returned. It is reported under the purchase,
    // even though the unconsumed orders were looked up on the way.
    EXPECT_EQ(failed->Process, Process::MakePurchase);
    EXPECT_EQ(f.front->CurrentProcess(), Process::None);
}

TEST_F(PurchaseFlows, ACancelledOrFailedPaymentChangesNothing) {
    // This field is static and may hold a value from another test, so a known one is set to show
    // that failures leave it alone.
    InAppPurchase::mLastIapDone = "earlier";
    const int before = Gems();
    f.store->payment = Code::UserCancelled;
    EXPECT_EQ(Buy()->MyCode, Code::UserCancelled);  // and no error is logged

    f.store->payment = Code::UnknownError;
    ExpectError("Make-Purchase... FAILED!  gems_6 : 4:UnknownError");
    EXPECT_EQ(Buy()->MyCode, Code::UnknownError);
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(InAppPurchase::mLastIapDone, "earlier");
    EXPECT_TRUE(f.front->isNeverPurchased());

    // A missing product or callback is rejected by an exception, which must not leave the front
    // marked as busy.
    EXPECT_THROW(f.front->MakePurchase(nullptr, Origin::QRV, {kNoOwner, [](Ref<IAPResult>) {}}), ArgumentError);
    EXPECT_THROW(f.front->MakePurchase(pack, Origin::QRV, nullptr), ArgumentError);
    EXPECT_EQ(f.front->CurrentProcess(), Process::None);
}

TEST_F(PurchaseFlows, APurchaseWhileAConsolidationRunsIsToldTheStoreIsBusy) {
    // Only the busy mark is taken and no consolidation really runs, so the state holds for the
    // whole test.
    ASSERT_TRUE(f.front->TrySetBusy(Process::ConsolidatePurchases));
    AllowError("it is already BUSY by: ConsolidatePurchases");
    AllowError("EnsureReady failed");
    const auto busy = Buy();
    EXPECT_EQ(busy->MyCode, Code::IapActionInProgress);
    // The refused purchase must not release a mark that belongs to another process, nor may it
    // reach the store.
    EXPECT_EQ(f.front->CurrentProcess(), Process::ConsolidatePurchases);
    EXPECT_TRUE(f.store->calls.empty());
}
