/*
 * Presses Escape and taps through the quit question: Escape opens or closes it, and accepting it
 * requests the quit.
 */
#include "main/QuitQuestion.h"

#include "engine/core/Application.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"

namespace {

TEST(QuitQuestion, EscapeAloneNeverQuits) {
    Game game;
    startup::AskBeforeQuitting();
    game.GoToMainMenu();
    // Three presses, an odd number, leave the question open for the tap below.
    for (const bool asks : {true, false, true}) {
        UiInput::Press(Key::Escape);
        RunSeconds(1);
        EXPECT_EQ(PopupManager::Instance()->IsPopupShowing(), asks);
        EXPECT_FALSE(Application::IsQuitRequested());
    }
    game.Screenshot("quit");
    game.Tap("AcceptButton");
    EXPECT_TRUE(RunUntil(&Application::IsQuitRequested, 1));
}

}  // namespace
