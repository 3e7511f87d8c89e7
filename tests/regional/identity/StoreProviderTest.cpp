#include <gtest/gtest.h>

#include "app/localization/Localization.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/identity/QRVIAPProvider_Android.h"
#include "regional/store/OneKeyFullLocalStoreProduct.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QRVVantorPlayerReceiver.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

using standins::Payment;
using Tarvo::IAPResult;
using Code = IAPResult::Code;
namespace Payments = standins::Payments;

Ref<QRV::PackLocalStoreProduct> Pack(std::string id, int yuan) {
    const auto pack = New<QRV::PackLocalStoreProduct>();
    pack->productIdentifier = std::move(id);
    pack->usdPriceEstimation = yuan;
    pack->brisak = {
        .propID = "20" + std::to_string(yuan), .propName = "QRV_PROP_GEMS_NAME", .propDes = "", .packageId = ""};
    return pack;
}

/// The provider over the operator stand-in, with the game's receiver between them.
class StoreProvider : public testing::Test {
protected:
    struct Outcome {
        Ref<IAPResult> result;
        Ref<Tarvo::IAP::IIAPTransaction> transaction;
        int calls = 0;
    };

    std::shared_ptr<Outcome> Buy(const Ref<QRV::LocalStoreProduct>& product) {
        auto outcome = std::make_shared<Outcome>();
        provider->StartPurchase(product,
                                {kNoOwner, [outcome](Ref<IAPResult> result, Ref<Tarvo::IAP::IIAPTransaction> paid) {
                                     outcome->result = result;
                                     outcome->transaction = paid;
                                     ++outcome->calls;
                                 }});
        RunFrames(3);
        return outcome;
    }
    std::string Consume(const Ref<Tarvo::IAP::IIAPTransaction>& transaction) {
        std::string answer;
        provider->ConsumePurchase(transaction,
                                  {kNoOwner, [&answer](Ref<IAPResult> result) { answer = result->ToString(); }});
        return answer;
    }

    const Handle<GameObject> splash = Instantiate(Resources::Load<GameObject>("QRVSplashLoader"));
    const Ref<QRV::QRVIAPProvider_Android> provider = New<QRV::QRVIAPProvider_Android>();
    const Ref<QRV::PackLocalStoreProduct> gems = Pack("gems30", 30);
    const Ref<QRV::PackLocalStoreProduct> coins = Pack("coins6", 6);
};

}  // namespace

TEST_F(StoreProvider, PricesInWholeYuan) {
    std::optional<std::vector<Ref<Tarvo::IAP::IRemoteStoreProductInfo>>> infos;
    provider->QueryInventory({gems, coins}, {kNoOwner, [&infos](Ref<IAPResult> result, auto answer) {
                                                 EXPECT_TRUE(result->IsSuccess());
                                                 infos = answer;
                                             }});
    ASSERT_TRUE(infos && infos->size() == 2u);
    const auto& first = *infos->front();
    EXPECT_EQ(first.ProductIdentifier(), "gems30");
    EXPECT_EQ(first.FormattedPrice(), Localization::instance()->Get("QRV_IAP_PRICE_RMB", 30));
    EXPECT_EQ(first.NonFormattedPrice(), "30");
    EXPECT_EQ(first.Price(), Decimal(30));
    EXPECT_EQ(first.CurrencyCode(), "qrvCurrencyCode");
}

TEST_F(StoreProvider, KeepsAPaidOrderOnceUntilItIsConsumedAndThenReportsItDone) {
    Payments::Next(Payment::AnswerTwice);
    const auto bought = Buy(gems);
    ASSERT_EQ(bought->calls, 1);
    EXPECT_TRUE(bought->result->IsSuccess());
    const standins::Order order = Payments::Orders().at(0);
    EXPECT_EQ(bought->transaction->TransactionId(), order.id);
    EXPECT_EQ(bought->transaction->ProductIdentifier(), "gems30");
    EXPECT_EQ(provider->UnconsumedTransactions().size(), 1u);
    EXPECT_EQ(Payments::Orders().at(0).state, "paid");  // not done until the store front has saved the grant

    EXPECT_EQ(Consume(bought->transaction), "1:Success, SDK Error: \"\"");
    EXPECT_TRUE(provider->UnconsumedTransactions().empty());
    RunFrames(1);  // the operator keeps its book on a thread of its own
    EXPECT_EQ(Payments::Orders().at(0).state, "complete");
    EXPECT_EQ(Consume(bought->transaction), "6:CustomError, SDK Error: \"no find\"");
}

TEST_F(StoreProvider, ADeclinedOrClosedPaymentFailsWithTheOperatorsStatus) {
    Payments::Next(Payment::Decline);
    Payments::Next(Payment::Cancel);
    EXPECT_EQ(*Buy(gems)->result->InternalErrorMessage, "statusCode: -1 , productID: gems30");
    EXPECT_EQ(*Buy(coins)->result->InternalErrorMessage, "statusCode: 103 , productID: coins6");
    Payments::Next(Payment::Nonsense);
    ExpectError("PurchaseSucceededCallback brisak is null. JsonData : <html>");
    EXPECT_EQ(*Buy(gems)->result->InternalErrorMessage, "statusCode: 0 , productID: gems30");
    EXPECT_TRUE(provider->UnconsumedTransactions().empty());
    EXPECT_EQ(Payments::Orders().size(), 1u);  // the unreadable answer was paid: the next start reissues it
}

TEST_F(StoreProvider, AProductTheOperatorCannotChargeForIsRefused) {
    /// A product of another store, which the operator knows nothing of.
    struct ElsewhereProduct : QRV::OneKeyFullLocalStoreProduct {
        std::optional<PurchaseData> generatePurchaseData() const override { return std::nullopt; }
    };
    const auto pack = New<ElsewhereProduct>();
    pack->productIdentifier = "elsewhere";
    const auto refused = Buy(pack);
    EXPECT_EQ(refused->result->MyCode, Code::MissingRemoteStoreProductInfos);
    EXPECT_TRUE(Payments::Orders().empty());
}

TEST_F(StoreProvider, AnOrderWithoutAnIdGetsOneMadeOfItsProductAndTime) {
    PurchaseCallbackData answer = PurchaseCallbackData::createDefault("gems30");
    answer.orderId = std::nullopt;
    answer.purchaseTime = 638000000000000000;
    EXPECT_EQ(QRV::QRVIAPProvider_Android::TransactionOf(answer)->TransactionId(), "QRVgems30_638000000000000000");
    answer.orderId = "";
    EXPECT_EQ(QRV::QRVIAPProvider_Android::TransactionOf(answer)->TransactionId(), "");
}

TEST(StoreProviderReadiness, AnswersAfterSevenTenthsOfASecondOfRealTimeEvenWhenPaused) {
    Game game;
    game.GoToMainMenu();
    const auto provider = New<QRV::QRVIAPProvider_Android>();
    Time::SetScale(0);
    bool ready = false;
    const float start = Time::UnscaledNow();
    provider->EnsureAvailable({kNoOwner, [&ready](Ref<IAPResult> result) { ready = result->IsSuccess(); }});
    RunSeconds(0.6);
    EXPECT_FALSE(ready);
    RunSeconds(0.2);
    EXPECT_TRUE(ready);
    EXPECT_GE(Time::UnscaledNow() - start, 0.7f);
    Time::SetScale(1);
}

TEST(StoreProviderOnSale, ALateAnswerIsKeptButSettlesOnlyItsOwnPayment) {
    Game game;
    game.GoToMainMenu();
    Tarvo::InAppPurchase& store = *Tarvo::InAppPurchase::Instance();
    const auto provider = store.mProvider.As<QRV::QRVIAPProvider_Android>();
    ASSERT_TRUE(provider);
    int givenUpCalls = 0, nextCalls = 0;
    Ref<IAPResult> givenUp, next;
    Payments::Next(Payment::AnswerLate);
    provider->StartPurchase(store.GetByProductId("com.tarvo.Gulpy.gems30"),
                            {kNoOwner, [&](Ref<IAPResult> result, auto) { givenUp = result, ++givenUpCalls; }});
    RunFrames(3);
    provider->userCancelled();
    EXPECT_EQ(givenUp->MyCode, Code::UserCancelled);

    Payments::Next(Payment::NeverAnswer);
    provider->StartPurchase(store.GetByProductId("com.tarvo.Gulpy.coins6"),
                            {kNoOwner, [&](Ref<IAPResult> result, auto) { next = result, ++nextCalls; }});
    RunFrames(3);
    Payments::DeliverLateAnswers();
    RunFrames(3);
    EXPECT_EQ(nextCalls, 0);
    EXPECT_EQ(givenUpCalls, 1);
    ASSERT_EQ(provider->UnconsumedTransactions().size(), 1u);
    EXPECT_EQ(provider->UnconsumedTransactions()[0]->ProductIdentifier(), "com.tarvo.Gulpy.gems30");
    provider->userCancelled();
    EXPECT_EQ(next->MyCode, Code::UserCancelled);
}
