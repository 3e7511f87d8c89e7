#include "BenchGame.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Frame.h"
#include "engine/ui/controls/Button.h"
#include "main/Startup.h"
#include "ui/framework/PopupManager.h"

namespace tool {

constexpr int kMostFramesToStart = 5000;

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

static bool IsIn(FlowManager::EState state) {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == state && Rozu::_FlowManager->mNewFLowStateIsReady;
}

void StartRun() {
    startup::Begin({.seed = 1, .headless = true});
    startup::LoadFirstScene();
    for (int frame = 0; !IsIn(FlowManager::EState::InGame); frame += 30) {
        if (frame > kMostFramesToStart) throw StateError("The run did not start");
        const Handle<GameObject> play = IsIn(FlowManager::EState::InFrontEnd) ? GameObject::Find("BtnPlay") : nullptr;
        if (play) play->GetComponent<Button>()->Click();
        RunFrames(30);
    }
    RunFrames(60);
    if (const auto popup = PopupManager::Instance()->GetCurrentPopup()) popup->Close(ECloseAction::PopupXButton);
}

}  // namespace tool
