#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

// The regional studio's popups over the main menu, played with the keyboard alone: the arrows move among the popup's
// own buttons, never to the menu that it covers, and Escape closes it as its close button does.
TEST(RegionalPopupKeys, TheArrowsStayInThePopupOnTopAndEscapeClosesIt) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    for (const EPopupType kind : {EPopupType::FirstRecharge, EPopupType::AssistancePackage, EPopupType::Pirate,
                                  EPopupType::NewSharkTip, EPopupType::NewSharkChouJiang, EPopupType::Midautumn}) {
        SCOPED_TRACE(EnumName(kind));
        const Handle<StelwinUIPopup> popup = PopupManager::Instance()->StelwinOpenPopup(kind);
        ASSERT_TRUE(popup);
        RunSeconds(1);
        for (const Key key : {Key::UpArrow, Key::LeftArrow, Key::DownArrow, Key::RightArrow, Key::UpArrow}) {
            UiInput::Press(key);
            RunSeconds(0.2);
            const Handle<GameObject> focus = GUIRoot::Instance()->GetEventSystem()->Selected();
            ASSERT_TRUE(focus);
            EXPECT_TRUE(focus->GetTransform()->IsChildOf(popup->GetTransform()))
                << focus->Name() << ", under the popup, has the focus";
        }
        UiInput::Press(Key::Escape);
        RunSeconds(1);
        EXPECT_FALSE(popup);
        EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing()) << "nor does the menu ask whether to quit";
        EXPECT_EQ(MenuManager::Instance()->CurrentMenuType, EMenuType::Main);
        if (popup) Game::CloseButtonOf(*popup)->Click();
        RunSeconds(3);
    }
}
