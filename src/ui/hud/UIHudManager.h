#pragma once

#include <cstdint>

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Label;
}  // namespace engine
namespace Tarvo {
class Player;
}
enum class Area : int;
class EdibleVisualiser;
class Invader;
class MapManager;
class MobileInput;
class QRVUIHud;
class ScreenMessage;
class UICurrency;
class UIHud;
class UIHudAbility;
class UIHudReduvIvudirod;

/// The root of the display during a run, and the run's way to it. It passes values on to the views, refreshes the
/// clock, polls the pause, map and missions inputs, and makes the save-me offer.
class UIHudManager : public Component {
public:
    /// Whether the shark was saved, and whether by a video ad.
    using SaveMeCallback = Action<bool, bool>;

    static Handle<UIHudManager> Instance() { return s_instance; }
    static void SetInstance(const Handle<UIHudManager>& instance) { s_instance = instance; }
    /// Empty while there is no HUD.
    static Handle<::ScreenMessage> ScreenMessage() { return s_instance ? s_instance->m_screenMessage : nullptr; }
    /// Raised when the game should pause itself at the next chance.
    static inline bool AppWasPaused = false;

    Handle<::EdibleVisualiser> EdibleVisualiser() const { return m_edibleVisualiser; }
    Handle<::EdibleVisualiser> MissionVisualiser() const { return m_missionVisualiser; }
    Handle<::EdibleVisualiser> SuperMissionVisualiser() const { return m_superMissionVisualiser; }
    Handle<::EdibleVisualiser> SuperMissionVisualiserGold() const { return m_superMissionVisualiserGold; }

    void SetScore(int64_t score);
    void SetHealth(float health);
    void SetHealthSize(float maximum);
    void SetBoostTime(float boost);
    void SetBoostBarSize(float ignored);
    void SetGoldRushFill(float fill);
    void SetPointsLabelBigFlashing(bool flashing);
    void ActivateShield(bool active);
    void SetShield(float shield);
    void SetMaxShield(float maximum);
    void SetGrowth(float growth);
    /// What `SetGrowth` last shown: the run's growth, the next level's, what is left to it, and the level's share done.
    float LiveGrowth() const { return m_liveGrowth; }
    float NextLevelGrowth() const { return m_nextLevelGrowth; }
    float RemainingLevelGrowth() const { return m_remainingLevelGrowth; }
    float LevelCompletionPercent() const { return m_levelCompletionPercent; }
    int Level() const { return m_level; }
    /// A change is announced, and told to the player.
    void SetLevel(int level);
    void SetSuperSharksKilled(int killed);
    void SetSuperSharksKilledTarvo(int killed);

    /// A negative amount is a payment.
    void AddGold(int amount);
    void AddGems(int amount);
    void SetGold(int amount);
    void SetGems(int amount);
    void UpdateBattlePassTokensCollected(int tokens);
    Vector3 GetBPTokenPos() const;

    void PopulatePowerUps();
    void StartTimeBlink();
    void SetMissionButtonPulse(bool pulse);
    void ShowMapButton(bool show);
    /// Hides the button, whatever the flag says.
    void ShowMissionsButton(bool ignored);
    void ActivateMoonRushEffect(bool active);
    void SetRecordButtonState(bool recording);
    void VideoRecording() {}
    bool IsMapOpened() const;
    void EnableTouch(bool enable);
    void ShowHUD(bool show);
    /// The run's HUD, which `ShowHUD` switches on and off.
    const Handle<UIHud>& Hud() const { return m_hud; }
    /// Offers to bring the shark back. When no more saves are allowed, the callback runs at once.
    void ShowSaveMe(float seconds, SaveMeCallback callback);
    /// The panel of that offer, hidden until then.
    const Handle<GameObject>& SaveMePanel() const { return m_saveMe; }
    void ShowPlayerKillsInvader(const Ref<Invader>& invader);

    // These do nothing, or give false or 0, for a shark without an ability.
    bool HasAbility() const { return static_cast<bool>(m_currentHudAbility); }
    float AbilityAmount() const;
    void SetAbilityAmount(float amount);
    bool InstantAbilityReplenish() const;
    void SetInstantAbilityReplenish(bool instant);
    void HideAbilityButton(bool hide);
    bool IsAbilityAvailable() const;
    void SetAbilityEnabled(bool ignored);
    void ActivateAbility();

    void PauseGame();
    void PauseGameTarvo(Action<> afterOpen);
    void OnMapButtonClicked();
    void OnMissionsClicked();
    void OnMissionsClickedTarvo();

    Handle<UIHud> m_hud;
    Handle<UICurrency> m_credits;
    Ref<MapManager> m_mapManager;
    Handle<MobileInput> m_mobileInput;
    bool mHudShown = false;
    Handle<QRVUIHud> m_duelHud;  // over the HUD in a duel run

private:
    static constexpr float m_scoreFlashDuration = 0.2f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void AwakeTarvo();
    void AddSuperSharkKillIcon();
    void CreateVisualisers();
    void HandleCurrentAreaChanged(Area area);
    Handle<UIHudAbility> GetCurrentAbility();
    void UpdateTarvo(bool isDuel);
    void UpdateClocks(bool isDuel);
    void UpdateGoldRush();
    void PollButtons();
    bool IsPlayerDead() const;
    void OpenMissions();
    void QuitRun();

    static inline Handle<UIHudManager> s_instance;
    Handle<GameObject> m_moonRushEffect;
    Handle<GameObject> m_saveMe;
    Handle<::ScreenMessage> m_screenMessage;
    Handle<UIHudReduvIvudirod> m_uiSharkInvader;
    Handle<Label> txtKilled;

    Handle<Tarvo::Player> m_player;
    SharkType m_sharkType{};
    float m_updateTimeCoolDown = 0;
    float m_scoreFlashTimer = 0;
    bool m_showScore = true;
    int m_level = 0;
    int m_maxLevel = 0;
    float m_remainingLevelGrowth = 0;
    float m_liveGrowth = 0;
    float m_nextLevelGrowth = 0;
    float m_levelCompletionPercent = 0;

    Handle<GameObject> m_edibleVisualiserTemplate;
    Handle<GameObject> m_missionVisualiserTemplate;
    Handle<GameObject> m_superMissionVisualiserTemplate;
    Handle<GameObject> m_superMissionVisualiserGoldTemplate;
    Handle<::EdibleVisualiser> m_edibleVisualiser;
    Handle<::EdibleVisualiser> m_missionVisualiser;
    Handle<::EdibleVisualiser> m_superMissionVisualiser;
    Handle<::EdibleVisualiser> m_superMissionVisualiserGold;

    Handle<UIHudAbility> m_abilityPortal;
    Handle<UIHudAbility> m_abilityAtomicBreath;
    Handle<UIHudAbility> m_abilityVoidMouth;
    Handle<UIHudAbility> m_abilityWhipOfChaos;
    Handle<UIHudAbility> m_abilityHeartBeat;
    Handle<UIHudAbility> m_abilityDefault;
    Handle<UIHudAbility> m_currentHudAbility;

    REGISTERED(UIHudManager, Component);
};
