#include "debug/panel/FrontEndDebugPanelInstaller.h"

FrontEndDebugPanelInstaller* FrontEndDebugPanelInstaller::Instance() {
    static const Ref<FrontEndDebugPanelInstaller> instance = New<FrontEndDebugPanelInstaller>();
    return instance.Get();
}

void FrontEndDebugPanelInstaller::Install() { PENDING(); }

GameplayDebugPanelInstaller* GameplayDebugPanelInstaller::Instance() {
    static const Ref<GameplayDebugPanelInstaller> instance = New<GameplayDebugPanelInstaller>();
    return instance.Get();
}

void GameplayDebugPanelInstaller::Install() { PENDING(); }
