/*
 * Grants packs as if their payments had come through and checks what is noted beside the goods
 * themselves. Finalise is the way in for a payment and redeem for a gift code; the results are
 * read from the one-time pack manager, the random shark manager and QuickSave.
 */
#include <gtest/gtest.h>

#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/randomshark/NewRandomSharkManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QuickSave.h"
#include "shop/iap/IAPTransaction.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

Ref<QRV::PackLocalStoreProduct> PackNamed(std::string analyticsName, std::string productId) {
    const auto pack = New<QRV::PackLocalStoreProduct>();
    pack->analyticsName = std::move(analyticsName);
    pack->productIdentifier = std::move(productId);
    // The parameters have been moved from by now, so the ids are built from the pack's own name.
    pack->brisak = {.propID = "1" + pack->analyticsName, .packageId = "9" + pack->analyticsName};
    return pack;
}

Ref<Tarvo::IAP::IAPTransaction> Order(std::string id) {
    return New<Tarvo::IAP::IAPTransaction>("p", std::move(id), "");
}

// The game is declared first and so exists before the managers are fetched; the menu is opened
// once all three are in place.
class PaidGrants : public testing::Test {
protected:
    PaidGrants() { game.GoToMainMenu(); }

    Game game;
    FirstchargeUIManager& packs = *FirstchargeUIManager::Instance();
    NewRandomSharkManager& randomPacks = *NewRandomSharkManager::Instance();
};

}  // namespace

TEST_F(PaidGrants, EachOneTimePackIsNotedAsBoughtWhenItsPaymentIsGranted) {
    PackNamed("firstcharge", "p.first")->Finalise(Order("A"));
    PackNamed("newfirstcharge", "p.new")->Finalise(Order("B"));
    PackNamed("AssistanceGift", "p.help")->Finalise(Order("C"));
    EXPECT_TRUE(packs.elevenFirstchargeResult);
    EXPECT_TRUE(packs.firstchargeResult);
    EXPECT_TRUE(packs.assistancePackageResult);

    EXPECT_FALSE(packs.dragonFishPackageResult());
    // The state is read before and after, so the pack granted in between is what turned it on.
    PackNamed("longyuGift", "p.dragon")->Finalise(Order("D"));
    EXPECT_TRUE(packs.dragonFishPackageResult());
    EXPECT_FALSE(packs.getNewBuyPackageState("SABSET"));
    PackNamed("SABSET", "p.pirate")->Finalise(Order("E"));
    EXPECT_TRUE(packs.getNewBuyPackageState("SABSET"));
}

TEST_F(PaidGrants, APaidRandomSharkPackOwesItsRollAndOtherPacksOweNothing) {
    PackNamed("tigerPack", "com.tarvo.Gulpy.expand2")->Finalise(Order("A"));
    EXPECT_EQ(randomPacks.firstOwedRoll(), "");

    const std::string alien = "com.morvane.gulpychinesesimplified.New201811024";
    PackNamed("randomAlien", alien)->Finalise(Order("B"));
    // The roll is owed under new_ and the product identifier, and stays owed until it is cleared
    // by that same key.
    EXPECT_EQ(randomPacks.firstOwedRoll(), "new_" + alien);
    EXPECT_TRUE(randomPacks.owesRoll("new_" + alien));
    randomPacks.clearOwedRoll("new_" + alien);
    EXPECT_EQ(randomPacks.firstOwedRoll(), "");
}

TEST_F(PaidGrants, ACardsOrderIsKeptOnTheDeviceUntilItIsRegistered) {
    PackNamed("weeklyCard", "p.week")->Finalise(Order("W1"));
    PackNamed("monthlyCard", "p.month")->Finalise(Order("M1"));
    // An order of another kind of pack, to show that only those of the two cards are kept, by
    // transaction id with the product id as value.
    PackNamed("tigerPack", "p.tiger")->Finalise(Order("T1"));
    const QRV::QuickSave::OrderList orders = QRV::QuickSave::Instance().LoadOrders();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders.at("W1"), "p.week");
    EXPECT_EQ(orders.at("M1"), "p.month");
}

TEST_F(PaidGrants, AGiftCodeGrantsThePackWithoutNotingAPayment) {
    const auto pack = PackNamed("firstcharge", "p.first");
    // The code is the package id that PackNamed makes, 9 and the name. The pack accepts it, while
    // the flag that marks a purchase stays off.
    ASSERT_TRUE(pack->redeem("9firstcharge"));
    EXPECT_FALSE(packs.elevenFirstchargeResult);
}
