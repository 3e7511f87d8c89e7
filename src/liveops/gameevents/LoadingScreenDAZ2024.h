#pragma once

#include <array>

#include "app/flow/LoadingScreenManager.h"

class GameEventManager2024;

/// The loading screen of the warming-sea event's runs: in place of the usual tips and records, one sea-care tip of the
/// phase being played, changed every few seconds, over a still loading text.
class LoadingScreenDAZ2024 : public LoadingScreenManager {
public:
    static constexpr float kTipSeconds = 3;  // real time: the game is paused behind it
    static constexpr int kTipsPerPhase = 4;

    Routine ChangeMessage();

    const std::array<std::array<std::string, kTipsPerPhase>, 4> mTips{{
        {"TID_DAZ2024_YEAR_2040_ECOLOGY_TIP_00", "TID_DAZ2024_YEAR_2040_ECOLOGY_TIP_01",
         "TID_DAZ2024_YEAR_2040_ECOLOGY_TIP_02", "TID_DAZ2024_YEAR_2040_ECOLOGY_TIP_03"},
        {"TID_DAZ2024_YEAR_2070_ECOLOGY_TIP_00", "TID_DAZ2024_YEAR_2070_ECOLOGY_TIP_01",
         "TID_DAZ2024_YEAR_2070_ECOLOGY_TIP_02", "TID_DAZ2024_YEAR_2070_ECOLOGY_TIP_03"},
        {"TID_DAZ2024_YEAR_2090_ECOLOGY_TIP_00", "TID_DAZ2024_YEAR_2090_ECOLOGY_TIP_01",
         "TID_DAZ2024_YEAR_2090_ECOLOGY_TIP_02", "TID_DAZ2024_YEAR_2090_ECOLOGY_TIP_03"},
        {"TID_DAZ2024_YEAR_2100_ECOLOGY_TIP_00", "TID_DAZ2024_YEAR_2100_ECOLOGY_TIP_01",
         "TID_DAZ2024_YEAR_2100_ECOLOGY_TIP_02", "TID_DAZ2024_YEAR_2100_ECOLOGY_TIP_03"},
    }};

private:
    void Awake() override;
    void Start() override;
    void Update() override {}

    Handle<Label> m_desc;
    Ref<GameEventManager2024> gameEventManager;

    REGISTERED(LoadingScreenDAZ2024, LoadingScreenManager);
};
