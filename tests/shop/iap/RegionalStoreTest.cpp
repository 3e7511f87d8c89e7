/*
 * Starts the game on its packed product table and checks the store that results: which products
 * are listed, which keys find them, and what a reissued order or a gift code grants. The table is
 * read while the game starts, so a test that changes it provides the new bytes and registers the
 * expected errors before it creates the Game. Later checks go through the shared store instance
 * and the root player stats.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "engine/resources/Content.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/store/OneKeyFullLocalStoreProduct.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/StelwinIAPManager.h"
#include "regional/store/tables/IAPAndroid.h"
#include "regional/store/tables/TablePacker.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

using Tarvo::InAppPurchase;
namespace Packer = ClientExcelData::TablePacker;

InAppPurchase& Store() { return *InAppPurchase::Instance(); }

/// The shipped product table's source with these lines added, packed where the game reads it.
void ShipProductTableWith(const std::string& lines) {
    // The new lines are joined straight onto the shipped source, so each one has to end in its own
    // line break, as Row makes it.
    const std::string source = engine::Content::ReadFile("tables/IAP_Android.tsv") + lines;
    engine::Content::Provide("resources/Buffers/IAPAndroid.bytes",
                             Packer::Pack(ClientExcelData::IAPAndroid::Schema(), source, "IAP_Android.tsv"));
}

/// A row of the product table, all columns in order.
std::string Row(const std::vector<std::string>& cells) {
    std::string line;
    // A tab goes before every cell but the first, so {"a", "b"} becomes a, tab, b and a line
    // break. Cells are not escaped: a tab inside one would shift all the columns after it.
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line + "\n";
}

// The cells stand in the order of the table's columns, so a change to the schema has to be
// repeated here at the same position. The product id is derived from the name: "gems30b" is looked
// up as "com.test.gems30b".
std::vector<std::string> GemRow(std::string id, std::string name, std::string price, std::string propId) {
    return {id,
            "1",
            name,
            "false",
            "false",
            "0",
            "77",
            "false",
            "0",
            "com.test." + name,
            price,
            "",
            "0",
            "",
            "",
            propId,
            "QRV_PROP_GEMS_NAME",
            "",
            "0",
            "true",
            "0",
            "",
            "0",
            "0",
            "0",
            "0",
            "Gems",
            "",
            "",
            "",
            ""};
}

}  // namespace

TEST(RegionalStore, SellsWhatTheProductTableLists) {
    Game game;
    game.GoToMainMenu();
    const auto gems = Store().GetByProductId("com.tarvo.Gulpy.gems30").As<Tarvo::IAP::GemsLocalStoreProduct>();
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->NumGems(), 320);
    EXPECT_EQ(gems->UsdPriceEstimation(), 30);
    EXPECT_EQ(InAppPurchase::coinProductLis.size(), 6u);
    // The redeem-only and legacy packs are not sold; the event modes' passes and packs are.
    EXPECT_EQ(InAppPurchase::packProductLis.size(), 31u);
    // A full unlock is found by its shark. The value none has no such product and gives an empty
    // result.
    const auto full = Store().getOneKeyFull(SharkType::reef);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->UsdPriceEstimation(), 6);
    EXPECT_FALSE(Store().getOneKeyFull(SharkType::none));
    const auto tiger = StelwinIAPManager::Instance()->getIAPData("tigerPack").As<QRV::PackLocalStoreProduct>();
    ASSERT_TRUE(tiger);
    EXPECT_EQ(tiger->Goods().Sharks().front(), SharkType::tiger);
    // The prop id and the product id must lead to the same product object, since callers reach the
    // store with either key.
    EXPECT_EQ(Store().getByPropID(gems->brisak.propID), Store().GetByProductId("com.tarvo.Gulpy.gems30"));
    EXPECT_EQ(Store().getPurchaseDataByProdID("com.tarvo.Gulpy.gems30")->productPrice, 30);
    EXPECT_TRUE(Store().NeedCountTowardsRecharge(gems->brisak.propID));
    EXPECT_FALSE(Store().NeedCountTowardsRecharge(std::string_view("no such prop")));
}

TEST(RegionalStore, ARowAddedToTheTableIsOnSaleAtTheNextStartAndABrokenOneIsSkipped) {
    // Of the three rows, 901 has a usable price and goes on sale. Row 902 has the word "six" where
    // a number belongs, which raises the error expected below.
    ShipProductTableWith(Row(GemRow("900", "gems12", "12", "7001")) +  // not a price point: not sold
                         Row(GemRow("901", "gems30b", "30", "7002")) + Row(GemRow("902", "gemsOdd", "six", "7003")));
    // The message names the row by its id, 902, and not by its place in the table.
    ExpectError("表格IAPAndroid 第902行不能成为商品");
    Game game;
    game.GoToMainMenu();
    EXPECT_TRUE(Store().GetByProductId("com.test.gems30b"));
    EXPECT_FALSE(Store().GetByProductId("com.test.gems12"));
    EXPECT_FALSE(Store().GetByProductId("com.test.gemsOdd"));
    EXPECT_TRUE(Store().GetByProductId("com.tarvo.Gulpy.gems648"));  // the rows after a broken one are still sold
}

TEST(RegionalStore, AProductTableCutShortSellsNothingAndTheGameGoesOn) {
    const std::string whole = engine::Content::ReadFile("resources/Buffers/IAPAndroid.bytes");
    // The first half of the bytes could still contain whole rows, yet none of them is sold: a read
    // error drops the table as a whole. The game must still reach the main menu.
    engine::Content::Provide("resources/Buffers/IAPAndroid.bytes", whole.substr(0, whole.size() / 2));
    ExpectError("表格IAPAndroid 读取错误");
    AllowError("key pyro 在IAP表中未找到!");  // the summer celebration's target, which the table no longer has
    Game game;
    game.GoToMainMenu();
    EXPECT_TRUE(InAppPurchase::coinProductLis.empty());
    EXPECT_FALSE(Store().GetByProductId("com.tarvo.Gulpy.gems30"));
}

TEST(RegionalStore, AReissuedOrderIsGrantedOnceAndFiledInTheHistory) {
    Game game;
    game.GoToMainMenu();
    // The pack is fetched by name for its prop id and then looked up again by that id, so the
    // order is built on the product the store itself returns.
    const auto pack = Store().getByPropID(
        StelwinIAPManager::Instance()->getIAPData("tigerPack").As<QRV::PackLocalStoreProduct>()->brisak.propID);
    ASSERT_TRUE(pack);
    PurchaseCallbackData order = PurchaseCallbackData::createDefault(pack->ProductIdentifier());
    // Both reissue calls carry this order id. The first one grants the pack and files the order,
    // and the second is refused because of the repeated id.
    order.orderId = "1700000000000001";
    const int gems = SharkStats::OfRoot()->PremiumCurrency;
    EXPECT_TRUE(Store().reissue(pack, order));
    EXPECT_FALSE(SharkStats::OfRoot()->GetStats(SharkType::tiger)->m_progress.playLocked);
    EXPECT_FALSE(Store().reissue(pack, order));
    // Compared after both calls: a rise of 400 rather than 800 shows that the refused one added no
    // gems.
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, gems + 400);
    EXPECT_TRUE(Store().isPurchased(pack->ProductIdentifier()));
}

TEST(RegionalStore, AGiftCodeGrantsThePackWhosePackageItNames) {
    Game game;
    game.GoToMainMenu();
    const auto pack = StelwinIAPManager::Instance()->getIAPData("hammerheadPack").As<QRV::PackLocalStoreProduct>();
    // The code entered is the pack's own package id, and the answer is the product that was
    // granted.
    EXPECT_EQ(Store().redeem(pack->brisak.packageId), Tarvo::InAppPurchase::Product(pack));
    EXPECT_FALSE(SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress.playLocked);
    // A code that matches no package grants nothing and gives an empty result.
    EXPECT_FALSE(Store().redeem("123456"));
}
