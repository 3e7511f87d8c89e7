#pragma once

#include "foundation/Prelude.h"

class GameLogic;
class GameStats;
class InventoryManager;
class KillManager;
class MissionAchievementsManager;
class ParticleManager;
class ShaderManager;
class SharkStats;
class SoundPlayer;
class SpawnerManager;

/// The root of a run's scene. It makes the run's managers, publishes them beside the long-lived ones, and owns the
/// pause: the game stands still while anything is on the pause stack.
class App : public Component {
public:
    static const Handle<GameLogic>& gameLogic() { return ms_gameLogic; }
    static const Handle<SpawnerManager>& spawnerManager() { return ms_spawnerManager; }
    static const Handle<SoundPlayer>& soundPlayer() { return ms_soundPlayer; }
    static const Handle<ParticleManager>& particleManager() { return ms_particleManager; }
    static const Handle<ShaderManager>& shaderManager() { return ms_shaderManager; }
    static const Handle<KillManager>& killManager() { return ms_killManager; }
    static const Ref<SharkStats>& sharkStats() { return ms_sharkStats; }
    static const Handle<MissionAchievementsManager>& missionAchievementsManager() {
        return ms_missionAchievementsManager;
    }
    static const Ref<GameStats>& gameStats() { return ms_GameStats; }
    static const Ref<InventoryManager>& inventoryManager() { return ms_InventoryManager; }
    static const Handle<App>& instance() { return ms_instance; }
    static bool LowDevice();

    static bool paused() { return m_bPaused; }
    /// Also sets the time scale.
    static void SetPaused(bool paused);
    /// The same flag, but time keeps running, so that the results can animate.
    static bool pausedForResults() { return m_bPaused; }
    static void SetPausedForResults(bool paused);

    /// An entry that is destroyed drops off the stack by itself.
    static void AddToPauseStack(const Handle<Object>& obj);
    static void RemoveFromPauseStack(const Handle<Object>& obj);
    static const std::vector<Handle<Object>>& PauseStack() { return m_pauseStack; }

    // Overwritten by each run, and not cleared in between.
    static inline Handle<GameLogic> ms_gameLogic;
    static inline Handle<SpawnerManager> ms_spawnerManager;
    static inline Handle<SoundPlayer> ms_soundPlayer;
    static inline Handle<ParticleManager> ms_particleManager;
    static inline Handle<ShaderManager> ms_shaderManager;
    static inline Handle<KillManager> ms_killManager;
    static inline Ref<SharkStats> ms_sharkStats;
    static inline Handle<MissionAchievementsManager> ms_missionAchievementsManager;
    static inline Ref<GameStats> ms_GameStats;
    static inline Ref<InventoryManager> ms_InventoryManager;
    static inline Handle<App> ms_instance;

private:
    void Awake() override;
    void Update() override;

    static inline bool m_bPaused = false;
    static inline std::vector<Handle<Object>> m_pauseStack;

    Handle<GameObject> m_gameLogicTemplate;
    Handle<GameObject> m_spawnerManagerTemplate;
    Handle<GameObject> m_killManagerTemplate;
    Handle<GameObject> m_particleManagerTemplate;

    REGISTERED(App, Component);
};
