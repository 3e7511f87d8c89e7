#include "frontend/equip/Popup_ShowControlsOrCalibration.h"

#include "engine/core/Register.h"

REGISTER(Popup_ShowControlsOrCalibration) {}

void Popup_ShowControlsOrCalibration::Update() {
    PENDING();
    if (m_state == EState::Running) Close(ECloseAction::AcceptButton);
    UIPopup::Update();
}
