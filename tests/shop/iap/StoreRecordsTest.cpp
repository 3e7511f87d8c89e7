/*
 * Tests the small value types behind the store without starting the game: results with their
 * player texts, price information, single transactions and the transaction history. Saved forms
 * are compared as exact JSON, because existing saves depend on the key names and on which fields
 * are left out. The history tests rely on the transaction id as the sole key and on entries
 * keeping their order through a save and a load.
 */
#include <gtest/gtest.h>

#include "app/localization/Localization.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace {

using Tarvo::IAPProcess;
using Tarvo::IAPResult;
using Tarvo::IAP::IAPTransaction;
using Tarvo::IAP::IAPTransactionHistory;
using Code = IAPResult::Code;

std::string Text(std::string_view key) { return Localization::instance()->Get(key); }

Ref<IAPTransaction> Paid(std::string product, std::string id) {
    return New<IAPTransaction>(std::move(product), std::move(id), "token");
}

}  // namespace

TEST(IAPResult, NamesItsCodeAndProcessForThePlayer) {
    // Success and None have nothing to tell the player, so they give no text at all rather than an
    // empty one.
    EXPECT_EQ(IAPResult(Code::Success).GetLocalizedErrorMessage(), std::nullopt);
    EXPECT_EQ(IAPResult(Code::None).GetLocalizedErrorMessage(), std::nullopt);

    const IAPResult busy(Code::IapActionInProgress);
    // The process was not set and counts as 0, and the code is number 8, hence "[0-8]". The two
    // results below set their process and get 2 and 3 in its place.
    EXPECT_EQ(busy.GetLocalizedErrorMessage(), "[0-8] " + Text("MGS_ERROR_BUSY"));

    IAPResult query(Code::InternetNotReachable, "offline");
    query.Process = IAPProcess::QueryInventory;
    EXPECT_EQ(query.GetLocalizedErrorMessage(), "[2-9] " + Text("MGS_ERROR_NO_INTERNET"));

    IAPResult purchase(Code::UserCancelled);
    purchase.Process = IAPProcess::MakePurchase;
    EXPECT_EQ(purchase.GetLocalizedErrorMessage(), "[3-2] " + Text("FE_POPUP_RUDIDO_ERROR"));
}

TEST(IAPResult, AMessageAloneIsACustomErrorAndShowsInTheText) {
    // A lone string selects the constructor for custom errors, so no code has to be passed.
    const IAPResult custom("no find");
    EXPECT_EQ(custom.MyCode, Code::CustomError);
    EXPECT_FALSE(custom.IsSuccess());
    EXPECT_EQ(custom.ToString(), "6:CustomError, SDK Error: \"no find\"");
    // The quotes are written even when there is no message.
    EXPECT_EQ(IAPResult(Code::InPendingState).ToString(), "12:InPendingState, SDK Error: \"\"");
}

TEST(RemoteStoreProductInfo, WritesItsPriceExactly) {
    const Tarvo::IAP::RemoteStoreProductInfo info("gems_30", "30元", "30", Decimal::FromText("30.00"), "CNY");
    // The text "30.00" keeps both decimals through the Decimal. The plain price "30" does not
    // appear in the output.
    EXPECT_EQ(info.ToString(), "RemoteStoreProductInfo: gems_30, 30元, 30.00, CNY");
}

TEST(IAPTransaction, KeepsOnlyItsProductIdAndFactsAndTellsNullFactsFromNone) {
    const auto bought = Paid("coins_6", "A1");
    bought->SetPrePurchaseData(IAPTransaction::Facts{{"DollarPrice", "6"}, {"PurchasedTime", "1700000000"}});
    bought->SetOrigin("store");
    // Neither the origin nor the token is written. After a load the origin is therefore absent and
    // the token is empty, as checked below.
    EXPECT_EQ(
        engine::Json::Write(bought->Save()),
        R"({"ProductIdentifier":"coins_6","TransactionId":"A1","PrePurchaseData":{"DollarPrice":"6","PurchasedTime":"1700000000"}})");

    const IAPTransaction loaded(bought->Save());
    EXPECT_EQ(loaded.TransactionId(), "A1");
    EXPECT_EQ(loaded.PrePurchaseData()->at("PurchasedTime"), "1700000000");
    EXPECT_EQ(loaded.origin(), std::nullopt);
    EXPECT_EQ(loaded.Token(), "");

    // A null under the key loads as an empty set of facts, while a missing key loads as no facts.
    // The two must stay distinguishable.
    const IAPTransaction nullFacts(engine::Json::Parse(R"({"ProductIdentifier":"p","PrePurchaseData":null})"));
    ASSERT_TRUE(nullFacts.PrePurchaseData());
    EXPECT_TRUE(nullFacts.PrePurchaseData()->empty());
    EXPECT_FALSE(IAPTransaction(engine::Json::Parse(R"({"ProductIdentifier":"p"})")).PrePurchaseData());
    EXPECT_EQ(bought->ToString(), "ProductID=coins_6\nTransID=A1");
}

TEST(IAPTransactionHistory, FilesEachChargeOnceAndKeepsTheOrderThroughASave) {
    IAPTransactionHistory history;
    const auto first = Paid("gems_30", "B2");
    first->SetPrePurchaseData(IAPTransaction::Facts{{"DollarPrice", "30"}});
    history.AddTransaction(first);
    history.AddTransaction(Paid("coins_6", "A1"));
    // Dropped although the product differs, because "B2" is already filed. Three additions thus
    // leave two entries.
    history.AddTransaction(Paid("other", "B2"));
    EXPECT_THROW(history.AddTransaction(nullptr), engine::ArgumentError);
    ASSERT_EQ(history.Transactions().size(), 2u);
    EXPECT_TRUE(history.DoesTransactionExist(Paid("anything", "A1")));
    // Ids are compared with case, so "a1" is not "A1", and the product id plays no part.
    EXPECT_FALSE(history.DoesTransactionExist(Paid("coins_6", "a1")));

    IAPTransactionHistory reloaded;
    reloaded.Load(history.Save());
    ASSERT_EQ(reloaded.Transactions().size(), 2u);
    EXPECT_EQ(reloaded.Transactions()[0]->ProductIdentifier(), "gems_30");
    EXPECT_EQ(reloaded.Transactions()[0]->PrePurchaseData()->at("DollarPrice"), "30");
    EXPECT_EQ(reloaded.Transactions()[1]->TransactionId(), "A1");

    // A count of zero, a missing key and a null all mean an empty history. The first of them has
    // the two reloaded entries to clear, so loading does not add to what is there.
    for (const char* empty : {R"({"TransactionHistory":{"Count":0}})", "{}", "null"}) {
        reloaded.Load(engine::Json::Parse(empty));
        EXPECT_TRUE(reloaded.Transactions().empty()) << empty;
    }
    // An empty history still writes its count, so the key is present in the save.
    EXPECT_EQ(engine::Json::Write(IAPTransactionHistory().Save()), R"({"TransactionHistory":{"Count":0}})");
}
