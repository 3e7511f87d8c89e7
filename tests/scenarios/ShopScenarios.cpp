/*
 * Plays the shop through its own buttons and checks coins, ownership, what is worn and which
 * popups appear. A typical test reaches the main menu with a set balance, opens the equipment
 * panel, picks a tab, buys from an item's card and dismisses the reward. Some go on into a run to
 * see the item on the player, and some use two Game::Session blocks, where the second sees what
 * the first left saved. The local Tap and Press let frames pass after the input, so the next step
 * finds the screen settled; UiInput::Tap is called directly where a test must act sooner.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/AttachPointController.h"
#include "frontend/sharks/Menu_Shark.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/CloakingDevice.h"
#include "sharks/equipment/LaserBolt.h"
#include "sharks/equipment/LaserHat.h"
#include "sharks/equipment/ProjectileLauncherHat.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_Accessory_Set.h"
#include "shop/popups/Popup_BuyItem.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "support/EquipCards.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr int kSettleFrames = 45;

// Looked up at each call instead of being kept, so a test with two sessions does not hold on to
// the first one's inventory.
InventoryManager& Owned() { return *Rozu::_Instance->_InventoryManager; }
int Coins() { return SharkStats::OfRoot()->Currency; }
// Including inactive objects finds the panel even while it is hidden.
Handle<UIMenu_Main_SharkEquip> Panel() { return FindComponent<UIMenu_Main_SharkEquip>(Inactive::Include); }

template <class Target>
void Tap(const Target& target) {
    UiInput::Tap(target);
    RunFrames(kSettleFrames);
}

void Press(Key key) {
    UiInput::Press(key);
    RunFrames(kSettleFrames);
}

Handle<GameObject> OnCard(std::string_view item, std::string_view button) { return EquipCards::ButtonOf(item, button); }

void GoToMenuWith(Game& game, int coins) {
    game.GoToMainMenu();
    // Set once the menu is up, so this balance replaces whatever the game started with.
    SharkStats::OfRoot()->SetCurrency(coins, ECurrencyType::Coins);
    RunFrames(kSettleFrames);
}

/// The gift boxes, sold for money, lead the panel until they are bought.
void OwnTheGiftBoxes() {
    for (const char* box : {"GIFT_BOX_10", "GIFT_BOX_15", "GIFT_BOX_20", "GIFT_BOX_30"}) {
        Owned().AddItemToInventory(box, 1, false);
    }
}

Handle<Popup_IAP_Store> WaitForStore(Game& game) {
    // The store does not open at a fixed moment, so this waits for it first and lets it settle
    // afterwards. The popup is then fetched again for the caller.
    game.WaitUntil("the store",
                   [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_IAP_Store>()); });
    RunFrames(kSettleFrames);
    return PopupManager::Instance()->GetCurrentPopup<Popup_IAP_Store>();
}

// Gives the reward or banner twice the usual time to appear, then taps a fixed point on the screen
// instead of a named button.
void DismissReward() {
    RunFrames(2 * kSettleFrames);
    UiInput::TapAt({100, 400});
    RunFrames(kSettleFrames);
}

TEST(ShopScenario, ABoughtHatIsWornInTheNextRunAfterARestart) {
    // The Game is created inside the lambda, so it is gone before the second session creates its
    // own.
    Game::Session([] {
        Game game;
        GoToMenuWith(game, 1000);
        Tap("BtnEquip");
        game.Screenshot("shop-sets");
        Tap("TabHat");
        Tap(OnCard("Straw Hat", "BtnBuy"));
        game.Screenshot("shop-buy");
        Tap("BtnBuyItem");
        DismissReward();
        // The hat costs 150 of the 1000 coins.
        EXPECT_EQ(Coins(), 850);
        EXPECT_TRUE(Owned().GetShopItemInteractionDescriptionRead("Straw Hat"));
        EXPECT_TRUE(GameObject::Find("PF_StrawHat(Clone)"));
        for (const char* item : {"Sunglasses", "Flower Lei", "Swim Ring"}) Owned().AddItemToInventory(item, 1, true);
        // The three items were added directly to the inventory and not through the panel, so the
        // panel is told to refresh.
        Panel()->UpdateItemsBar();
        RunFrames(kSettleFrames);
        game.Screenshot("equipment");
    });
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        game.StartRun();
        // Searching below the player's transform proves that the hat hangs on this shark and is
        // not just somewhere in the scene.
        EXPECT_TRUE(GameLogic::player()->GetTransform()->FindDescendant("PF_StrawHat(Clone)"));
        EXPECT_FLOAT_EQ(GameLogic::accessoryEffects().m_healthDrain, 0.95f);
        RunFrames(kSettleFrames);
        game.Screenshot("shop-run");
    });
}

TEST(ShopScenario, APurchaseWithoutTheCoinsChangesNothing) {
    Game game;
    // One coin less than the price of 150.
    GoToMenuWith(game, 149);
    Tap("BtnEquip");
    Tap("TabHat");
    Tap(OnCard("Straw Hat", "BtnBuy"));
    Tap("BtnBuyItem");
    // The shortfall opens the store on the coin packs alone; leaving it leaves the item unbought.
    const Handle<Popup_IAP_Store> store = WaitForStore(game);
    EXPECT_EQ(store->CurrentTab(), EIAPTab::Coins);
    EXPECT_FALSE(UiInput::CanReach("TabGems"));
    // Two popups are stacked: the first Escape leaves the store, the second the purchase
    // underneath it.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    EXPECT_EQ(Coins(), 149);
    EXPECT_FALSE(Owned().HasBoughtItem("Straw Hat"));
}

/// The colour of the price that a button shows.
Color PriceColor(const Handle<GameObject>& button, std::string_view price) {
    for (const Handle<Label>& label : button->GetComponentsInChildren<Label>()) {
        if (label->GetText() == price) return label->GetColor();
    }
    // Records a failure without stopping, so a missing label is reported whatever the caller makes
    // of the colour returned.
    ADD_FAILURE() << "no label shows " << price;
    return Color::kClear;
}

// Testing green and blue as well keeps white, which also has a high red value, from counting as
// red.
bool IsRed(Color color) { return color.r > 0.8f && color.g < 0.5f && color.b < 0.5f; }

TEST(ShopScenario, APriceThatThePlayerCannotPayIsRedUntilTheyCan) {
    Game game;
    GoToMenuWith(game, 400);
    Tap("BtnUpgrade");
    EXPECT_FALSE(IsRed(PriceColor(UiInput::Find("Bite/BtnPay"), "120")));
    Press(Key::Escape);

    Tap("BtnEquip");
    Tap("TabHat");
    struct Case {
        const char* item;
        const char* price;
        // The underscore is there because short is a keyword.
        bool short_;
    };
    // With 400 coins, 150 is payable and 500 is not. The Crown's 40 is red all the same, which
    // shows that its price is not compared with the coins.
    for (const auto [item, price, short_] :
         {Case{"Straw Hat", "150", false}, {"Propeller Cap", "500", true}, {"Crown", "40", true}}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(IsRed(PriceColor(OnCard(item, "BtnBuy"), price)), short_);
    }
    Tap(OnCard("Propeller Cap", "BtnBuy"));
    EXPECT_TRUE(IsRed(PriceColor(UiInput::Find("BtnBuyItem"), "500")));

    // The balance changes while the purchase popup is open, and the price has to follow within one
    // frame. After Escape, the card behind it must have changed too.
    SharkStats::OfRoot()->SetCurrency(600, ECurrencyType::Coins);
    RunFrames(1);
    EXPECT_FALSE(IsRed(PriceColor(UiInput::Find("BtnBuyItem"), "500")));
    Press(Key::Escape);
    EXPECT_FALSE(IsRed(PriceColor(OnCard("Propeller Cap", "BtnBuy"), "500")));

    // The opposite direction: 50 coins no longer cover the 120 that was payable at the start.
    SharkStats::OfRoot()->SetCurrency(50, ECurrencyType::Coins);
    Tap("BtnCloseEquip");
    Tap("BtnUpgrade");
    EXPECT_TRUE(IsRed(PriceColor(UiInput::Find("Bite/BtnPay"), "120")));
}

TEST(ShopScenario, TheKeyboardAloneBuysFromASet) {
    Game game;
    GoToMenuWith(game, 150);
    // With the boxes out of the way, a set is the first card, which the arrow keys reach as
    // ItemView_0.
    OwnTheGiftBoxes();
    Tap("BtnEquip");
    Press(Key::DownArrow);
    ASSERT_TRUE(UiInput::SelectedName() != "") << "the click on BtnEquip hid the selected button";
    // The number of presses down to the cards is not fixed, but the limit of four keeps a lost
    // selection from looping forever.
    for (int i = 0; i < 4 && !UiInput::SelectedName().starts_with("ItemView_"); ++i) Press(Key::DownArrow);
    ASSERT_EQ(UiInput::SelectedName(), "ItemView_0");
    // Enter opens the set, the next one picks its first item and the third pays. The last one,
    // after the longer wait, dismisses the reward.
    Press(Key::Enter);
    game.Screenshot("shop-set");
    Press(Key::Enter);
    Press(Key::Enter);
    RunFrames(2 * kSettleFrames);
    Press(Key::Enter);
    EXPECT_TRUE(Owned().IsEquipped("Straw Hat"));
    EXPECT_EQ(Coins(), 0);

    // Closing the set must return the selection to its card, so that one step to the right lands
    // on the card after it.
    Press(Key::Escape);
    Press(Key::RightArrow);
    EXPECT_EQ(UiInput::SelectedName(), "ItemView_1");
}

TEST(ShopScenario, ASetOffersNothingMoreUntilThePurchaseIsPaid) {
    Game game;
    GoToMenuWith(game, 200);
    Tap("BtnEquip");
    Tap(OnCard("Beach Set", "BtnBuy"));
    // Taken while the set is the current popup, because buying a row opens another popup on top.
    const auto rows = PopupManager::Instance()->GetCurrentPopup()->GetComponentsInChildren<AccessorySetItemView>();
    rows[0]->OnButton_Buy();
    RunFrames(kSettleFrames);
    // Skips the settling frames of the local Tap, so that the second row can be pressed as soon as
    // the purchase popup has gone and before the reward is dismissed.
    UiInput::Tap("BtnBuyItem");
    game.WaitUntil("the set", [] { return !FindComponent<Popup_BuyItem>(); });
    // Calls the handler itself, so the refusal has to come from the code behind the button and not
    // from the button being out of reach.
    rows[1]->OnButton_Buy();
    EXPECT_FALSE(FindComponent<Popup_BuyItem>());
    DismissReward();
    // The first row took 150 of the 200, once. With the reward gone, the same call on the second
    // row opens a purchase again.
    EXPECT_EQ(Coins(), 50);
    rows[1]->OnButton_Buy();
    EXPECT_TRUE(FindComponent<Popup_BuyItem>());
}

TEST(ShopScenario, SuppliesArePaidOneByOneAndAMapUnlocksTheNext) {
    Game game;
    GoToMenuWith(game, 380);
    Tap("BtnEquip");
    Tap("TabMisc");
    Tap(OnCard("Antidote", "BtnBuy"));
    Tap("BtnBuyItem");
    // The purchase popup stays open after buying a supply, so a second tap on the same button buys
    // another.
    Tap("BtnBuyItem");
    Press(Key::Escape);
    DismissReward();
    EXPECT_EQ(Owned().GetItemQuantity("Antidote"), 2);
    // Two antidotes at 40 each leave 300, exactly the price of the Basic Map bought next.
    EXPECT_EQ(Coins(), 300);

    // The card is listed from the start, but its buy button stays hidden until the Basic Map is
    // owned.
    EXPECT_FALSE(OnCard("Treasure Map", "BtnBuy")->ActiveSelf());
    Tap(OnCard("Basic Map", "BtnBuy"));
    Tap("BtnBuyItem");
    DismissReward();
    game.Screenshot("shop-supplies");
    EXPECT_EQ(Coins(), 0);
    // Refreshing the cards after the purchase must not throw the player back to another tab.
    EXPECT_EQ(Panel()->m_currentCategory, ShopItem::Category::Misc);
    EXPECT_TRUE(OnCard("Treasure Map", "BtnBuy")->ActiveSelf());
}

TEST(ShopScenario, ASkinBoughtOnTrialKeepsItsColorsAfterARestart) {
    // Parsed and written out again so that both sides of the later comparison have the same hex
    // format.
    const std::string red = Color::TryParse("#ff5252")->ToHex();
    Game::Session([] {
        Game game;
        GoToMenuWith(game, 0);
        SharkStats::OfRoot()->SetCurrency(12, ECurrencyType::Gems);
        Tap("BtnEquip");
        Tap("TabSkins");
        Tap(OnCard("Skin Reef Paintbox", "BtnBuy"));
        Tap("Swatch2");
        Tap("Color4");
        Tap("BtnKeepColors");
        Tap("BtnBuyItem");
        DismissReward();
        // The test has not called SaveGame by this point, so it relies on the purchase having been
        // saved by the game.
        Game::Kill();
    });
    Game game;
    game.GoToMainMenu();
    // The skin costs 10 of the 12 gems.
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, 2);
    EXPECT_TRUE(Owned().IsEquipped("Skin Reef Paintbox"));
    EXPECT_EQ(UIMenu_Main::Current()->m_currentMenuShark->m_attachController->GetSkinColor("_ColorG").ToHex(), red);
}

TEST(ShopScenario, AnUpgradeIsBoughtAtItsOwnPriceAndTakesTheCard) {
    Game game;
    GoToMenuWith(game, 600);
    ShopManager& shop = *Rozu::_Instance->_ShopManager;
    // Links the two hats in both directions, so that the first offers an upgrade and the second
    // knows what it replaces.
    shop.GetItemFromName("Straw Hat")->m_updateTo = "Propeller Cap";
    shop.GetItemFromName("Propeller Cap")->m_updateFrom = "Straw Hat";
    Owned().AddItemToInventory("Straw Hat", 1, true);
    Tap("BtnEquip");
    Tap("TabBody");
    Tap("TabHat");
    Tap(OnCard("Straw Hat", "BtnUpgradeItem"));
    Tap("BtnBuyItem");
    // The full 500 is taken from the 600; the 150 that the Straw Hat costs is not credited.
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Owned().IsEquipped("Propeller Cap"));
    EXPECT_TRUE(OnCard("Propeller Cap", "BtnToggle")->ActiveSelf());

    Tap("BtnUnequipAll");
    // Unequipping asks for confirmation, which is given here by closing the popup as if its accept
    // button had been pressed.
    PopupManager::Instance()->GetCurrentPopup()->Close(ECloseAction::AcceptButton);
    RunFrames(kSettleFrames);
    EXPECT_TRUE(Owned().GetEquippedItems(SharkType::reef).empty());
}

TEST(ShopScenario, AWholeSetBringsItsPowerIntoTheRun) {
    Game game;
    game.GoToMainMenu();
    for (const char* item : {"Pirate Hat", "Eye Patch", "Jolly Flag", "Lucky Anchor"}) {
        // Passing true also equips the item, which is why no separate SetEquipped follows.
        Owned().AddItemToInventory(item, 1, true);
    }
    game.StartRun();
    EXPECT_TRUE(GameLogic::accessoryEffects().m_projectileImmunity);
}

TEST(ShopScenario, EverySharkThatCanBeEquippedWearsAWholeSet) {
    Game game;
    for (const SharkType shark : SharkStats::basicTypes()) {
        SCOPED_TRACE(EnumName(shark));
        game.ChooseShark(shark);
        const char* const set[] = {"Straw Hat", "Sunglasses", "Flower Lei", "Swim Ring"};
        for (const char* item : set) {
            // Added without equipping, because SetEquipped names the shark that is to wear it. The
            // items are added again on each pass.
            Owned().AddItemToInventory(item, 1, false);
            Owned().SetEquipped(shark, item, true);
        }
        Tap("BtnEquip");
        game.Screenshot("dressed-" + EnumName(shark));
        // Counts the accessories on the model itself, so a piece that is equipped but not shown,
        // or shown twice, fails.
        EXPECT_EQ(UIMenu_Main::Current()->m_currentMenuShark->GetComponentsInChildren<Accessory>().size(), 4u);
        Tap("BtnCloseEquip");
    }
}

TEST(ShopScenario, ATrialSkinIsNeitherSavedNorLeftBehind) {
    Game::Session([] {
        Game game;
        GoToMenuWith(game, 0);
        Owned().AddItemToInventory("Skin Reef Bubblegum", 1, true, SharkType::reef);
        Tap("BtnEquip");
        Tap("TabSkins");
        Tap(OnCard("Skin Reef Paintbox", "BtnBuy"));
        // Tries on a colour and then cancels, which must bring back the skin worn before the
        // trial.
        Tap("Color9");
        game.Screenshot("shop-colors");
        Tap("BtnCancelColors");
        EXPECT_TRUE(Owned().IsEquipped("Skin Reef Bubblegum"));

        // Takes the owned skin off, so that the next trial starts from a bare shark and cancelling
        // has to leave it bare.
        Tap(OnCard("Skin Reef Bubblegum", "BtnToggle"));
        Tap(OnCard("Skin Reef Paintbox", "BtnBuy"));
        Tap("BtnCancelColors");
        EXPECT_TRUE(Owned().GetEquippedItems(SharkType::reef).empty());

        // This trial is left open while the game is saved. The skin counts as equipped now, yet
        // the next session must not own it.
        Tap(OnCard("Skin Reef Paintbox", "BtnBuy"));
        EXPECT_TRUE(Owned().IsEquipped("Skin Reef Paintbox"));
        Rozu::SaveGame();
    });
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        EXPECT_TRUE(Owned().HasBoughtItem("Skin Reef Bubblegum"));
        EXPECT_FALSE(Owned().HasBoughtItem("Skin Reef Paintbox"));
    });
}

TEST(ShopScenario, AShortListHidesSpareCardsAndSkipsItemsWithoutACategory) {
    Game game;
    GoToMenuWith(game, 0);
    ShopManager& shop = *Rozu::_Instance->_ShopManager;
    // Cuts the sale down to two items, one of which then loses its category and so must not be
    // listed.
    for (const Ref<ShopItem>& item : shop.m_shopItems)
        item->removeFromSale = item->id != "Crown" && item->id != "Antidote";
    shop.GetItemFromName("Antidote")->m_category = ShopItem::Category::Unassigned;
    OwnTheGiftBoxes();
    Tap("BtnEquip");
    std::vector<std::string> listed;
    for (const auto& card : Panel()->GetComponentsInChildren<MenuEdit_ItemView>())
        listed.push_back(card->m_shopItem->id);
    EXPECT_EQ(listed, (std::vector<std::string>{"Crown", "ExchangeBox"}));  // the gift-code box is always there
}

TEST(ShopScenario, ACardHandsItsPressesToTheScreenThatTakesThemOver) {
    Game game;
    GoToMenuWith(game, 1000);
    // Ten antidotes fill the stack, so its card shows BtnFull.
    Owned().AddItemToInventory("Antidote", 10, false);
    Tap("BtnEquip");
    Tap("TabMisc");
    std::vector<std::string> taken;
    // Builds a handler that records a label and the card's item. The label is captured by value
    // because the parameter is gone once note returns, while taken is shared by reference and
    // outlives the taps.
    const auto note = [&taken](std::string what) {
        return Action<Handle<MenuEdit_ItemView>>{
            kNoOwner, [&taken, what](Handle<MenuEdit_ItemView> card) { taken.push_back(what + card->m_shopItem->id); }};
    };
    // Each card in the pool gets the handlers, since any of them may be showing the item that is
    // tapped.
    for (const auto& card : Panel()->m_poolItemView)
        card->shopItemButtonDelegate = MenuEdit_ItemView::ShopItemButtonDelegate{note("buy "), note("info ")};

    Tap(OnCard("Antidote", "BtnFull"));
    EXPECT_TRUE(taken.empty()) << "a full stack says so before anyone takes the press";
    EXPECT_TRUE(PopupManager::Instance()->m_notification);
    DismissReward();
    // The banner has to be gone before the map's buttons are tapped.
    game.WaitUntil("the banner has gone", [] { return !PopupManager::Instance()->IsPopupShowing(); });

    Tap(OnCard("Basic Map", "BtnBuy"));
    Tap(OnCard("Basic Map", "BtnInfo"));
    // Both presses went to the handlers, in order and once each; the earlier tap on the full stack
    // left no entry.
    EXPECT_EQ(taken, (std::vector<std::string>{"buy Basic Map", "info Basic Map"}));
    EXPECT_FALSE(FindComponent<Popup_BuyItem>());
    EXPECT_EQ(Coins(), 1000);
}

TEST(ShopScenario, TheCurrencyBarWorksAgainAfterABanner) {
    Game game;
    GoToMenuWith(game, 0);
    CurrencyManager::Instance()->CurrencyButtonsActive(true);
    PopupManager::Instance()->ShowNotification("你好");
    // The banner disables the button for as long as it shows. The tap at the end proves that it is
    // given back.
    EXPECT_FALSE(UiInput::Find("BtnAddCoins")->GetComponent<Button>()->IsInteractable());
    DismissReward();
    game.WaitUntil("the banner has gone", [] { return !PopupManager::Instance()->IsPopupShowing(); });

    Tap("BtnAddCoins");
    EXPECT_EQ(WaitForStore(game)->CurrentTab(), EIAPTab::Coins);
}

}  // namespace

namespace {

/// A gadget, the tab of its slot, and how the shark of a run shows that it wears it.
struct Gadget {
    const char* item;
    const char* tab;
    // Receives the player of the run, so it judges by the live shark and not by what the inventory
    // says.
    bool (*worn)(const Tarvo::Player& shark);
};

const Gadget kGadgets[] = {
    {"Jet Pack", "TabBody", [](const Tarvo::Player& shark) { return shark.hasJetPack(); }},
    {"Cloaking Device", "TabBelly",
     [](const Tarvo::Player& shark) { return static_cast<bool>(shark.GetComponentInChildren<CloakingDevice>()); }},
    {"Donut Float", "TabBody", [](const Tarvo::Player& shark) { return static_cast<bool>(shark.m_donutFloat); }},
    {"Spike Mail", "TabBody", [](const Tarvo::Player& shark) { return static_cast<bool>(shark.m_spikeMail); }},
    {"Launcher Hat", "TabHat",
     [](const Tarvo::Player& shark) {
         return static_cast<bool>(shark.GetComponentInChildren<ProjectileLauncherHat>());
     }},
    {"Vortex250", "TabNeck", [](const Tarvo::Player& shark) { return shark.hasVortex(); }},
    {"Laser Hat", "TabHat",
     [](const Tarvo::Player& shark) {
         const auto hat = shark.GetComponentInChildren<LaserHat>();
         // Finding the hat is not enough: it must have left its shopDemo state, and the player
         // must have its own flag set.
         return hat && hat->state() == LaserHat::State::active && shark.m_hasLaserHat;
     }},
};

class GadgetScenario : public testing::TestWithParam<Gadget> {};

TEST_P(GadgetScenario, AGadgetBoughtInItsSlotsTabIsWornInTheRun) {
    Game game;
    GoToMenuWith(game, 20000);
    // Plenty of both currencies, so a gadget can be bought whichever one its price is in.
    SharkStats::OfRoot()->SetCurrency(1000, ECurrencyType::Gems);
    Tap("BtnEquip");
    Tap(GetParam().tab);
    Tap(OnCard(GetParam().item, "BtnBuy"));
    Tap("BtnBuyItem");
    DismissReward();
    EXPECT_TRUE(Owned().HasBoughtItem(GetParam().item));
    Tap("BtnCloseEquip");
    game.StartRun();
    // Gives the shark some frames in the run before its gadgets are looked for.
    RunFrames(kSettleFrames);
    EXPECT_TRUE(GetParam().worn(*GameLogic::player()));
}

TEST(ShopScenario, ALaserHatWornByTheMenuSharkSwivelsAtRandomAndFiresNothing) {
    Game game;
    GoToMenuWith(game, 20000);
    SharkStats::OfRoot()->SetCurrency(1000, ECurrencyType::Gems);
    Tap("BtnEquip");
    Tap("TabHat");
    Tap(OnCard("Laser Hat", "BtnBuy"));
    Tap("BtnBuyItem");
    DismissReward();
    Tap("BtnCloseEquip");
    const auto hat = FindComponent<LaserHat>();
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->state(), LaserHat::State::shopDemo);
    const Handle<Transform> base = hat->GetTransform()->FindDescendant("TurretBase");
    // Holds the turret's angle in steps of 10 degrees, so 123 becomes 12 and small movements
    // within a step do not count as new directions. Eight looks, 20 frames apart, must find at
    // least three.
    std::set<int> yaws;
    for (int look = 0; look < 8; ++look) {
        RunFrames(20);
        yaws.insert(static_cast<int>(base->LocalEulerAngles().z / 10));
    }
    EXPECT_GE(yaws.size(), 3u);
    EXPECT_TRUE(FindComponents<LaserBolt>().empty());
    game.Screenshot("laser-hat-menu");
}

INSTANTIATE_TEST_SUITE_P(Worn, GadgetScenario, testing::ValuesIn(kGadgets), [](const auto& info) {
    std::string name = info.param.item;
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "Jet Pack"
    // has to become "JetPack".
    std::erase(name, ' ');
    return name;
});

}  // namespace
