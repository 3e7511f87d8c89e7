/*
 * Covers the screen where a player buys items before a duel, with mouse, keyboard and gamepad. The
 * fixture opens it directly with a mako and a chosen number of coins, without a match being found
 * first. The tests then buy at changed discounts, refit the window, and start the run by the play
 * button or by letting the countdown pass. A last test asks the rule that decides which items a
 * shark is offered, with no game running.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/render/Screen.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/sharks/Menu_Shark.h"
#include "regional/duel/PVPEquip.h"
#include "regional/duel/SharkLoader.h"
#include "regional/shell/widgets/QRVTipText.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;

Handle<PVPEquip> EquipScreen() { return FindComponent<PVPEquip>(); }
int EquipCoins() { return SharkStats::OfRoot()->Currency; }
// Zero when the inventory has no entry for the item.
int Carried(std::string_view item) {
    const Ref<InventoryItem> held = Rozu::_Instance->_InventoryManager->m_inventory->FindItemByName(item);
    return held ? held->m_quantity : 0;
}
std::vector<std::string> Offered() {
    std::vector<std::string> ids;
    for (const Handle<MenuEdit_ItemView>& cell : FindComponents<MenuEdit_ItemView>())
        ids.push_back(cell->m_shopItem->id);
    return ids;
}

/// A new player with hands of one kind, on the equip screen with the mako, as a found duel leaves it.
class DuelEquip : public testing::TestWithParam<Hands::Device> {
protected:
    /// A key or a gamepad works the whole card, which presses its buy button.
    void BuyTheAntidote() const { hands.Press(hands.MovesAFocus() ? "Item_Antidote" : "BtnBuy"); }
    // The balance is set in the shark statistics and in the currency manager alike, so that the
    // two agree. The wait is for the shark that sharkLoader shows, whose name a test reads
    // afterwards.
    void OpenTheScreen(int coins) {
        game.GoToMainMenu();
        SharkProgress& mako = SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress;
        mako.buyLocked = mako.playLocked = false;
        SharkStats::OfRoot()->Currency = coins;
        CurrencyManager::Instance()->SetCurrency(coins, ECurrencyType::Coins);
        MenuManager::Instance()->openPVPEquip(SharkType::mako);
        game.WaitUntil("the equip screen's shark", [] { return EquipScreen() && EquipScreen()->sharkLoader->shown(); });
        RunSeconds(1);
    }

    // Has to come before game, which is built with its device.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, DuelEquip, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(DuelEquip, AnAntidoteBoughtAtItsDiscountedPriceIsCarriedAndThePlayButtonSetsOff) {
    // 30 lies between the antidote's discounted price of 20 and its list price of 40, so the
    // purchase passes if the discount is used in the check.
    OpenTheScreen(30);
    const Ref<ShopItem> antidote = Rozu::_Instance->_ShopManager->GetItemFromName("Antidote");
    game.Screenshot("duel-equip");
    for (const auto& [width, height] :
         {std::pair{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}}) {
        Screen::Resize(width, height);
        RunSeconds(1.2);
        // A fault is recorded without ending the test, so all six sizes are tried in one go.
        for (const std::string& fault : ScreenFit::Faults()) ADD_FAILURE() << width << " x " << height << ": " << fault;
        game.Screenshot("duel-equip-" + std::to_string(width));
    }
    // The purchases below are made at an ordinary size again, not at the last and widest one.
    Screen::Resize(1280, 720);
    RunSeconds(0.5);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Antidote", "Flak Jacket"}));
    EXPECT_NE(EquipScreen()->sharkLoader->shown()->Name().find("mako"), std::string::npos);

    antidote->m_fakeDiscount = 0.5f;  // 20 of its 40 coins: within the 30 held, though the list price is not
    BuyTheAntidote();
    RunSeconds(0.5);
    // 30 held less 20 paid.
    EXPECT_EQ(EquipCoins(), 10);
    EXPECT_EQ(Carried("Antidote"), 1);
    EXPECT_TRUE(FindComponent<QRV::QRVTipText>());
    game.Screenshot("duel-equip-bought");

    antidote->m_fakeDiscount = 1;  // free: no balance to check
    SharkStats::OfRoot()->Currency = 0;
    CurrencyManager::Instance()->SetCurrency(0, ECurrencyType::Coins);
    BuyTheAntidote();
    RunSeconds(0.5);
    EXPECT_EQ(Carried("Antidote"), 2);
    EXPECT_EQ(EquipCoins(), 0);
    // Puts the catalogue item back to its list price.
    antidote->m_fakeDiscount = 0;

    UiInput::Press(Key::Escape);  // no way back
    RunSeconds(0.5);
    EXPECT_TRUE(EquipScreen());
    hands.Press("BtnPlay");
    game.WaitFor(Game::State::InGame);
}

TEST_P(DuelEquip, TheCountdownWaitsForAnOpenInformationPopupBeforeTheRunStarts) {
    OpenTheScreen(0);
    const Handle<PVPEquip> screen = EquipScreen();
    screen->onShowInfo(FindComponents<MenuEdit_ItemView>().front());
    RunSeconds(1);
    ASSERT_TRUE(PopupManager::Instance()->IsPopupShowing());
    // One second past the whole countdown, so the run would have started but for the popup.
    RunSeconds(PVPEquip::countdownSeconds + 1);
    EXPECT_TRUE(EquipScreen());
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing());
    // Nothing presses the play button here: closing the popup is enough for the run to start.
    hands.ClosePopup();
    game.WaitFor(Game::State::InGame);
}

TEST(DuelEquipOffer, AntidotesGoUpToTheGreatWhiteAndFlakJacketsUpToTheMegalodon) {
    ShopItem antidote;
    // The item type is the one field filled in, as the rule is asked about the type and the shark.
    antidote.itemtype = ShopItem::ItemType::Antidote;
    ShopItem jacket;
    jacket.itemtype = ShopItem::ItemType::FlakJacket;
    ShopItem hat;
    hat.itemtype = ShopItem::ItemType::Accessory;
    struct Case {
        SharkType shark;
        bool antidote, jacket;
    };
    // The great white is the last to be offered antidotes and the megalodon the last to be offered
    // jackets, so the rows stand on both sides of each limit.
    for (auto [shark, withAntidote, withJacket] : {Case{SharkType::reef, true, true},
                                                   {SharkType::greatWhite, true, true},
                                                   {SharkType::megalodon, false, true},
                                                   {static_cast<SharkType>(6), false, false}}) {
        SCOPED_TRACE(EnumName(shark));
        EXPECT_EQ(PVPEquip::shopItemCanBePopulated(antidote, shark), withAntidote);
        EXPECT_EQ(PVPEquip::shopItemCanBePopulated(jacket, shark), withJacket);
        EXPECT_FALSE(PVPEquip::shopItemCanBePopulated(hat, shark));
    }
}
