/*
 * Defines the activity's QuitGame method to show a popup, and quits the game once the player
 * accepts.
 */
#include "main/QuitQuestion.h"

#include "app/boot/Rozu.h"
#include "engine/platform/Bridge.h"
#include "regional/shell/popups/QRVPopupMessage.h"

namespace startup {
namespace {

void ShowQuestion() {
    using QRV::QRVPopupMessage;
    // Closing the popup in any other way leaves the game running.
    const auto answered = [](ECloseAction action) {
        if (action == ECloseAction::AcceptButton) Rozu::quitGame();
    };
    QRVPopupMessage::show("IG_POPUP_QUIT_TITLE", "FE_QUIT_QUESTION", QRVPopupMessage::ContentIconType::Blank,
                          "IG_POPUP_QUIT", "FE_QUIT_STAY", QRVPopupMessage::TitleIconType::None,
                          /*alwaysShowCloseButton=*/true, {kNoOwner, answered});
}

}  // namespace

// Begin calls it after InstallOperator, and only when there is a window to ask in.
void AskBeforeQuitting() {
    Bridge::CurrentActivity().Define("QuitGame", [](const JavaArguments&) -> JavaValue {
        ShowQuestion();
        return {};
    });
}

}  // namespace startup
