#include "frontend/mainmenu/UIMenu_FirstRun.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "foundation/tasks/TaskExtensions.h"

REGISTER(UIMenu_FirstRun) {
    FIELD(m_playButtonGO);
    MESSAGE(OnButton_Play);
}

void UIMenu_FirstRun::Start() {
    PENDING();
    SetButtonFocusForJoystick(m_playButtonGO);
}

void UIMenu_FirstRun::OnButton_Play() {
    PENDING();
    FlowManager& flow = *Rozu::_FlowManager;
    FireAndForget(FlowManager::isNewPlayer ? flow.LaunchGamePlay_FromLoadingTips() : flow.LaunchFrontEnd(false));
}
