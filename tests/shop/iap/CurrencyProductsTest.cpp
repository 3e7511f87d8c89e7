/*
 * Tests the currency products themselves, without a store: what a finished purchase grants and
 * records, which redeem codes and reissues a pack accepts, and how it describes itself. Small
 * builders create packs and transactions, and the grants land in the running game's balances. The
 * doubling of a first purchase depends on an entry in the user data, which the tests create
 * explicitly. The last test reads the product lists offered by the shop's settings.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Value.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/shell/save/QRVTool.h"
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/iap/Content_IAP.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "support/Game.h"

namespace {

using Tarvo::IAP::CoinsLocalStoreProduct;
using Tarvo::IAP::GemsLocalStoreProduct;

constexpr std::string_view kDoubled = "DOUBLE_REWARD_TO_FIRST_CHARGE";

// The price estimate of 6 is what the value per price falls back on while no store price is known.
Ref<CoinsLocalStoreProduct> Coins(std::string id, int coins) {
    const auto product = New<CoinsLocalStoreProduct>();
    product->m_productIdentifier = std::move(id);
    product->m_analyticsName = "coins" + std::to_string(coins);
    product->m_numCoins = coins;
    product->m_usdPriceEstimation = 6;
    return product;
}

// Sets no price estimate, which leads to the fallback of dividing by one: 500 gems give 500.
Ref<GemsLocalStoreProduct> GemsOf(std::string id, int gems) {
    const auto product = New<GemsLocalStoreProduct>();
    product->m_productIdentifier = std::move(id);
    product->m_analyticsName = "gems" + std::to_string(gems);
    product->m_numGems = gems;
    return product;
}

// The middle argument is the transaction id, the one that comes back in the purchase record.
auto Paid(std::string id) { return New<Tarvo::IAP::IAPTransaction>("p", std::move(id), "t"); }

}  // namespace

TEST(CurrencyPacks, TheFirstPurchaseOfEachIdIsDoubledButItsRecordKeepsTheBaseCount) {
    Game game;
    game.GoToMainMenu();
    SharkStats& stats = *SharkStats::OfRoot();

    // Without the save's entry nothing is doubled, and nothing is written.
    const auto coins = Coins("coins_6", 300);
    const int before = stats.Currency;
    coins->Finalise(Paid("A"));
    EXPECT_EQ(stats.Currency, before + 300);
    EXPECT_TRUE(QRV::QRVTool::getUserDataDictionaryByKey(kDoubled).IsNull());

    // An empty map is enough to switch the doubling on. The marks of the ids that have used it are
    // kept inside.
    QRV::QRVTool::setUserDataDictionaryByKey(kDoubled, Value::NewMap());
    const auto record = coins->Finalise(Paid("B"));
    // A added the plain 300 and B a doubled 600, which makes 900.
    EXPECT_EQ(stats.Currency, before + 900);
    EXPECT_EQ(coins->GetUIShowNum(), 600);
    // The record keeps the base 300, while the display number and the mark in the user data hold
    // the doubled 600.
    EXPECT_EQ(record->Coins, 300);
    EXPECT_EQ(record->Gems, 0);
    EXPECT_EQ(record->TransactionId, "B");
    EXPECT_EQ(QRV::QRVTool::getUserDataDictionaryByKey(kDoubled).GetOr("double_coins_6", 0), 600);
    coins->Finalise(Paid("C"));
    // C is the second marked purchase of this id and adds the plain 300.
    EXPECT_EQ(stats.Currency, before + 1200);

    // Another id has a mark of its own; the same id shares one.
    const int gems = stats.PremiumCurrency;
    GemsOf("gems_6", 60)->Finalise(Paid("D"));
    EXPECT_EQ(stats.PremiumCurrency, gems + 120);
    // A new product object with a known id gets no second doubling, because the mark belongs to
    // the id and not to the object.
    Coins("coins_6", 300)->Finalise(Paid("E"));
    EXPECT_EQ(stats.Currency, before + 1500);
}

TEST(CurrencyPacks, GiveCodesOnlyForTheirOwnPackageAndReissueOnlyTheirOwnItem) {
    Game game;
    game.GoToMainMenu();
    const auto gems = GemsOf("gems_6", 60);
    EXPECT_FALSE(gems->redeem(""));  // no package: no code fits, the empty one neither
    // The pack carries two identifiers with different uses: redeem compares the code with
    // packageId, while canReissue and the payment's product code go by propID.
    gems->brisak = {.propID = "1001", .propName = "QRV_GEMS_60", .propDes = "QRV_GEMS_60_DES", .packageId = "77"};
    const int before = SharkStats::OfRoot()->PremiumCurrency;
    EXPECT_FALSE(gems->redeem("78"));
    EXPECT_TRUE(gems->redeem("77"));
    RunSeconds(3);  // the arrival is animated
    // Exactly 60 in total shows that the refused code "78" granted nothing.
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, before + 60);

    EXPECT_TRUE(gems->canReissue("1001"));
    EXPECT_FALSE(gems->canReissue(""));
    EXPECT_FALSE(gems->canReissue("1002"));

    // The payment carries the localised name, not the key stored in propName.
    const PurchaseData payment = *gems->generatePurchaseData();
    EXPECT_EQ(payment.productID, "gems_6");
    EXPECT_EQ(payment.productCode, "1001");
    EXPECT_EQ(payment.productName, Localization::instance()->Get("QRV_GEMS_60"));
}

TEST(CurrencyPacks, DescribeThemselvesForTheStoreAndTheLog) {
    const auto coins = Coins("coins_6", 1200);
    EXPECT_EQ(coins->GetPackTitle(), "1,200 " + Localization::instance()->Get("FE_POPUP_IAP_COINS"));
    EXPECT_EQ(coins->AnalyticsType(), "Standard");
    EXPECT_EQ(coins->AnalyticsAmount(), "1200");
    // Before the store has described the product, the price, currency and product id print as
    // empty, which leaves two spaces after "by".
    EXPECT_EQ(coins->ToString(), "coins1200: 1200 COINS by  [] (about $6) ProductID: ");
    EXPECT_FALSE(coins->HasLoaded());
    EXPECT_EQ(coins->GetUIShowNum(), 1200);

    // Per unit of the store's price, else of the estimate, else per one.
    EXPECT_EQ(coins->AmountPerPrice(), Decimal(200));
    coins->SetRemoteProductInfo(
        New<Tarvo::IAP::RemoteStoreProductInfo>("coins_6", "¥8.00", "8.00", Decimal::FromText("8.00"), "CNY"));
    EXPECT_EQ(coins->AmountPerPrice(), Decimal(150));
    EXPECT_EQ(coins->ToString(), "coins1200: 1200 COINS by ¥8.00 [CNY] (about $6) ProductID: coins_6");
    EXPECT_EQ(GemsOf("gems_0", 500)->AmountPerPrice(), Decimal(500));
    EXPECT_EQ(GemsOf("gems_0", 500)->AnalyticsType(), "Premium");

    const auto adsFree = New<AdsFreeOfferLocalStoreProduct>();
    adsFree->m_analyticsName = "adsfree2";
    adsFree->m_usdPriceEstimation = 30;
    EXPECT_EQ(adsFree->ToString(), "adsfree2: A DiscoveryPack by  [] (about $30) ProductID: ");
    EXPECT_EQ(adsFree->AnalyticsType(), "Standard");
    EXPECT_EQ(adsFree->AnalyticsAmount(), "0");
    EXPECT_EQ(adsFree->GetPackTitle(), Localization::instance()->Get("TID_POPUP_NOADS_TITLE"));
}

TEST(Content_IAP, ListsTheRegionalPacksAndTheirIdsAndSellsNoSharkOrDiscoveryPack) {
    Game game;
    game.GoToMainMenu();
    const Content_IAP& content = *Rozu::_Instance->m_settingsIAP;
    // The list is static and shared, and the packs are added after the content was set up. They
    // must still appear, so the content has to read the list at each call.
    Tarvo::InAppPurchase::gemProductLis.push_back(GemsOf("gems_98", 980));
    Tarvo::InAppPurchase::gemProductLis.push_back(GemsOf("gems_6", 60));
    const auto gems = content.m_gemsIAP();
    ASSERT_EQ(gems.size(), Tarvo::InAppPurchase::gemProductLis.size());
    // The list is handed out by value: clearing this copy must not empty the shop.
    auto copy = content.m_gemsIAP();
    copy.clear();
    EXPECT_EQ(content.m_gemsIAP().size(), gems.size());
    const std::vector<std::string> ids = content.m_gemsProducts();
    ASSERT_EQ(ids.size(), gems.size());
    // Ids and packs are matched by position, so both lists must keep the same order.
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], gems[i]->ProductIdentifier());
    EXPECT_EQ(content.m_coinsProducts().size(), content.m_coinsIAP().size());
    EXPECT_TRUE(content.m_sharkOffersIAP().empty());
    EXPECT_TRUE(content.m_discoveryPacksIAP().empty());
    EXPECT_TRUE(content.m_adsFreeOfferIAP.empty());
}
