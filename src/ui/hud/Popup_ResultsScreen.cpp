#include "ui/hud/Popup_ResultsScreen.h"

#include "engine/core/Register.h"

REGISTER(Popup_ResultsScreen) {}

void Popup_ResultsScreen::Setup() { PENDING(); }

void Popup_ResultsScreen::Update() {
    PENDING();
    if (m_state == EState::Running) Close(ECloseAction::PopupXButton);
    UIPopup::Update();
}
