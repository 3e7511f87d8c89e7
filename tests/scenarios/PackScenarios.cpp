/*
 * Buys packs and an upgrade offer through the game's own menus, then checks that the goods arrived
 * and the offer is gone. The fixture's tests each run with mouse, keyboard and gamepad: they reach
 * an offer, pay for it on the operator's sheet through BuyOnTheSheet, and compare the wallet with
 * totals read before the purchase. Those totals must be read after the main menu is reached and
 * before the payment. The last test uses no fixture, since it must prepare the server's answer and
 * a listener before its game starts, and its payment is approved without the sheet.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/randomshark/NewRandomSharkCell.h"
#include "regional/store/IAPPack.h"
#include "regional/store/IAPPackSharkCoinGem.h"
#include "regional/store/OneKeyFullButton.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/StoreCards.h"
#include "support/Testing.h"

namespace {

using enum Hands::Device;
using standins::Payment;
namespace Payments = standins::Payments;

int Coins() { return SharkStats::OfRoot()->Currency; }
std::string LabelOf(std::string_view name) { return UiInput::Find(name)->GetComponentInChildren<Label>()->GetText(); }
int Gems() { return SharkStats::OfRoot()->PremiumCurrency; }
// Gives a reference into the live save, so the tests use it both to set a starting state and to
// read what a purchase changed.
SharkProgress& Progress(SharkType shark) { return SharkStats::OfRoot()->GetStats(shark)->m_progress; }

/// A player who buys what a pack's popup or a button offers, with these hands, on the operator's sheet.
class PackPurchase : public testing::TestWithParam<Hands::Device> {
protected:
    /// Presses the buy button, and approves the payment on the sheet.
    void BuyOnTheSheet(std::string_view buyButton, const std::string& product) {
        // The analytics know no regional product, and say so.
        ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: " + product);
        // Queued before the press, because the press is what starts the payment. Payment::Sheet
        // leaves the answer to the hands, where Payment::Approve would settle it without them.
        Payments::Next(Payment::Sheet);
        hands.Press(buyButton);
        game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
        StoreCards::AnswerTheSheet(hands, Payment::Approve);
        // Waits for the progress popup as well as the sheet, since the purchase is still being
        // settled while that popup is up. The earlier wait for the sheet to open matters: before
        // it opens, this condition could already hold.
        game.WaitUntil("the purchase to end",
                       [] { return !standins::PaymentSheet::IsOpen() && !FindComponent<Popup_IAP_InProgress>(); });
        RunSeconds(1);
    }

    void ShowOnTheCarousel(SharkType shark) {
        const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(shark);
        game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
        RunSeconds(1);
    }

    /// Each of the pack's goods arrived, and a second look at the store changes nothing.
    void ExpectGrantedOnce(SharkType shark, int coins, int gems) {
        // The coins and gems passed in are whole wallet totals, not the pack's amounts. The single
        // order expected means that a test may make no other purchase before calling this.
        EXPECT_FALSE(Progress(shark).playLocked);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
        EXPECT_EQ(Payments::Orders().size(), 1u);
        EXPECT_EQ(Payments::Orders().at(0).state, "complete");
        // Opening the store and letting two seconds pass gives a repeated grant time to show: a
        // pack of 6000 coins granted twice would leave the wallet 6000 above the expected total.
        hands.Press("BtnAddGems");
        game.WaitUntil("the store", [] { return static_cast<bool>(StoreCards::Store()); });
        RunSeconds(2);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
    }

    // Must stay declared before the game: members are initialised in the order of their
    // declaration, and the game's device comes from these hands.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, PackPurchase, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(PackPurchase, TheReefSharksOneKeyFullRaisesItsThreeUpgradesToFiveAndGoes) {
    game.GoToMainMenu();
    // Starts one upgrade at a level of its own, so the purchase has to raise bite from 3 to 5
    // rather than add the same step to each.
    Progress(SharkType::reef).biteLevel = 3;
    hands.Press("BtnUpgrade");
    game.WaitUntil("the one-key button", [] { return static_cast<bool>(FindComponent<QRV::OneKeyFullButton>()); });
    const Handle<QRV::OneKeyFullButton> button = FindComponent<QRV::OneKeyFullButton>();
    hands.Press(button->GetGameObject()->Name());
    game.WaitUntil("its question", [] { return static_cast<bool>(FindComponent<QRV::Popup_QRVSharkUpgrade>()); });
    RunSeconds(1);
    game.Screenshot("one-key-full");
    BuyOnTheSheet("AcceptButton", "com.tarvo.Gulpy.onekeyfull.reef");

    const SharkProgress& reef = Progress(SharkType::reef);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{reef.biteLevel, reef.speedLevel, reef.boostLevel}), (std::array{5, 5, 5}));
    // Five is the top that the upgrade popup sells, so each row now shows its maximum.
    for (const char* row : {"Bite", "Speed", "Boost"}) EXPECT_EQ(LabelOf(Concat(row, "/Level")), "5/5") << row;
    // The handle taken before the purchase still has to be valid here: the button is expected to
    // be hidden, not destroyed.
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
}

TEST_P(PackPurchase, ALockedHammerheadsPackUnlocksItWithItsCoinsAndGemsOnceAndItsButtonGoes) {
    constexpr int kCoins = 6000, kGems = 300;  // the hammerhead's pack, beside the shark
    game.GoToMainMenu();
    const int coins = Coins(), gems = Gems();
    ShowOnTheCarousel(SharkType::hammerhead);
    // Without this, the unlocked shark found at the end would prove nothing about the pack.
    ASSERT_TRUE(Progress(SharkType::hammerhead).playLocked);
    hands.Press("BtnGiftShark");
    game.WaitUntil("the pack", [] { return static_cast<bool>(FindComponent<QRV::IAPPackSharkCoinGem>()); });
    RunSeconds(1);
    game.Screenshot("hammerhead-pack");
    BuyOnTheSheet("BtnBuy", "com.tarvo.Gulpy.expand1");

    // Checked before ExpectGrantedOnce, which opens the store and so changes what can be reached.
    EXPECT_FALSE(UiInput::CanReach("BtnGiftShark"));
    ExpectGrantedOnce(SharkType::hammerhead, coins + kCoins, gems + kGems);
}

TEST_P(PackPurchase, TheGreatWhitesPackButtonSellsItsPackOnceAndGoes) {
    constexpr int kCoins = 12000, kGems = 600;
    game.GoToMainMenu();
    const int coins = Coins(), gems = Gems();
    game.BringOffer("BtnGreatWhitePack");
    hands.Press("BtnGreatWhitePack");
    game.WaitUntil("the pack", [] { return static_cast<bool>(FindComponent<QRV::Popup_HolidayPack>()); });
    RunSeconds(1);
    game.Screenshot("great-white-pack");
    const Handle<QRV::Popup_HolidayPack> pack = FindComponent<QRV::Popup_HolidayPack>();
    EXPECT_EQ(pack->oldPrice->GetText(), "128元");  // in the same form as the price beside it
    EXPECT_EQ(pack->price->GetText(), "68元");
    BuyOnTheSheet("BtnBuy", "com.tarvo.Gulpy.expand5");

    EXPECT_FALSE(UiInput::Find("BtnGreatWhitePack"));
    ExpectGrantedOnce(SharkType::greatWhite, coins + kCoins, gems + kGems);
}

TEST_P(PackPurchase, AGiftBoxInTheEquipmentPanelSellsItsPackOnceAndGoes) {
    constexpr const char* kBox = "GIFT_BOX_15";
    constexpr int kCoins = 6000, kGems = 120;
    game.GoToMainMenu();
    const int coins = Coins(), gems = Gems();
    hands.Press("BtnEquip");
    RunSeconds(1);
    // Searches afresh on each call, so the same lambda finds the card before the purchase and
    // shows afterwards that no active card offers the box. Inactive cards in the pool are passed
    // over, as they are not on screen.
    const auto boxCard = [] {
        for (const auto& card : FindComponent<UIMenu_Main_SharkEquip>()->m_poolItemView) {
            if (card->GetGameObject()->ActiveInHierarchy() && card->m_shopItem->id == kBox) return card;
        }
        // An empty handle tests as false, and spelling out its type gives both returns the one
        // type that the lambda needs.
        return Handle<MenuEdit_ItemView>();
    };
    ASSERT_TRUE(boxCard());
    hands.Press(boxCard()->GetGameObject()->Name());
    game.WaitUntil("the pack", [] { return static_cast<bool>(FindComponent<QRV::IAPPackBackItems>()); });
    RunSeconds(1);
    game.Screenshot("gift-box-pack");
    BuyOnTheSheet("BtnBuy", "com.tarvo.Gulpy.expand3");

    // The box itself is counted in the inventory, as this pack unlocks no shark for
    // ExpectGrantedOnce to look at.
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity(kBox), 1);
    EXPECT_FALSE(boxCard());
    EXPECT_EQ(Coins(), coins + kCoins);
    EXPECT_EQ(Gems(), gems + kGems);
}

TEST(PackScenario, TheMainMenusPromotionOfTheGreatWhitesPackSellsIt) {
    // No recharge event, whose menu would be on offer too.
    standins::Servers::Answer("getaccrechargeinfo", R"({"data":{"event":false},"errcode":-1})");
    QRVOnMainMenuOpenManager& promotions = *QRVOnMainMenuOpenManager::Instance();
    int offers = 0;
    // Subscribed before the game starts, so the promotion of the first main menu is counted too.
    promotions.OnGreatWhiteSharkPanelFun += {kNoOwner, [&] { ++offers; }};
    Game game;
    game.GoToMainMenu();  // which closes the promotion of the first main menu of a launch
    for (const SharkType shark : NewRandomSharkCell::sharkTypeList) Progress(shark).playLocked = false;
    // The baseline for the count: if the first menu already made one offer, the final check
    // expects 2, which means one more from the draw below and none from the purchase.
    const int offered = offers;

    promotions.randomPanel();  // the same draw again, with the random shark packs sold out: nothing else is on offer
    game.WaitUntil("the great white's pack", [] { return static_cast<bool>(FindComponent<QRV::Popup_HolidayPack>()); });
    RunSeconds(1);
    game.Screenshot("great-white-promotion");
    const int gems = Gems();
    ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: com.tarvo.Gulpy.expand5");
    Payments::Next(Payment::Approve);
    game.Tap("BtnBuy");
    // With no sheet to watch, the unlocked shark is the sign that the approved payment was
    // granted.
    game.WaitUntil("the great white", [] { return !Progress(SharkType::greatWhite).playLocked; });
    RunSeconds(1);
    // Inactive objects are included, so a popup that was merely hidden would fail this.
    EXPECT_FALSE(FindComponent<QRV::Popup_HolidayPack>(Inactive::Include));
    EXPECT_EQ(Gems(), gems + 600);
    EXPECT_FALSE(UiInput::Find("BtnGreatWhitePack"));
    EXPECT_EQ(offers, offered + 1);
}

}  // namespace
