#include <gtest/gtest.h>

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/input/Controls.h"
#include "engine/ui/Label.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/duel/Menu_PVPPointShop.h"
#include "regional/duel/PointShopItem.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointAmount.h"
#include "regional/duel/QRVQuantities.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "regional/shell/dailyshark/MenuDailyShark.h"
#include "regional/shell/dailyshark/Task.h"
#include "regional/shell/dailyshark/TaskKinds.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;
namespace DuelServer = standins::DuelServer;

// Has to cover the first skin and vodorivovu together, since one test buys both from this balance.
constexpr int kPoints = 1000;

// Searched anew on each call, so no handle is kept from one opening of the shop to the next. It is
// empty while there is no shop.
Handle<QRV::Menu_PVPPointShop> Shop() { return FindComponent<QRV::Menu_PVPPointShop>(); }

// The menu type alone is not enough: the offers must have arrived and the spinner must have
// stopped before a button can be pressed. The handle is tested before the offers are read through
// it, so this can be polled while the shop is still missing.
bool ShowsTheShop() {
    return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVPPointShop && Shop() &&
           !Shop()->pointShopItems.empty() && !QRV::ZQEAPI::isSpinnerRunning();
}

/// The view of the offer that is shown at that place, as the controls are named.
std::string BuyButtonOf(std::string_view id) {
    // The number in the path is the offer's place in this list, so an offer found at index 3 gives
    // "Offer3/Card/BtnBuy". A purchase reorders the list, so a path must be asked for again before
    // the next press and not kept.
    const auto& views = Shop()->pointShopItems;
    for (size_t i = 0; i < views.size(); ++i) {
        // A view may have no item, and is then passed over before its ID is compared.
        if (views[i]->item && views[i]->item->isSameID(id)) return "Offer" + std::to_string(i) + "/Card/BtnBuy";
    }
    return "no such offer";
}

// Reads the number on the counter, not the server's balance. The counter runs down after a
// purchase, so let it settle before comparing.
int ShownPoints() { return Shop()->pointAmount->pointAmount->curAmount; }

/// A player with hands of one kind and some duel points, at the point shop that the main menu opens for vodorivovu.
class PointShopPurchase : public testing::TestWithParam<Hands::Device> {
protected:
    // Goes in through the main menu's own button with the hands under test, where the plain tests
    // call TryOpenPVPShop directly.
    void OpenTheShop() {
        game.GoToMainMenu();
        // The balance is filed under this ID, so there must be one before points are set.
        ASSERT_TRUE(QRV::QRVPVPManager::Instance()->HasUserID());
        DuelServer::SetPoints(QRV::QRVPVPManager::Instance()->UserID(), kPoints);
        // The carousel has to stand at this shark before PvpPoint is pressed. The scroll runs as a
        // task over several frames, so its end is waited for.
        const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::vodorivovu);
        game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
        RunSeconds(1);
        hands.Press("PvpPoint");
        game.WaitUntil("the point shop", ShowsTheShop);
        RunSeconds(1);
    }

    // Looks the button up at the moment of the press, because an earlier purchase may have moved
    // the offer. The extra second lets the counter reach the new balance and the list its new
    // order.
    void Buy(std::string_view id) {
        hands.Press(BuyButtonOf(id));
        game.WaitUntil("the purchase", [] { return !QRV::ZQEAPI::isSpinnerRunning(); });
        RunSeconds(1);
    }

    // Must stay declared above the game: members are initialized in this order, and the game's
    // options are read from these hands.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

// Makes three runs of every TEST_P of this fixture, with the device's name at the end of the
// test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(Scenario, PointShopPurchase, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

// Buys twice in one visit, so the second purchase also proves that the shop still works after its
// list was reordered.
TEST_P(PointShopPurchase, PointsBuyASkinAndTheSharkThenTheShopGoesBack) {
    OpenTheShop();
    game.Screenshot("point-shop");
    EXPECT_EQ(ShownPoints(), kPoints);
    // Counts the views that are switched on rather than the length of the list, as a view can
    // exist without being shown.
    int shown = 0;
    for (const auto& view : Shop()->pointShopItems) shown += view->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 8);
    ASSERT_TRUE(Shop()->pointShopItems[0]->item);
    EXPECT_EQ(Shop()->pointShopItems[0]->item->nameLocalized(),
              Localization::instance()->Get("SHOP_ITEM_SKIN_LORDSNAPPY_BASE"))
        << "the cheapest first";

    // Taken before the purchase, because afterwards the bought skin has left place 0 and another
    // offer stands there.
    const int price = Shop()->pointShopItems[0]->item->price;
    Buy("Skin LordSnappy Base");
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Skin LordSnappy Base"), 1);
    EXPECT_EQ(ShownPoints(), kPoints - price) << "counted down to the server's balance";
    // Index 7 is the last of the eight offers counted above. The same skin was at index 0 before
    // it was bought.
    EXPECT_TRUE(Shop()->pointShopItems[7]->m_owen->ActiveSelf()) << "owned, and shown last";
    game.Screenshot("point-shop-bought");

    // A shark shows as bought by losing its play lock, where the skin was checked by its quantity
    // in the inventory.
    Buy("vodorivovu");
    EXPECT_FALSE(SharkStats::OfRoot()->GetStats(SharkType::vodorivovu)->m_progress.playLocked);
    // The shop reports refusals in this popup, so its absence shows that the remaining points were
    // enough.
    EXPECT_FALSE(FindComponent<QRV::QRVPopupMessage>());

    // The info button shows the item without selling it, and the back key or button closes it.
    hands.Press("Offer0/Card/BtnInfo");
    // Waits for the popup itself, as this button starts no purchase whose spinner could be
    // followed.
    game.WaitUntil("the item", [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup()); });
    RunSeconds(1);
    EXPECT_TRUE(PopupManager::Instance()->GetCurrentPopup().As<Popup_BuyItem>());
    hands.ClosePopup();
    game.WaitUntil("the item to close", [] { return !PopupManager::Instance()->IsPopupShowing(); });

    // Back: Escape, the gamepad's back button or the back button.
    switch (GetParam()) {
        // Each device leaves the shop by its own control, and the default case is the mouse.
        case Keyboard: UiInput::Press(engine::Key::Escape); break;
        case Gamepad: UiInput::Press(engine::GamepadButton::East); break;
        default: hands.Press("ButtonBack");
    }
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
}

// Follows a bought skin out of the shop and into the equipment panel of the shark that wears it.
TEST(PointShopScenario, ASkinBoughtWithPointsIsOwnedInTheEquipmentPanel) {
    Game game;
    game.ChooseShark(SharkType::mako);  // which opens the duels, and with them the point shop's goods
    game.ChooseShark(SharkType::mosasaur);
    DuelServer::SetPoints(QRV::QRVPVPManager::Instance()->UserID(), kPoints);
    QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    game.WaitUntil("the point shop", ShowsTheShop);
    RunSeconds(1);
    game.Tap(BuyButtonOf("Skin LordSnappy Pro"));
    game.WaitUntil("the purchase", [] { return !QRV::ZQEAPI::isSpinnerRunning(); });
    RunSeconds(1);
    // The shop was opened with EMenuType::Main, so its back button leads to the main menu.
    game.Tap("ButtonBack");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
    // Chosen again after the return, so that the equipment panel opens for the skin's shark.
    game.ChooseShark(SharkType::mosasaur);
    game.Tap("BtnEquip");
    RunSeconds(1);
    const Ref<ShopItem> skin = Rozu::_Instance->_ShopManager->GetItemFromName("Skin LordSnappy Pro");
    // A count of exactly 1 fails both when the skin is missing and when it is listed twice.
    EXPECT_EQ(std::ranges::count(FindComponent<UIMenu_Main_SharkEquip>()->getAllItems(), skin), 1)
        << "listed for its shark";
    EXPECT_TRUE(skin->IsPurchased());
    EXPECT_TRUE(Rozu::_Instance->_InventoryManager->IsEquipped(SharkType::mosasaur, "Skin LordSnappy Pro"))
        << "put on as it was bought";
    game.Screenshot("point-shop-skin-equipped");
}

// Refusal must show in two places: the message on the screen and an inventory that stays at zero.
TEST(PointShopScenario, ShortOfPointsTheShopSaysSoAndGrantsNothing) {
    Game game;
    game.GoToMainMenu();
    // Must stay below the price of the skin tapped below, or the purchase would go through and no
    // message would come.
    DuelServer::SetPoints(QRV::QRVPVPManager::Instance()->UserID(), 10);
    QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    game.WaitUntil("the point shop", ShowsTheShop);
    RunSeconds(1);
    game.Tap(BuyButtonOf("Skin Magmajira Hero"));
    game.WaitUntil("the message", [] { return static_cast<bool>(FindComponent<QRV::QRVPopupMessage>()); });
    EXPECT_EQ(FindComponent<QRV::QRVPopupMessage>()->text->GetText(),
              Localization::instance()->Get("QRV_POINT_SHOP_NOT_ENOUGH"));
    game.Screenshot("point-shop-short");
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Skin Magmajira Hero"), 0);
}

// The failure is set once the main menu is up, so it meets the opening of the shop and not the
// start of the game.
TEST(PointShopScenario, AShopThatCannotBeReachedDoesNotOpen) {
    Game game;
    game.GoToMainMenu();
    standins::Servers::Fail("shop", standins::Failure::ServerError);
    QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    game.WaitUntil("the message", [] { return static_cast<bool>(FindComponent<QRV::QRVPopupMessage>()); });
    EXPECT_EQ(FindComponent<QRV::QRVPopupMessage>()->text->GetText(),
              Localization::instance()->Get("QRV_POINT_SHOP_TIP"));
    // The message alone would not prove this: the menu must not have changed behind it, and the
    // spinner must be gone so that the player can go on.
    EXPECT_NE(MenuManager::Instance()->CurrentMenuType, EMenuType::Menu_PVPPointShop);
    EXPECT_FALSE(QRV::ZQEAPI::isSpinnerRunning());
}

TEST(PointShopScenario, OpenedFromTheLobbyItGoesBackThereAndItsGetPointsButtonLeadsThereToo) {
    Game game;
    game.ChooseShark(SharkType::mako);
    // Used for both returns. The menu type can change while loading still runs, so the spinner is
    // part of the condition.
    const auto inLobby = [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP && !QRV::ZQEAPI::isSpinnerRunning();
    };
    game.Tap("BtnDuel");
    game.WaitUntil("the lobby", inLobby);
    RunSeconds(1);
    game.Tap("BtnBattleShop");
    game.WaitUntil("the point shop", ShowsTheShop);
    RunSeconds(1);
    UiInput::Press(engine::Key::Escape);
    game.WaitUntil("the lobby again", inLobby);
    RunSeconds(1);

    // Opened this time with EMenuType::Main, whose way back is the main menu. Reaching the lobby
    // from here is therefore the work of the button and not of going back.
    QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    game.WaitUntil("the point shop", ShowsTheShop);
    RunSeconds(1);
    game.Tap("BtnGetPoints");
    game.WaitUntil("the lobby from the shop", inLobby);
}

// Follows the reward from the finished duel to the server's balance and on to the shop's counter:
// 100 points before, 120 after the claim.
TEST(PointShopScenario, TheDailyDuelTasksPointsReachThePointShop) {
    Game game;
    game.ChooseShark(SharkType::mako);
    const std::string user = QRV::QRVPVPManager::Instance()->UserID();
    DuelServer::SetPoints(user, 100);
    // Reports a finished PVP game straight to the controller, so the duel task can be claimed
    // without playing one.
    QRV::QRVManager::Instance()->dailySharkController->fireGameOver(0, 0, 0, 0, 0, 0, QRV::GameMode::PVP);
    game.Tap("BtnDailyShark");
    game.WaitUntil("the daily tasks", [] {
        const Handle<QRV::MenuDailyShark> menu = FindComponent<QRV::MenuDailyShark>();
        return menu && !menu->taskItemViews.empty() && !GUIRoot::Instance()->IsSpinnerEnabled();
    });
    RunSeconds(1);
    const auto& views = FindComponent<QRV::MenuDailyShark>()->taskItemViews;
    // The task is found by its ID because its place in the list is not fixed here. The claim path
    // is then built from the name of that view's object.
    const auto duel = std::ranges::find_if(views, [](const auto& view) { return view->taskMode->TID() == "9"; });
    ASSERT_NE(duel, views.end());
    const std::string claim = (*duel)->GetGameObject()->Name() + "/Card/BtnClaim";
    // The card may lie on a later page, so this turns pages until its button can be reached. The
    // limit of nine ends the loop if it never can.
    for (int page = 0; page < 9 && !UiInput::CanReach(claim); ++page) game.Tap("BtnRight");
    game.Tap(claim);
    game.WaitUntil("the reward tip", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
    // The server's own balance is checked before the shop opens, which tells a claim that failed
    // from a counter that shows the wrong number.
    EXPECT_EQ(DuelServer::Points(user), 120);
    EXPECT_TRUE(QRV::QRVManager::Instance()->dailySharkController->GetComponentInChildren<QRV::TaskPVP>()->isClaimed());
    RunSeconds(0.8);
    game.Screenshot("point-shop-daily-duel-claimed");
    RunSeconds(1);
    // This test has no fixture with hands, so a temporary mouse confirms the tip.
    Hands(Mouse).Confirm();
    game.WaitUntil("the tip to close", [] { return !FindComponent<QRV::QRVTipReward>(); });

    QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    game.WaitUntil("the point shop", ShowsTheShop);
    RunSeconds(1);
    EXPECT_EQ(ShownPoints(), 120);
}
