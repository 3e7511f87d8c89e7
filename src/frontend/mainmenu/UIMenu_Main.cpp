#include "frontend/mainmenu/UIMenu_Main.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "foundation/tasks/TaskExtensions.h"

REGISTER(UIMenu_Main) {
    FIELD(m_playButtonGO);
    MESSAGE(OnButton_Play);
}

void UIMenu_Main::Start() {
    PENDING();
    SetButtonFocusForJoystick(m_playButtonGO);
}

void UIMenu_Main::OnButton_Play() {
    PENDING();
    FireAndForget(Rozu::_FlowManager->LaunchGamePlay_FromLoadingTips());
}
