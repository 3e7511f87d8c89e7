#include <gtest/gtest.h>

#include "app/localization/Localization.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/store/QRVMenuDino.h"
#include "regional/store/QRVMenu_MonthlyCard.h"
#include "shop/iap/InAppPurchase.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/Popup_Message.h"

namespace {

using Tarvo::IAPProcess;
using Tarvo::InAppPurchase;

/// Opens a menu by its main-menu button while the store is busy with a purchase, so that its check for pending
/// purchases fails.
void ShowTheFailureAndGoBack(const char* button, bool (*menuIsOpen)()) {
    Game game;
    game.GoToMainMenu();
    AllowError("it is already BUSY by: MakePurchase");
    AllowError("ConsolidateIAPsWithPopup failure");
    AllowError("Provider is not ready");
    ASSERT_TRUE(InAppPurchase::Instance()->TrySetBusy(IAPProcess::MakePurchase));

    game.TapOffer(button);
    game.WaitUntil("the store's failure", [] { return static_cast<bool>(FindComponent<Popup_Message>()); });
    RunSeconds(1);
    EXPECT_TRUE(menuIsOpen());
    const Handle<Popup_Message> popup = FindComponent<Popup_Message>();
    const Handle<Transform> title = popup->GetTransform()->FindDescendant("Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetComponent<Label>()->GetText(), Localization::instance()->Get("FE_POPUP_STORE_FAILED"));
    EXPECT_FALSE(popup->m_messageLabel->GetText().empty());
    ASSERT_TRUE(popup->m_oneButtonGO->ActiveInHierarchy());
    EXPECT_FALSE(popup->m_twoButtonsGO->ActiveInHierarchy());
    EXPECT_EQ(popup->m_oneButtonAcceptLabel->GetText(), Localization::instance()->Get("WX_CONFIRM"));
    game.Screenshot(std::string("store-failure-") + button);

    InAppPurchase::Instance()->ClearBusyFlag(IAPProcess::MakePurchase);
    game.Tap("OneButton/AcceptButton");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
    EXPECT_FALSE(FindComponent<Popup_Message>());
}

// The two regional menus that check the store before they show anything tell the player the store's error, with a
// button to confirm it, and closing it leads back to the main menu.
TEST(StoreFailureScenario, TheDinoPackAndTheCardsShowTheStoreErrorWithAConfirmButtonAndGoBack) {
    struct Case {
        const char* button;
        bool (*menuIsOpen)();
    };
    for (const auto& [button, menuIsOpen] :
         {Case{"BtnDinoPack", [] { return static_cast<bool>(FindComponent<QRV::QRVMenuDino>()); }},
          Case{"BtnCard", [] { return static_cast<bool>(FindComponent<QRV::QRVMenu_MonthlyCard>()); }}}) {
        SCOPED_TRACE(button);
        Game::Session([button, menuIsOpen] { ShowTheFailureAndGoBack(button, menuIsOpen); });
    }
}

}  // namespace
