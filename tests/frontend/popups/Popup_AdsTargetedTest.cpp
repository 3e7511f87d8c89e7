/*
 * Opens the targeted ads question three times and taps a different button each time. The close
 * callback collects the answers in order, so the final comparison shows that accept, decline and
 * the close cross each report their own action, once.
 */
#include "frontend/popups/Popup_AdsTargeted.h"
#include "run/input/InputManager.h"
#include "support/Catalogue.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

TEST_F(CatalogueTest, TheTargetedAdsQuestionClosesWithThePlayersAnswer) {
    GameObject::Create("Input")->AddComponent<InputManager>();
    Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
    RunFrames(2);
    std::vector<ECloseAction> answers;
    // One callback serves all three popups and refers to the local vector, which therefore has to
    // be declared before it.
    const UIPopup::CloseCallback note{kNoOwner, [&answers](ECloseAction action) { answers.push_back(action); }};
    for (const char* button : {"AcceptButton", "DeclineButton", "CloseButton"}) {
        const Handle<Popup_AdsTargeted> popup =
            PopupManager::Instance()->OpenPopup<Popup_AdsTargeted>(EPopupType::AdsTargeted, note);
        ASSERT_TRUE(popup);
        // Gives the popup time to open, so that the tap finds a button that can be reached.
        RunFrames(30);
        UiInput::Tap(button);
        // The handle turns empty once the popup is destroyed; waiting for that keeps the next
        // round from meeting the old popup.
        EXPECT_TRUE(RunUntil([&] { return !popup; }, 3)) << button;
    }
    EXPECT_EQ(answers, (std::vector<ECloseAction>{ECloseAction::AcceptButton, ECloseAction::CancelButton,
                                                  ECloseAction::PopupXButton}));
}
