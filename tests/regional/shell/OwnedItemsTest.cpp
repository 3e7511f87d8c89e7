/*
 * Checks which owned shop items the regional ownership check counts, and that asking has no side
 * effects on the equipment panel's badges. The check finds items through the panel held by
 * SummerCelebrationUIManager, so the main menu has to be reached before a test asks anything.
 * Items are granted straight into the inventory, and the shop records are changed in place to
 * produce upgradable or locked cases. The last test ties the same lookup to the four mid-autumn
 * pets and their complete-set answer.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "regional/shell/QRVCheckHaveItemManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/midautumn/MidautumnUIManager.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

Ref<ShopItem> Item(std::string_view id) { return Rozu::_Instance->_ShopManager->GetItemFromName(id); }
void Own(std::string_view id) { Rozu::_Instance->_InventoryManager->AddItemToInventory(id, 1, false); }

class OwnedItems : public testing::Test {
protected:
    OwnedItems() { game.GoToMainMenu(); }

    Game game;
    // Members are initialised in order of declaration, so the game is constructed before this
    // singleton is first asked for. Keep it below the game.
    QRVCheckHaveItemManager& check = *QRVCheckHaveItemManager::Instance();
};

}  // namespace

TEST_F(OwnedItems, OnlyAnOwnedFinishedAccessoryPetOrSkinCounts) {
    ASSERT_TRUE(SummerCelebrationUIManager::Instance()->sharkEquipObj);
    EXPECT_FALSE(check.haveItem("Straw Hat"));  // not owned
    Own("Straw Hat");
    EXPECT_TRUE(check.haveItem("Straw Hat"));
    Own("Baby Seal");
    EXPECT_TRUE(check.haveItem("Baby Seal"));
    Own("Squad Reef");
    EXPECT_TRUE(check.haveItem("Squad Reef"));

    Own("Antidote");
    EXPECT_FALSE(check.haveItem("Antidote"));  // a consumable
    Own("Skin Reef Paintbox");
    EXPECT_FALSE(check.haveItem("Skin Reef Paintbox"));  // editable
    Own("Skin Reef Bubblegum");
    EXPECT_TRUE(check.haveItem("Skin Reef Bubblegum"));
    // The same skin counted one line earlier, so naming an upgrade target is the sole difference
    // that turns the answer to false.
    Item("Skin Reef Bubblegum")->m_updateTo = "Skin Reef Paintbox";
    EXPECT_FALSE(check.haveItem("Skin Reef Bubblegum"));  // it can still be upgraded
}

TEST_F(OwnedItems, AnOwnedItemLockedInSightDoesNotCount) {
    const Ref<ShopItem> crown = Item("Crown");
    crown->sharkExclusivityID = SharkType::greatWhite;
    crown->visibleWhileLockedByShark = true;  // shown to the reef shark, worn by the great white
    Own(crown->id);
    // Shows that the crown is in the panel's list exactly once. Without this the final false could
    // just mean that the item was not found, rather than that its lock was respected.
    const auto listed = [&] {
        check.getShopItemByID("Monocle");  // rebuilds the list
        return std::ranges::count(SummerCelebrationUIManager::Instance()->sharkEquipObj->getAllItems(), crown) == 1;
    };
    ASSERT_TRUE(listed());
    ASSERT_EQ(crown->IsLocked(), ShopItem::LockState::lockedVisible);
    EXPECT_FALSE(check.haveItem(crown->id));
}

TEST_F(OwnedItems, LookingItemsUpLeavesTheBadgesNewCountsAsTheyWere) {
    const Handle<UIMenu_Main_SharkEquip> panel = SummerCelebrationUIManager::Instance()->sharkEquipObj;
    ASSERT_TRUE(panel);
    check.haveItem("Straw Hat");
    const auto before = panel->categoriesNewNotifications();
    // The first lookup ran before the snapshot, so whatever it sets up is already in the counts.
    // Twenty more rounds then have to leave them equal.
    for (int ask = 0; ask < 20; ++ask) {
        check.haveItem("Straw Hat");
        MidautumnUIManager::Instance()->isAllHave();
    }
    EXPECT_EQ(panel->categoriesNewNotifications(), before);
    RunSeconds(60);  // the overlay asks five times a second
    EXPECT_EQ(panel->categoriesNewNotifications(), before);
}

TEST_F(OwnedItems, WithoutTheEquipmentPanelNothingIsOwnedOrFound) {
    // The hat is owned on purpose: the false answer below can then come only from the absent
    // panel.
    Own("Straw Hat");
    SummerCelebrationUIManager::Instance()->sharkEquipObj = nullptr;
    ExpectError("物品未找到?? Straw Hat");
    EXPECT_FALSE(check.haveItem("Straw Hat"));
    EXPECT_FALSE(check.getShopItemByID("Straw Hat"));
}

TEST_F(OwnedItems, TheMidAutumnPetsAreListedForAnySharkAndAllFourMakeTheSetWhole) {
    MidautumnUIManager& pets = *MidautumnUIManager::Instance();
    const std::string ids[] = {pets.commodity1, pets.commodity2, pets.commodity3, pets.commodity4};
    // The panel lists items for one shark at a time. Asking under two different sharks proves that
    // the pets are not bound to the one that happens to be shown.
    for (const SharkType shark : {SharkType::reef, SharkType::greatWhite}) {
        SummerCelebrationUIManager::Instance()->sharkEquipObj->GetItemsNewCount(shark,
                                                                                false);  // shows that shark's items
        for (const std::string& id : ids) EXPECT_TRUE(check.getShopItemByID(id)) << id;
    }
    for (const std::string& id : ids) {
        // Asked before each grant, so the set is still incomplete with none, one, two and three
        // pets owned. It turns whole only after the fourth.
        EXPECT_FALSE(pets.isAllHave());
        EXPECT_EQ(Item(id)->MaxCarryable(), 1) << id;
        Own(id);
        EXPECT_TRUE(check.haveItem(id)) << id;
    }
    EXPECT_TRUE(pets.isAllHave());
}
