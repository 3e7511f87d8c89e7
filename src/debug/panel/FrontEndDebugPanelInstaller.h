#pragma once

#include "debug/panel/DebugPanelInstaller.h"

/// Adds the front end's sections to the debug panel.
class FrontEndDebugPanelInstaller : public MorvaneDebugPanel::DebugPanelInstaller {
public:
    static FrontEndDebugPanelInstaller* Instance();

    void Install() override;
};

/// Adds the run's sections to the debug panel.
class GameplayDebugPanelInstaller : public MorvaneDebugPanel::DebugPanelInstaller {
public:
    static GameplayDebugPanelInstaller* Instance();

    void Install() override;
};
