#pragma once

#include "app/content/GameplayEffects.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// The developers' overlay: the frame rate and memory with a turning indicator, a cheats button in the main menu that
/// opens the debug panel, and during a run a block of readouts about the shark, its worn items, the spawners and the
/// tick containers. A hidden sequence of five keys typed in a run opens the debug panel too.
class DebugLayer : public Component {
public:
    /// The layer made last, or none.
    static Handle<DebugLayer> Instance() { return s_instance; }

    void ShowIngameDebug() { mHideInGameDebugLayer = !mHideInGameDebugLayer; }
    void OnButton_Debug();
    void OnButton_CHEATS() { OnButton_Debug(); }
    void OnButton_Kill();
    void OnSwitchGoldRush() {}

    Handle<GameObject> btnCheats;
    Handle<engine::Label> btnCheatsText;
    Handle<engine::Image> fpsCircleImage;
    Handle<engine::Label> fpsCountText;
    Handle<engine::Label> memoryUsageText;
    Handle<GameObject> m_ingameDebug;
    Handle<engine::Label> m_ingamePlayerPos;
    Handle<engine::Label> m_ingamePlayerSpeed;
    Handle<engine::Label> m_ingamePlayerXP;
    Handle<engine::Label> m_itemsSpeedLabel;
    Handle<engine::Label> m_itemsBoostLabel;
    Handle<engine::Label> m_itemsBoostSpeedLabel;
    Handle<engine::Label> m_itemsBoostRechargeLabel;
    Handle<engine::Label> m_itemsHealthDrainLabel;
    Handle<engine::Label> m_itemsGoldRushLabel;
    Handle<engine::Label> m_timeNextPeriod;
    Handle<engine::Label> m_healthLabel;
    Handle<engine::Label> m_healthDrainLabel;
    Handle<engine::Label> m_sharkSizeLabel;
    Handle<engine::Label> m_spawnerTasksLabel;
    Handle<engine::Label> m_spawnersForegroundMsLabel;
    Handle<engine::Label> m_spawnersBackgroundMsLabel;
    Handle<engine::Label> m_spawnersForegroundTicksLabel;
    Handle<engine::Label> m_spawnersBackgroundTicksLabel;
    Handle<engine::Label> m_gameplayAiMsLabel;
    Handle<engine::Label> m_spawnedObjectsMsLabel;
    Handle<engine::Label> m_shoalObjectsMsLabel;
    float totalDeltaTime = 0;  // unscaled seconds towards the next readout
    int frames = 0;
    float maxMemoryUsed = 0;
    Vector3 axis{0, 0, 1};
    bool mHideInGameDebugLayer = false;
    std::optional<GameplayEffects> m_gamePlayEffects;  // of the current run, once worked out
    Handle<GameObject> mDebugConsole;
    int m_keyIndex = 0;

private:
    static constexpr int kCombiLength = 5;
    static constexpr float kIndicatorStep = -12;  // degrees a frame

    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateFrameRate();
    void UpdateCheatsButton();
    void UpdateRunReadouts();
    void ComputeGamePlayEffects();
    void WriteItemLabels();
    void CheckDebugCombi();
    void WritePlayerReadouts();
    void WriteSpawnerReadouts();
    void WriteTickContainerReadouts();

    bool m_readoutsWritten = false;  // since the block was last hidden
    static inline Handle<DebugLayer> s_instance;

    REGISTERED(DebugLayer, Component);
};
