/*
 * Exercises the shop against the running game: prices, catalogue changes, ordering, worn items and
 * sets, purchases, popups and the coin animation. Two plain tests need no game; the rest use a
 * fixture that boots to the main menu and reaches the managers through their global instances.
 * Tests change live items, balances and prefabs first, then act through the managers or popups and
 * read the result back from the same shared objects. Where the shop order matters, it has to be
 * rebuilt after the changes.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/NestedDictionary.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "frontend/sharks/AttachPointController.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "services/device/DevicePerformanceManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrenciesAnimation.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_Accessory_Set.h"
#include "shop/popups/Popup_BuyItem.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"

namespace {

using Lock = ShopItem::LockState;
constexpr SharkType kReef = SharkType::reef;

class Shop : public testing::Test {
protected:
    // The game member is already constructed when this body runs, although it is declared further
    // down. The static accessors dereference global instances, so the tests use them after this
    // step.
    Shop() { game.GoToMainMenu(); }

    static ShopManager& Catalogue() { return *Rozu::_Instance->_ShopManager; }
    static InventoryManager& Owned() { return *Rozu::_Instance->_InventoryManager; }
    static AccessoriesSetManager& Sets() { return *Rozu::_Instance->_AccessoriesSetManager; }
    static SharkStats& Sharks() { return *SharkStats::OfRoot(); }
    static Ref<ShopItem> Item(std::string_view name) { return Catalogue().GetItemFromName(name); }
    // Adds one piece and equips it on the reef shark; passing false instead, as done for the
    // Antidote, adds to the stock without wearing.
    static void Wear(std::string_view name) { Owned().AddItemToInventory(name, 1, true, kReef); }

    Game game;
};

// Half of 5 is 2.5, which rounds to the even 2. A discount of 1.5 would give -50 and is held at 0,
// while a negative discount raises the price: 100 at -0.5 costs 150.
TEST(ShopItem, ADiscountRoundsToEvenAndNeverPaysThePlayer) {
    struct Case {
        int price;
        float discount;
        int expected;
    };
    for (auto [price, discount, expected] : {Case{100, 0.25f, 75}, {5, 0.5f, 2}, {100, 1.5f, 0}, {100, -0.5f, 150}}) {
        const auto item = New<ShopItem>();
        item->priceInCoins = price;
        item->m_fakeDiscount = discount;
        EXPECT_EQ(item->DiscountedPrice(), expected) << discount;
    }
}

// The share is the amount divided by the particle count, rounded, and the last particle takes what
// is left so that the sum stays exact. For 9999 coins over 5 particles that is 2000 four times and
// then 1999. For 150 gems over 20, 7.5 becomes 8, nineteen of them make 152, and the last one
// carries -2.
TEST(CurrencyArrival, TheLastParticleCarriesTheRemainder) {
    using enum ECurrencyType;
    struct Case {
        int amount;
        ECurrencyType type;
        int count, share, last;
    };
    for (auto [amount, type, count, share, last] : {Case{9999, Coins, 5, 2000, 1999},
                                                    {10010, Coins, 20, 500, 510},
                                                    {99, Gems, 1, 99, 99},
                                                    {150, Gems, 20, 8, -2}}) {
        std::vector<int> expected(count, share);
        expected.back() = last;
        EXPECT_EQ(CurrenciesAnimation::Shares(amount, type), expected);
    }
}

TEST_F(Shop, EveryItemHasItsTextsPictureAndTemplate) {
    for (const Ref<ShopItem>& item : Catalogue().m_shopItems) {
        if (InventoryManager::IsHonorItem(item->id)) continue;
        SCOPED_TRACE(item->id);
        // A text equal to its own key counts as missing.
        EXPECT_NE(item->LocalisedName(), item->NameLocalisationKey());
        EXPECT_NE(item->LocalisedDescription(), item->DescriptionLocalisationKey());
        EXPECT_TRUE(Atlas::GetShopItem(item));
        // An item may have no prefab path at all, but a path that is given must lead to a loadable
        // accessory.
        EXPECT_TRUE(item->PrefabResourcePath().empty() || ShopManager::GetAccessoryPrefab(item));
    }
    // The sets are worn one after another on the same shark without being taken off. The count is
    // therefore read straight after a set is put on, before the next one can take over its slots.
    for (const auto& set : Sets().mAccessoriesSetsData) {
        for (const std::string& name : set->m_itemsNeeded) Wear(name);
        EXPECT_EQ(set->GetItemsEquippedCount(), 4) << set->m_sku;
    }
}

TEST_F(Shop, RegionalAndRemoteChangesReachTheCatalogue) {
    EXPECT_EQ(Item("qrvhonor")->ShopOrderIndex, 0);
    EXPECT_EQ(Item("Telescope")->priceInGems, 90);
    EXPECT_TRUE(Item("Ribbon")->liveEventOnly);
    EXPECT_FALSE(Item("FlakJacket"));
    EXPECT_EQ(Catalogue().GetItemFromNameWithoutSpaces("flakjacket"), Item("Flak Jacket"));

    ExpectError("item Nothing does not exist");
    // The unknown name is logged and the entries after it are still applied. Names match
    // regardless of case, so "crown" reaches Crown, whose price then reads 0.
    Catalogue().ApplyContentChanges(NestedDictionary(Json::Parse(
        R"({"Items": {"Nothing": {}, "crown": {"liveEventOnly": true}, "Monocle": {"minSharkToUnlock": "TIGER"}}})")));
    EXPECT_EQ(Item("Crown")->DiscountedPrice(), 0);
    EXPECT_EQ(Item("Monocle")->IsLocked(), Lock::lockedInvisible);
}

TEST_F(Shop, LocksAndOwnershipDecideTheOrder) {
    const auto place = [](const char* name) { return Catalogue().GetIndexFromName(name); };
    EXPECT_EQ(Item("Treasure Map")->IsLocked(), Lock::lockedVisible);
    Item("Monocle")->m_fakeDiscount = 0.1f;
    // Thirteen are added, but the stack stops at 10.
    Owned().AddItemToInventory("Antidote", 13, false);
    Wear("Basic Map");
    Wear("Straw Hat");
    // Positions come from the built order, so the discount and the new possessions have to be in
    // place before this call.
    Catalogue().RebuildShop();

    EXPECT_EQ(Item("Treasure Map")->IsLocked(), Lock::unlocked);
    EXPECT_EQ(Owned().GetItemQuantity("Antidote"), 10);
    EXPECT_EQ(place("Ribbon"), 0) << "the running competition's prize";
    EXPECT_EQ(place("Monocle"), 1);
    EXPECT_GT(place("Straw Hat"), place("Crown"));
    // Expected order from front to back: the competition prize, the discounted item, unowned goods
    // such as Crown, the worn Straw Hat, and at the very end the full Antidote stack and the owned
    // Basic Map.
    EXPECT_EQ(place("Antidote"), Catalogue().GetNumItems() - 2);
    EXPECT_EQ(place("Basic Map"), Catalogue().GetNumItems() - 1);
}

TEST_F(Shop, ASlotHoldsOneItemAndASetPaysAtTwoAndFour) {
    Wear("Crown");
    Wear("Straw Hat");
    EXPECT_FALSE(Owned().IsEquipped("Crown"));
    // Straw Hat is the single worn piece of its set at this point, and one piece earns nothing.
    // Sunglasses make it two, which brings the food bonus but no power yet; the full set is
    // reported at four.
    EXPECT_TRUE(Sets().GetGameplayEffects().IsAllZero());
    Wear("Sunglasses");
    EXPECT_EQ(Sets().GetGameplayEffects().m_food, 10);
    EXPECT_TRUE(Sets().GetAttachablePowers().empty());
    Wear("Flower Lei");
    Wear("Swim Ring");
    EXPECT_EQ(Sets().GetFullEquippedSku(), "Beach Set");

    // Removal has to work even while no shark is selected in the menu.
    Owned().mCurrentMenuShark = SharkType::none;
    Owned().RemoveItemFromInventory("Swim Ring");
    EXPECT_FALSE(Owned().HasBoughtItem("Swim Ring"));
}

TEST_F(Shop, AFullSquadReplacesItsMembersInTurn) {
    Wear("Shark Signal Upgrade1");
    for (const char* name : {"Crown", "Monocle", "Balloons"}) {
        // The shop item and its accessory are both turned into baby sharks, so that the three
        // names compete for squad places.
        Item(name)->itemtype = ShopItem::ItemType::SecondaryBabyShark;
        Resources::Load<Accessory>(Item(name)->PrefabResourcePath())->m_attachType =
            Accessory::AttachType::secondaryBaby;
        Wear(name);
    }
    // Crown takes place 0 and Monocle place 1. Balloons then wraps round to place 0 and pushes
    // Crown out, leaving place 1 as the next to be replaced.
    EXPECT_EQ(InventoryManager::sharkSquadOrder[0], (InventoryManager::Squad{"Balloons", "Monocle"}));
    EXPECT_EQ(InventoryManager::sharkSquadOrderNextIndex[0], 1);
    EXPECT_FALSE(Owned().IsEquipped("Crown"));
}

TEST_F(Shop, SharksAndUpgradesAreChargedInTheRightCurrency) {
    std::vector<bool> answers;
    const Action<bool> note{kNoOwner, [&](bool bought) { answers.push_back(bought); }};
    const auto sale = New<SharkDiscount>();
    sale->coinsDiscount = sale->gemsDiscount = 0.5f;
    sale->coinsWithDiscount = 600;
    sale->gemsWithDiscount = 7;
    Sharks().Currency = 720;
    Sharks().PremiumCurrency = 10;
    // With buyLocked cleared the mako is paid for in coins; the tiger, left as it was, is paid for
    // in gems.
    Sharks().GetStats(SharkType::mako)->m_progress.buyLocked = false;

    BuyingProgress& buying = *BuyingProgress::Instance();
    buying.BuyShark(SharkType::mako, sale, note);
    buying.BuyShark(SharkType::mako, sale, note);
    buying.BuyShark(SharkType::tiger, sale, note);
    buying.BuySharkUpgrade(kReef, BuyingProgress::kBite, note);
    buying.BuySharkUpgrade(kReef, 3, note);
    // Of 720 coins the mako takes 600, and the repeated purchase is refused with 120 left. The
    // tiger takes 7 of the 10 gems. The bite upgrade uses up the last 120 coins, and the final
    // upgrade request is refused.
    EXPECT_EQ(answers, (std::vector{true, false, true, true, false}));
    EXPECT_EQ(Sharks().Currency, 0);
    EXPECT_EQ(Sharks().PremiumCurrency, 3);
    EXPECT_EQ(Sharks().GetStats(kReef)->m_progress.biteLevel, 1);
}

TEST_F(Shop, ADiscountThatCutsOnlyCoinsLeavesTheGemPriceAlone) {
    bool bought = false;
    const auto coinsOnly = New<SharkDiscount>();
    coinsOnly->sharkType = SharkType::mako;
    coinsOnly->coinsDiscount = 0.25f;
    coinsOnly->coinsWithDiscount = 1;
    const Ref<SharkRecord> mako = Sharks().GetStats(SharkType::mako);
    mako->m_progress.buyLocked = mako->m_progress.playLocked = true;
    // While buyLocked is set the price is in gems. The sale names no gem discount, so the full gem
    // price must be taken and exactly 5 remain.
    Sharks().PremiumCurrency = mako->PriceInGems() + 5;

    BuyingProgress::Instance()->BuyShark(SharkType::mako, coinsOnly, {kNoOwner, [&](bool done) { bought = done; }});
    EXPECT_TRUE(bought);
    EXPECT_EQ(Sharks().PremiumCurrency, 5);
    EXPECT_FALSE(mako->m_progress.playLocked);
}

TEST_F(Shop, AStackIsCheckedAgainstItsDiscountedPrice) {
    Sharks().Currency = 20;
    // The first round spends all 20 coins at half price. The second starts with nothing and must
    // still go through, because a full discount makes the price 0; checking the undiscounted price
    // would refuse it.
    for (const float discount : {0.5f, 1.0f}) {
        Item("Antidote")->m_fakeDiscount = discount;
        const auto popup = PopupManager::Instance()->OpenPopup<Popup_BuyItem>(EPopupType::BuyItem);
        popup->Setup(Item("Antidote"));
        popup->OnBuyItemClicked();
        EXPECT_EQ(Sharks().Currency, 0);
    }
    EXPECT_EQ(Owned().GetItemQuantity("Antidote"), 2);
}

TEST_F(Shop, AShortSetCanBeClosed) {
    Sets().GetDataById("Beach Set")->m_itemsNeeded.resize(2);
    const auto popup = PopupManager::Instance()->OpenPopup<Popup_Accessory_Set>(EPopupType::Accessory_Set);
    popup->Setup("Beach Set");
    // The popup gets frames to run before it is closed and again afterwards, since the handle
    // turns empty once the popup is really gone.
    RunFrames(30);
    popup->OnButtonClose();
    RunFrames(30);
    EXPECT_FALSE(popup);
}

TEST_F(Shop, AFourthArrivalLandsAtOnce) {
    Tarvo::DevicePerformanceManager::Instance().SetDeviceQuality(Tarvo::DeviceQuality::High);
    CurrencyManager& bar = *CurrencyManager::Instance();
    bar.SetCurrency(0, ECurrencyType::Coins);
    int finished = 0;
    // Three arrivals are still in flight when the fourth completes inside its own call, so the
    // balance shows one amount of 10010 at first and all four, 40040, after the wait.
    for (int i = 0; i < 4; ++i)
        bar.PlayCurrencies(kZero3, 10010, ECurrencyType::Coins, {kNoOwner, [&] { ++finished; }});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bar.GetCurrency(ECurrencyType::Coins), 10010);
    game.WaitUntil("the coins have landed", [&] { return finished == 4; });
    EXPECT_EQ(bar.GetCurrency(ECurrencyType::Coins), 40040);
}

TEST_F(Shop, ARemovedSkinTakesItsScaleAlong) {
    const auto points = SharksCarouselManager::Instance()->GetMenuShark(kReef)->m_attachController;
    const Handle<Transform> model = points->m_model->GetTransform();
    const float scale = model->LocalScale().x;
    const Handle<Accessory> skin = ShopManager::GetAccessoryPrefab(Item("Skin Reef Bubblegum"));
    // Spawning applies the scale found on the accessory, so it is set beforehand. It multiplies
    // the model's existing scale, and removal must bring back that earlier value.
    skin->m_skinScale = 2;
    points->SpawnAttachment(kReef, skin);
    EXPECT_EQ(model->LocalScale().x, 2 * scale);
    points->RemoveAttachment(Accessory::AttachType::skin);
    EXPECT_EQ(model->LocalScale().x, scale);
}

}  // namespace
