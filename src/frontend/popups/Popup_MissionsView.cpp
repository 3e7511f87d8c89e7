#include "frontend/popups/Popup_MissionsView.h"

#include "engine/core/Register.h"

REGISTER(Popup_MissionsView) {}

void Popup_MissionsView::Update() {
    PENDING();
    if (m_state == EState::Running) Close(ECloseAction::PopupXButton);
    UIPopup::Update();
}
