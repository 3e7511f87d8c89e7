#pragma once

#include "debug/panel/DebugPanelInstaller.h"

/// Adds the front end's sections to the debug panel.
class FrontEndDebugPanelInstaller : public MorvaneDebugPanel::DebugPanelInstaller {
public:
    static FrontEndDebugPanelInstaller* Instance();

    void Install() override;

    /// Kept so that their rows can be read again after a change.
    Ref<MorvaneDebugPanel::IDebugActionsSection> currentSharkSection;
    Ref<MorvaneDebugPanel::IDebugActionsSection> battlePassSection;

private:
    void AddSharksSection();
    void AddItemsSection();
    void AddCurrencySection();
    void AddCurrentSharksSection();
    void AddBattlePassSection();
    void AddDailyRewardsSection();
    void AddChurnSection();
    void AddInstantlyLevelUpSharkSection();
    void AddMainMenuSection();
    void SetGrowthPercent(int percent);
    static void TryRefreshBattlePassPopup();
};

/// Adds the run's sections to the debug panel.
class GameplayDebugPanelInstaller : public MorvaneDebugPanel::DebugPanelInstaller {
public:
    static GameplayDebugPanelInstaller* Instance();

    void Install() override;

private:
    void AddGameplaySection();
    void AddAutoplaySection();
    void AddGameplayStatsSection();
    void AddAreasSection();
    void AddPortalsSection();
    void AddPowerupsSection();
    void AddLiveEventSessionSection();
    void AddSpawnersSection();
    void AddGameplayMissionsSection();
};
