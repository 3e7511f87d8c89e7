#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/input/Controls.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/duel/Menu_PVPPointShop.h"
#include "regional/duel/PointShopItem.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointAmount.h"
#include "regional/duel/QRVQuantities.h"
#include "regional/shell/QRVPopupMessage.h"
#include "regional/shell/ZQEAPI.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"

namespace {

using enum Hands::Device;
namespace DuelServer = standins::DuelServer;

constexpr int kPoints = 1000;

Handle<QRV::Menu_PVPPointShop> Shop() { return FindComponent<QRV::Menu_PVPPointShop>(); }

bool ShowsTheShop() {
    return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVPPointShop && Shop() &&
           !Shop()->pointShopItems.empty() && !QRV::ZQEAPI::isSpinnerRunning();
}

/// The view of the offer that is shown at that place, as the controls are named.
std::string BuyButtonOf(std::string_view id) {
    const auto& views = Shop()->pointShopItems;
    for (size_t i = 0; i < views.size(); ++i) {
        if (views[i]->item && views[i]->item->isSameID(id)) return "Offer" + std::to_string(i) + "/Card/BtnBuy";
    }
    return "no such offer";
}

int ShownPoints() { return Shop()->pointAmount->pointAmount->curAmount; }

/// A player with hands of one kind and some duel points, at the point shop that the main menu opens for vodorivovu.
class PointShopPurchase : public testing::TestWithParam<Hands::Device> {
protected:
    void OpenTheShop() {
        game.GoToMainMenu();
        ASSERT_TRUE(QRV::QRVPVPManager::Instance()->HasUserID());
        DuelServer::SetPoints(QRV::QRVPVPManager::Instance()->UserID(), kPoints);
        const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::vodorivovu);
        game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
        RunSeconds(1);
        hands.Press("PvpPoint");
        game.WaitUntil("the point shop", ShowsTheShop);
        RunSeconds(1);
    }

    void Buy(std::string_view id) {
        hands.Press(BuyButtonOf(id));
        game.WaitUntil("the purchase", [] { return !QRV::ZQEAPI::isSpinnerRunning(); });
        RunSeconds(1);
    }

    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, PointShopPurchase, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(PointShopPurchase, PointsBuyASkinAndTheSharkThenTheShopGoesBack) {
    OpenTheShop();
    game.Screenshot("point-shop");
    EXPECT_EQ(ShownPoints(), kPoints);
    int shown = 0;
    for (const auto& view : Shop()->pointShopItems) shown += view->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 8);
    ASSERT_TRUE(Shop()->pointShopItems[0]->item);
    EXPECT_EQ(Shop()->pointShopItems[0]->item->nameLocalized(),
              Localization::instance()->Get("SHOP_ITEM_SKIN_LORDSNAPPY_BASE"))
        << "the cheapest first";

    const int price = Shop()->pointShopItems[0]->item->price;
    Buy("Skin LordSnappy Base");
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Skin LordSnappy Base"), 1);
    EXPECT_EQ(ShownPoints(), kPoints - price) << "counted down to the server's balance";
    EXPECT_TRUE(Shop()->pointShopItems[7]->m_owen->ActiveSelf()) << "owned, and shown last";
    game.Screenshot("point-shop-bought");

    Buy("vodorivovu");
    EXPECT_FALSE(SharkStats::OfRoot()->GetStats(SharkType::vodorivovu)->m_progress.playLocked);
    EXPECT_FALSE(FindComponent<QRV::QRVPopupMessage>());

    if (hands.MovesAFocus())
        UiInput::Press(engine::Key::Escape);
    else
        hands.Press("ButtonBack");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
}

TEST(PointShopScenario, ShortOfPointsTheShopSaysSoAndGrantsNothing) {
    Game game;
    game.GoToMainMenu();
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

TEST(PointShopScenario, AShopThatCannotBeReachedDoesNotOpen) {
    Game game;
    game.GoToMainMenu();
    standins::Servers::Fail("shop", standins::Failure::ServerError);
    QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    game.WaitUntil("the message", [] { return static_cast<bool>(FindComponent<QRV::QRVPopupMessage>()); });
    EXPECT_EQ(FindComponent<QRV::QRVPopupMessage>()->text->GetText(),
              Localization::instance()->Get("QRV_POINT_SHOP_TIP"));
    EXPECT_NE(MenuManager::Instance()->CurrentMenuType, EMenuType::Menu_PVPPointShop);
    EXPECT_FALSE(QRV::ZQEAPI::isSpinnerRunning());
}
