#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

class AccessoriesSetManager;
class CollectablesManager;
class Content_AccessoriesSets;
class Content_Collectables;
class Content_DailyReward;
class Content_Enemies;
class Content_IAP;
class Content_Museum;
class Content_SharkStats;
class Content_ShopItems;
class Content_SuperSharks;
class FlowManager;
class GameStats;
class InventoryManager;
class MissionAchievementsManager;
class MuseumManager;
class PersistenceManager;
class ShaderManager;
class ShaderPrewarmingConfiguration;
class SharkStats;
class ShopManager;
class SoundPlayer;

namespace engine {
class AnimatorController;
}

namespace Tarvo {
namespace Edibles {
class EnemiesConfiguration;
}
class DynamicDevicePerformanceTunner;
class FpsCounter;
class TickablesContainerTickable;
class TickablesService;
}  // namespace Tarvo

/// The root that outlives every scene. It is born with "MainMenu", makes the long-lived managers, advances the flow and
/// the per-frame services, and follows the app's pauses and the player's inactivity.
class Rozu : public Component {
public:
    Rozu();

    static inline Handle<Rozu> _Instance;
    static inline Ref<FlowManager> _FlowManager;
    /// Empty until the splash has made it.
    static inline Ref<::PersistenceManager> _PersistenceManager;
    static const Ref<::PersistenceManager>& PersistenceManager() { return _PersistenceManager; }

    static void TryCreatePersistenceManager();
    /// Does nothing while there is no persistence manager.
    static void SaveGame(bool uploadToCloudNOW = false);
    /// The same, telling whether the save was written; with no persistence manager it was not.
    static void SaveGame(bool uploadToCloudNOW, Action<bool> written);

    /// Calls back once, after so much scaled time, or real time with `ignoreTimescale`.
    static void Wait(float seconds, Action<> callback, bool ignoreTimescale = false);

    /// A click that passes shuts others out for a few frames, and each one that is shut out adds a frame.
    static bool ShouldIgnoreButtonClick();
    static bool IsButtonClickInProcess() { return mButtonClickCount != 0; }
    static bool IsBackButtonPressed();

    static bool CheckEnemiExist(std::string_view id);
    static bool InitialisationCompleted() { return _Instance && _Instance->mInitCompleted; }
    static void SetFrameRate();

    static void UserInactivityReset();
    static void UserInactivityChecksDisabled() { m_userInactivityChecksEnabled = false; }
    static float GetUserInactivityInSeconds();

    static void quitGame();
    static void OpenStoreToInstallZQE() { quitGame(); }

    /// Starts the first front-end launch, once. The login calls it when the player may enter.
    void StartGame();
    void OpenCustomerSupport();
    void ToggleUi();

    const Ref<Tarvo::TickablesContainerTickable>& GameplayAiTickable() const { return m_gameplayAiTickable; }
    const Ref<Tarvo::TickablesContainerTickable>& SpawnedObjectTickable() const { return m_spawnedObjectTickable; }
    const Ref<Tarvo::TickablesContainerTickable>& ShoalObjectTickable() const { return m_shoalObjectTickable; }

    // Set in the scene.
    Handle<GameObject> m_shaderManagerTemplate;
    Handle<GameObject> m_missionManagerTemplate;
    Handle<GameObject> m_soundPlayerTemplate;
    Ref<Content_DailyReward> m_settingsDailyReward;
    Ref<Content_Collectables> m_settingsCollectables;
    Ref<Content_ShopItems> m_settingsShopItems;
    Ref<Content_IAP> m_settingsIAP;
    Ref<Content_SharkStats> m_settingsSharkStats;
    Ref<Content_Museum> m_settingsMuseum;
    Ref<Content_SuperSharks> m_settingsSuperSharks;
    Ref<Content_AccessoriesSets> m_settingsAccessoriesSetData;
    Ref<Content_Enemies> m_enemiesList;
    Handle<Tarvo::DynamicDevicePerformanceTunner> DynamicDevicePerformanceTunner;
    Ref<Tarvo::Edibles::EnemiesConfiguration> m_EnemiesConfiguration;
    Ref<::ShaderPrewarmingConfiguration> ShaderPrewarmingConfiguration;
    Handle<Tarvo::TickablesService> TickablesService;
    Handle<Tarvo::FpsCounter> FpsCounter;
    Ref<AnimatorController> m_ANC_JoypadFocus_PingPong;

    // Made at creation and never replaced.
    Ref<GameStats> _GameStats;
    Ref<SharkStats> _SharkStats;
    Handle<ShaderManager> _ShaderManager;
    Handle<MissionAchievementsManager> _MissionAchievementsManager;
    Ref<ShopManager> _ShopManager;
    Ref<InventoryManager> _InventoryManager;
    Ref<MuseumManager> _MuseumManager;
    Ref<AccessoriesSetManager> _AccessoriesSetManager;
    Handle<SoundPlayer> _SoundPlayer;
    Ref<CollectablesManager> _CollectablesManager;

    bool mInitCompleted = false;
    bool IsUIVisible = true;

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void CreateManagers();
    Routine Initialise();
    static void CheckUserInactivity();
    static void CountsUpdate();
    void NotePause();
    float NoteResume();

    static inline std::optional<DateTime> m_userInactivityResetAt;
    static inline bool m_userInactivityChecksEnabled = false;
    static inline bool m_userInactivityFiveMinutesReached = false;
    static inline int mBackButtonCount = 0;   // frames
    static inline int mButtonClickCount = 0;  // frames

    Ref<Tarvo::TickablesContainerTickable> m_gameplayAiTickable;
    Ref<Tarvo::TickablesContainerTickable> m_spawnedObjectTickable;
    Ref<Tarvo::TickablesContainerTickable> m_shoalObjectTickable;
    DateTime m_lastAppPausedAt;
    bool mAppWasPausedPreviously = false;
    bool mResumeSoundAfterAppPause = false;

    REGISTERED(Rozu, Component);
};
