/*
 * Buys the sea dragon's pack from its menu with mouse, keyboard and gamepad in turn, and follows
 * the main menu button that leads there. The button's marker mirrors the shark's lock, so a
 * purchase hides it, and a product the store does not sell hides the whole button. The store
 * answers some time after the menu opens, which is why the tests wait for the price, and why one
 * of them replaces the menu before the answer comes.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/store/QRVMenuDino.h"
#include "regional/store/QRVShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/StoreCards.h"
#include "support/Testing.h"
#include "ui/framework/MenuManager.h"

namespace {

using enum Hands::Device;
using standins::Payment;

// The sea dragon's pack: the shark, 12,500 coins, a jet pack and spike mail, for 98 yuan instead of 198.
constexpr int kPackCoins = 12500;

int Coins() { return SharkStats::OfRoot()->Currency; }
bool DinoLocked() { return SharkStats::OfRoot()->GetStats(SharkType::dino)->m_progress.playLocked; }
Handle<QRV::QRVMenuDino> DinoMenu() { return FindComponent<QRV::QRVMenuDino>(); }

class DinoPack : public testing::TestWithParam<Hands::Device> {
protected:
    // Declared before game, whose device comes from it: members are initialised in the order of
    // declaration.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, DinoPack, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(DinoPack, ItsMenuShowsThePackAndBuyingItUnlocksTheSeaDragonAndTheMarkerGoes) {
    game.GoToMainMenu();
    const auto button = FindComponent<QRV::QRVIAPShark>();
    ASSERT_TRUE(button);
    ASSERT_TRUE(DinoLocked());
    EXPECT_TRUE(button->buttonGO->ActiveSelf());
    const int coins = Coins();

    game.BringOffer("BtnDinoPack");
    hands.Press("BtnDinoPack");
    // The menu is there before its price, so the label has to be filled before the texts are
    // compared.
    game.WaitUntil("the price", [] { return DinoMenu() && !DinoMenu()->priceRuling->GetText().empty(); });
    RunSeconds(1);
    game.Screenshot("dino-pack");
    const auto menu = DinoMenu();
    EXPECT_EQ(menu->labelCoin->GetText(), "X12,500");
    std::vector<std::string> rows;
    for (const auto& row : menu->GetComponentsInChildren<QRV::QRVShopItemInfoView>())
        rows.push_back(row->m_name->GetText());
    EXPECT_EQ(rows, (std::vector<std::string>{Localization::instance()->Get("SHOP_ITEM_JET_PACK"),
                                              Localization::instance()->Get("SHOP_ITEM_SPIKE_MAIL")}));
    EXPECT_EQ(menu->priceOriginal->GetText(), "198元");
    // 98 of 198 yuan is about 0.495 of the price, or five tenths, and 5 is the figure shown.
    EXPECT_EQ(menu->discount->GetText(), Localization::instance()->Get("X_DISCOUNT", "5"));
    EXPECT_EQ(menu->priceRuling->GetText(), "98元");

    ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: com.tarvo.Gulpy.expand20");
    // Chosen before the press on BtnBuy, since it decides how that next payment is answered.
    standins::Payments::Next(Payment::Sheet);
    hands.Press("BtnBuy");
    game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
    StoreCards::AnswerTheSheet(hands, Payment::Approve);
    game.WaitUntil("the reward tip", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
    RunSeconds(1);
    // The shark, the coins, the jet pack and the spike mail make four.
    EXPECT_EQ(FindComponent<QRV::QRVTipReward>()->GetComponentsInChildren<QRV::QRVTipItemView>().size(), 4u);
    hands.Confirm();
    game.WaitUntil("the tip to close", [] { return !FindComponent<QRV::QRVTipReward>(); });
    EXPECT_FALSE(DinoLocked());
    EXPECT_EQ(Coins(), coins + kPackCoins);
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Jet Pack"), 1);

    hands.Press("ButtonBack");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
    RunSeconds(1);
    // Looked up anew, as the main menu was left and opened again since the first handle was taken.
    ASSERT_TRUE(FindComponent<QRV::QRVIAPShark>());
    EXPECT_FALSE(FindComponent<QRV::QRVIAPShark>()->buttonGO->ActiveSelf());
}

TEST(DinoPackScenario, AButtonWhosePackTheStoreLacksHidesAndTheMarkerFollowsTheShark) {
    Game game;
    game.GoToMainMenu();
    const auto button = FindComponent<QRV::QRVIAPShark>();
    ASSERT_TRUE(button);
    // The lock is changed directly, with no purchase, and one frame is enough for the marker to
    // follow it both ways.
    SharkStats::OfRoot()->GetStats(SharkType::dino)->m_progress.playLocked = false;
    RunFrames(1);
    EXPECT_FALSE(button->buttonGO->ActiveSelf());
    SharkStats::OfRoot()->GetStats(SharkType::dino)->m_progress.playLocked = true;
    RunFrames(1);
    EXPECT_TRUE(button->buttonGO->ActiveSelf());

    // A copy whose product the store does not sell.
    button->pid = "com.tarvo.Gulpy.nosuchpack";
    // The product id was changed before copying, so the copy carries it from its first frame.
    const Handle<QRV::QRVIAPShark> copy = Instantiate(button, button->GetTransform()->Parent());
    RunFrames(1);
    // Here the whole object is inactive, where an unlocked shark turns off buttonGO.
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    // Called directly, as a hidden button cannot be tapped; it must open no menu.
    copy->clicked();
    RunFrames(1);
    EXPECT_FALSE(DinoMenu());
    EXPECT_TRUE(UIMenu_Main::Current());
}

// The main menu's promotion may open the recharge menu in the place of the pack's menu while the store has not yet
// answered. The pack's spinner must not stay behind and hold every touch.
TEST(DinoPackScenario, AMenuThatTakesItsPlaceBeforeTheStoreAnswersLeavesNoSpinner) {
    Game game;
    game.GoToMainMenu();
    game.TapOffer("BtnDinoPack");
    ASSERT_TRUE(DinoMenu());
    // If the answer had already come, there would be no spinner left for the rest of the test to
    // check.
    ASSERT_TRUE(QRV::ZQEAPI::isSpinnerRunning()) << "the store has not answered yet";
    MenuManager::Instance()->OpenRechargePackage();
    game.WaitUntil("the recharge menu", [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_RechargePackage && !DinoMenu();
    });
    // Leaves time for the store's answer to arrive after the pack's menu is gone.
    RunSeconds(2);
    EXPECT_FALSE(QRV::ZQEAPI::isSpinnerRunning());
    game.Tap("ButtonBack");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
}

}  // namespace
