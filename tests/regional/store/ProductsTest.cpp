/*
 * Follows the store's products from payment to grant in a running game, and the catalogue, order
 * store and settings around them. Product builds a pack with made-up ids, a test fills in its
 * goods, and Finalise, redeem or giveGiftPack hands them over; what arrived is read from the live
 * player state through the small helpers at the top. The last three tests do without a game and
 * work on stored preferences and singletons. An error message that a call is to log is announced
 * with ExpectError before that call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/TimeSpan.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/shell/events/QRVEventManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/store/OneKeyFullLocalStoreProduct.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QuickSave.h"
#include "regional/store/SettingsManager.h"
#include "regional/store/StelwinIAPManager.h"
#include "regional/store/StelwinPurchaseManager.h"
#include "regional/store/TierPackLocalStoreProduct.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

using QRV::ShopItemIAP;

// A reference into the running game's own stats: writing through it changes the player's progress,
// and a reference taken before a grant shows the grant.
SharkProgress& Progress(SharkType shark) { return QRV::QRVTool::sharkStats(shark)->m_progress; }
// Read anew on each call, so a test keeps the figure from before and compares the difference,
// whatever the player starts with.
int Coins() { return Rozu::_Instance->_SharkStats->Currency; }
int Gems() { return Rozu::_Instance->_SharkStats->PremiumCurrency; }
InventoryManager& Owned() { return *Rozu::_Instance->_InventoryManager; }
Ref<Tarvo::IAP::IAPTransaction> Paid(std::string id) { return New<Tarvo::IAP::IAPTransaction>("p", std::move(id), ""); }

// The ids differ by prefix so that a mix-up shows: 30 and the name for the operator's product, 9
// and the name for its gift code. The other two are text keys.
template <class T>
Ref<T> Product(std::string name) {
    const Ref<T> product = New<T>();
    product->analyticsName = name;
    product->productIdentifier = "com.test." + name;
    product->usdPriceEstimation = 30;
    product->brisak = {.propID = "30" + name,
                       .propName = "QRV_PROP_GEMS_NAME",
                       .propDes = "QRV_PROP_GEMS_DESC",
                       .packageId = "9" + name};
    return product;
}

class RegionalProducts : public testing::Test {
protected:
    RegionalProducts() { game.GoToMainMenu(); }

    Game game;
};

}  // namespace

TEST_F(RegionalProducts, APackUnlocksItsSharksAndGrantsItsGoodsOnce) {
    const auto pack = Product<QRV::PackLocalStoreProduct>("hammer");
    pack->goods->sharks = {SharkType::reef, SharkType::hammerhead};
    pack->goods->shopItemIaps = {{"Crown", 1}, {"Antidote", 2}};
    pack->goods->coins = 12000;
    pack->goods->gems = 30;
    EXPECT_FALSE(pack->needPurchase());  // the reef shark is owned already
    const int coins = Coins(), gems = Gems();

    // needPurchase answering false does not hold back the grant. The record lists both sharks,
    // also the reef shark that was owned before.
    const Ref<Tarvo::IAP::ReconcilableIAP> record = pack->Finalise(Paid("T1"));
    EXPECT_FALSE(Progress(SharkType::hammerhead).playLocked);
    EXPECT_EQ(Owned().GetItemQuantity("Antidote"), 2);
    EXPECT_TRUE(Owned().HasBoughtItem("Crown"));
    EXPECT_EQ(Coins(), coins + 12000);
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(pack->lastTransaction->TransactionId(), "T1");
    EXPECT_EQ(engine::Json::Write(record->Serialize()),
              R"({"Type":"PurchaseReconcilableData","TransactionId":"T1","NumCoins":12000,"NumGems":30,)"
              R"("ItemsObtained":{"Crown":1,"Antidote":2},"PromoRewards":{"reef":1,"hammerhead":1}})");
}

TEST_F(RegionalProducts, APackSaysWhatItGivesAndHowItSounds) {
    const auto pack = Product<QRV::PackLocalStoreProduct>("box");
    // The last name is no item of the shop and is left out of the title without spoiling the rest;
    // the single crown carries no count, the two monocles do.
    pack->goods->shopItemIaps = {{"Crown", 1}, {"Monocle", 2}, {"NoSuchThing", 1}};
    pack->goods->coins = 12000;
    Localization& texts = *Localization::instance();
    const std::string crown = Rozu::_Instance->_ShopManager->GetItemFromName("Crown")->LocalisedName();
    const std::string monocle = Rozu::_Instance->_ShopManager->GetItemFromName("Monocle")->LocalisedName();
    EXPECT_EQ(pack->GetPackTitle(), crown + ", " + monocle + "X2, 12,000 " + texts.Get("FE_POPUP_IAP_COINS"));
    EXPECT_EQ(pack->SoundToPlayOnPurchase(), SoundEffect::sfx_BuyCoins);
    // Each step adds to the goods already there, so gems outrank coins and a shark outranks both.
    pack->goods->gems = 1;
    EXPECT_EQ(pack->SoundToPlayOnPurchase(), SoundEffect::sfx_BuyGems);
    pack->goods->sharks = {SharkType::tiger};
    EXPECT_EQ(pack->SoundToPlayOnPurchase(), SoundEffect::sfx_BuyShark);

    EXPECT_TRUE(pack->needPurchase());
    // One item the player already owns is enough to turn the whole pack down, though the crown and
    // the tiger are still missing. The item itself puts the text for the player into reason.
    Owned().AddItemToInventory("Monocle", 1, false);
    std::string reason;
    EXPECT_FALSE(pack->goods->shopItemIaps[1].needPurchaseDO(reason));
    EXPECT_EQ(reason, texts.Get("IASP_TIP", monocle));
    EXPECT_FALSE(pack->needPurchase());

    EXPECT_EQ(pack->Discount(), "");
    pack->discount = "5";
    EXPECT_EQ(pack->Discount(), texts.Get("X_DISCOUNT", std::string("5")));
    EXPECT_EQ(pack->AnalyticsType(), "Pack");
    EXPECT_EQ(pack->AnalyticsAmount(), "1");
}

TEST_F(RegionalProducts, ABackPackPaysBackWhatThePlayerCannotCarry) {
    const auto pack = Product<QRV::BackLocalStoreProduct>("back");
    pack->goods->shopItemIaps = {{"Antidote", 3}};
    Owned().AddItemToInventory("Antidote", 9, false);
    const int coins = Coins();
    const int price = Rozu::_Instance->_ShopManager->GetItemFromName("Antidote")->priceInCoins;
    pack->Finalise(Paid("T2"));
    // 9 + 3 makes 12; ten are carried and the two left over are paid in coins at the shop's price.
    EXPECT_EQ(Owned().GetItemQuantity("Antidote"), 10);
    EXPECT_EQ(Coins(), coins + 2 * price);
}

TEST_F(RegionalProducts, AOneKeyFullTopsTheSharksThreeUpgrades) {
    const auto full = Product<QRV::OneKeyFullLocalStoreProduct>("full");
    full->shark = SharkType::reef;
    SharkProgress& progress = Progress(SharkType::reef);
    progress.biteLevel = 5;
    progress.speedLevel = 3;
    progress.boostLevel = 1;
    // Brings each upgrade to 5 from wherever it stood, so bite stays and boost climbs four levels.
    // No currency appears in the record.
    const Ref<Tarvo::IAP::ReconcilableIAP> record = full->Finalise(Paid("T3"));
    EXPECT_EQ(std::tie(progress.biteLevel, progress.speedLevel, progress.boostLevel), std::tuple(5, 5, 5));
    EXPECT_EQ(engine::Json::Write(record->Serialize()),
              R"({"Type":"PurchaseReconcilableData","TransactionId":"T3","SharkOfferedForIAP":"reef",)"
              R"("PromoRewards":{"oneKeyFull":1}})");
    EXPECT_EQ(full->GetPackTitle(), QRV::QRVTool::sharkStats(SharkType::reef)->LocalisedName() +
                                        Localization::instance()->Get("FE_UPGRADE_GET_MAX_LEVEL"));
    EXPECT_EQ(full->SoundToPlayOnPurchase(), SoundEffect::sfx_BuyCoins);
}

TEST_F(RegionalProducts, TheOperatorChargesReissuesAndRedeemsByItsOwnIds) {
    const auto pack = Product<QRV::PackLocalStoreProduct>("gift");
    pack->goods->gems = 50;
    const PurchaseData payment = *pack->generatePurchaseData();
    EXPECT_EQ(payment.productID, "com.test.gift");
    EXPECT_EQ(payment.productPrice, 30);
    EXPECT_EQ(payment.productName, Localization::instance()->Get("QRV_PROP_GEMS_NAME"));
    // Of the operator's two ids, this one, from propID, is charged and reissued; redeem goes by
    // packageId.
    EXPECT_EQ(payment.productCode, "30gift");
    EXPECT_TRUE(pack->canReissue("30gift"));
    EXPECT_FALSE(pack->canReissue(""));

    const int gems = Gems();
    EXPECT_FALSE(pack->redeem("nope"));
    EXPECT_TRUE(pack->redeem("9gift"));
    EXPECT_EQ(Gems(), gems + 50);
    // Without a package id the pack can no longer be redeemed.
    pack->brisak.packageId.clear();
    EXPECT_FALSE(pack->redeem(""));

    // Built without Product, so no price estimate is set and the payment comes to 0.
    QRV::TierPackLocalStoreProduct tier;
    tier.brisak.packageId = "77";
    EXPECT_TRUE(tier.redeem("77"));  // and grants nothing
    EXPECT_EQ(tier.generatePurchaseData()->productPrice, 0);
}

TEST_F(RegionalProducts, TheCatalogueFilesEachNameOnceAndGivesPacksAway) {
    StelwinIAPManager& catalogue = *StelwinIAPManager::Instance();
    const auto pack = Product<QRV::PackLocalStoreProduct>("summerPack");
    pack->goods->coins = 500;
    catalogue.addIAPData("summerPack", pack);
    // A second entry under the same name throws instead of replacing the first.
    EXPECT_THROW(catalogue.addIAPData("summerPack", pack), engine::KeyError);
    const int coins = Coins();
    EXPECT_TRUE(catalogue.giveGiftPack("summerPack"));
    EXPECT_EQ(Coins(), coins + 500);
    // A gift comes without a payment, so its transaction id is made up: QRV, the product
    // identifier, and an ending the test leaves open.
    EXPECT_TRUE(pack->lastTransaction->TransactionId().starts_with("QRVcom.test.summerPack_"));
    ExpectError("key autumnPack 在IAP表中未找到!");
    EXPECT_FALSE(catalogue.giveGiftPack("autumnPack"));

    EXPECT_EQ(StelwinIAPManager::GetMacStr(), StelwinIAPManager::GetMacStr());
    EXPECT_EQ(StelwinIAPManager::GetMacStr().size(), 36u);
}

TEST_F(RegionalProducts, AGivenGemProductSaysWhatItAddedAndTheBarCountsIt) {
    const int gems = Gems();
    ASSERT_TRUE(StelwinIAPManager::Instance()->giveGiftPack("gems_30"));
    const int added = Gems() - gems;
    EXPECT_EQ(added, 320);  // a gift is no purchase, so the first purchase doubles nothing
    // Gives the reward tip time to open and the currency bar time to count up to the new sum.
    RunSeconds(2);
    const Handle<QRV::QRVTipReward> tip = FindComponent<QRV::QRVTipReward>();
    ASSERT_TRUE(tip);
    std::vector<std::string> texts;
    for (const Handle<Label>& label : tip->GetGameObject()->GetComponentsInChildren<Label>())
        texts.push_back(label->GetText());
    EXPECT_THAT(texts, testing::Contains(Localization::instance()->Get("FE_POPUP_IAP_GEMS") + "X320"));
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrency(ECurrencyType::Gems), Gems());
}

TEST_F(RegionalProducts, TheServerChangesAPacksGoodsByItsName) {
    StelwinPurchaseManager& packs = *StelwinPurchaseManager::Instance();
    // Number 0 stands for no shark at all, where 7 becomes the shark with that number.
    EXPECT_TRUE(packs.getSharkGoods(0)->sharks.empty());
    EXPECT_EQ(packs.getSharkGoods(7)->sharks, std::vector<SharkType>{SharkType{7}});
    // An entry without an amount, such as Hat, is dropped and the rest are kept.
    const std::vector<ShopItemIAP> items = packs.getGoodsShopItems("Crown:1,Hat,Monocle:3");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].id + std::to_string(items[1].amount), "Monocle3");

    const auto pack = Product<QRV::PackLocalStoreProduct>("changing");
    pack->goods->shopItemIaps = {{"Crown", 1}};
    pack->goods->coins = 100;
    StelwinIAPManager::Instance()->addIAPData("changing", pack);
    // The message replaces the goods as a whole: what it does not mention is emptied, so the crown
    // goes and the coins fall from 100 to 0.
    packs.refreshPackData("changing", R"({"AnalyticsName":"changing","GoodsSharks":5})");
    EXPECT_EQ(pack->goods->sharks, std::vector<SharkType>{SharkType{5}});
    EXPECT_TRUE(pack->goods->shopItemIaps.empty());
    EXPECT_EQ(pack->goods->coins, 0);
    packs.refreshPackData("changing", R"({"AnalyticsName":"changing","GoodsShopItems":"Crown:2","GoodsGems":9})");
    EXPECT_EQ(pack->goods->shopItemIaps.at(0).amount, 2);
    EXPECT_EQ(pack->goods->gems, 9);

    // The name in the message must match the pack's, or nothing changes: the gems stay at 9.
    ExpectError("配置的ID和analyticsName对不上 不生效!changing   other");
    packs.refreshPackData("changing", R"({"AnalyticsName":"other","GoodsGems":1})");
    EXPECT_EQ(pack->goods->gems, 9);
    ExpectError("配置的 key  出错为 null!");
    packs.refreshPackData("changing", R"({"GoodsGems":1})");
    ExpectError("取到的修改礼包 金币钻石等字段:request Error:");
    // Text that is not JSON is logged and goes no further, while a bad amount below throws to the
    // caller.
    packs.refreshPackData("changing", "not json");
    EXPECT_THROW(packs.refreshPackData("changing", R"({"AnalyticsName":"changing","GoodsShopItems":"Crown:x"})"),
                 engine::FormatError);
}

// The window is tried from both sides, one minute short of thirty and one past it. Codes are kept
// in the preferences as JSON, each with the time of its use, so the entries are written before the
// codes are tried.
TEST(RegionalOrders, ARedeemCodeIsRefusedForHalfAnHourAfterItsUse) {
    std::vector<std::string> failures;
    QRVEventBus::Instance()->RegisterEvent(QRVEvents::GiftExchangeFailed,
                                           {kNoOwner, [&failures](QRVEvents, QRVEventArguments arguments) {
                                                failures.push_back(std::any_cast<std::string>(arguments[0]));
                                            }});
    const DateTime now = DateTime::Now();
    const Value used =
        Value::MapOf(std::map<std::string, std::string>{{"recent", (now - TimeSpan::FromMinutes(29)).ToString("o")},
                                                        {"old", (now - TimeSpan::FromMinutes(31)).ToString("o")}});
    Preferences::SetString(StelwinIAPManager::redeemCodeUseedKeyData, engine::Json::Write(used));
    StelwinIAPManager::Instance()->getRedeemCodeInfoServer("recent");
    StelwinIAPManager::Instance()->getRedeemCodeInfoServer("old");
    // Only the recent code fails. The old one raises no failure, and its entry is cleared away.
    EXPECT_EQ(failures, std::vector<std::string>{"兑换码已被使用"});
    EXPECT_FALSE(
        engine::Json::Parse(Preferences::GetString(StelwinIAPManager::redeemCodeUseedKeyData)).Contains("old"));
    StelwinIAPManager::Instance()->failedFun("RedeemCode non-existent");
    EXPECT_EQ(failures.back(), "兑换码不存在");
}

TEST(RegionalOrders, QuickSaveKeepsOrdersUnderItsPrefix) {
    QRV::QuickSave& store = QRV::QuickSave::Instance();
    store.AddOrders("A1", "gems30");
    store.AddOrders("A2", "coins6");
    EXPECT_TRUE(store.CleanOrder("A1"));
    EXPECT_FALSE(store.CleanOrder("A1"));
    // The preference key is the prefix QuickSave and the name Orders; the list is stored as JSON
    // by order id.
    EXPECT_EQ(Preferences::GetString("QuickSaveOrders"), R"({"A2":"coins6"})");
    // Called without an id, it leaves the stored orders as they are.
    store.ResetOrder(std::nullopt);
    EXPECT_EQ(store.LoadOrders().size(), 1u);
    store.Save("broken", std::string("{"));
    // Stored text that cannot be parsed comes back as null and does not throw.
    EXPECT_TRUE(store.LoadObj("broken").IsNull());
}

TEST(RegionalSettings, TableModeHandsOutTheStoresOwnListsAsNewArrays) {
    const Ref<QRVSettingsIAP> settings = SettingsManager::Instance()->SettingsIAP();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings, SettingsManager::Instance()->SettingsIAP());
    EXPECT_TRUE(settings->Packs()->empty());  // read before the store has built its products
    // The list is filled behind the settings object after it was first read, so the next Packs
    // must gather it again and not hand out a remembered array.
    Tarvo::InAppPurchase::packProductLis.push_back(Product<QRV::PackLocalStoreProduct>("late"));
    auto packs = *settings->Packs();
    ASSERT_EQ(packs.size(), 1u);
    packs.clear();
    EXPECT_EQ(settings->Packs()->size(), 1u);
    // No list at all, in contrast to coins, whose list exists and is empty.
    EXPECT_FALSE(settings->TierPacks());
    EXPECT_TRUE(settings->Coins()->empty());
}
