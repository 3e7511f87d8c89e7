#pragma once

#include <array>

#include "foundation/Prelude.h"
#include "liveops/gameevents/GameEventManager.h"

class DialogView;
class Spawner;
class UIHudRadar;

/// The warming-sea event, played in four phases named after the years 2040, 2070, 2090 and 2100. Normal runs lay
/// batteries from a stock that refills with time; once the shark holds the batteries that a phase needs, the event's
/// run of that phase can be played, with its own targets to destroy. A phase whose targets all fell moves on at the
/// run's end; after the fourth the event's prize waits to be claimed.
class GameEventManager2024 : public GameEventManager {
public:
    using Reward = BattlePassEvent::Reward;

    static constexpr int32_t PHASE_2040 = 0;
    static constexpr int32_t PHASE_2070 = 1;
    static constexpr int32_t PHASE_2090 = 2;
    static constexpr int32_t PHASE_2100 = 3;
    static constexpr int32_t PHASES_ENDED = 4;
    static constexpr int kPhases = 4;
    static constexpr std::string_view kBatterySpawners = "GamePrefabs/SpawnerGroups/DAZ_2024/SPG_DAZ2024_Batteries";
    static constexpr std::string_view kWorldGroupFolder = "GamePrefabs/SpawnerGroups/DAZ_2024/";
    static constexpr std::string_view kDialogTemplate = "UIPrefabs/Popups/Base_Dialog_Emi";
    static constexpr std::string_view kMarkerTemplate = "UIPrefabs/HUD/GPS_Ingame";
    static constexpr std::string_view kMarkerIcon = "Textures/General/IC_Boss";
    static constexpr std::string_view kCompanion = "Baby EMI";
    static constexpr std::string_view kTimeSpentKey = "DAZ24.timeSpentInGame";

    void InitGameEvent(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) override;
    Value Save() override;
    void ReadPersistence() override;
    void OnGameRunEnd() override;
    void InitializeIngame() override;
    void InitializeNormalIngame() override;
    void OnGameRunStart() override;
    bool TryDisplayGreenGameJam() override;
    void OpenPopupGreenGameJam() override;
    bool IsPlayButtonAvailable() const override;
    bool CanGainDAZCoins() const override { return false; }
    bool ShowTokensHud() const override;
    void UpdateHud() override;
    std::string GetEventMessage() const override;
    TarvoAnalytics::CURRENCY_SOURCES GetCurrencyResource() const override {
        return TarvoAnalytics::CURRENCY_SOURCES::daz24_mode;
    }
    void SendAnalyticsButtonPressed(int32_t mode) override;
    void SendGiveRerwardMetrics(const std::string& sku, int32_t amount, bool mainRewardUsed) override;
    void SetTrackingData(ValueMap& params) override;

    std::string GetTrackingYear() const;
    /// Reports a step of the event once per device, as an analytics milestone.
    void OnChangeState(const std::string& step, const std::string& action);
    /// The stock after adding the batteries that the time since the interval's start has brought.
    int32_t GetCurrentBatteriesAvailable();
    std::string GetTimeLeftToGetBattery() const;
    /// "held/needed"; none once the phases have ended.
    std::optional<std::string> GetBattriesCollected() const;
    /// A battery eaten in a normal run: from the stock to the shark.
    void OnBatteryCollected();
    std::string GetDescription() const;
    int32_t GetCurrentPhase() const { return mCurrentPhase; }
    const std::vector<Ref<Reward>>& GetRewards() const { return mRewards; }
    /// A dialog of the event's companion that leaves the run going; nothing without its template. -1 seconds keeps
    /// the template's own time.
    Handle<DialogView> OpenDialog(const std::string& text, Action<> onClose, float secondsToClose);

    float mTimeToAdquireBattery() const { return m_timeToAdquireBattery; }
    void SetmTimeToAdquireBattery(float seconds) { m_timeToAdquireBattery = seconds; }
    int32_t mMaxBatteriesStorage() const { return m_maxBatteriesStorage; }
    void SetmMaxBatteriesStorage(int32_t count) { m_maxBatteriesStorage = count; }
    bool GameEventEnded() const { return m_gameEventEnded; }
    void SetGameEventEnded(bool ended) { m_gameEventEnded = ended; }

    int32_t mCurrentPhase = PHASE_2040;
    std::vector<std::string> mSpawnersKilled;
    std::vector<Handle<Spawner>> mSpawnersToFind;
    std::vector<Handle<UIHudRadar>> mRadars;
    int32_t mTrashBossToKill = 3, mTrashBossKilled = 0;
    int32_t mMutantFishesToEat = 3, mMutantFishesEaten = 0;
    int32_t mBallonsToKill = 3, mBallonsKilled = 0;
    int32_t mJellyBossToKill = 3, mJellyBossKilled = 0;
    int32_t mCurrentBatteries = 9;
    std::array<int32_t, kPhases> mBatteriesNeeded{9, 12, 16, 20};
    int32_t mBatteriesStorage = 9;
    DateTime mNewBatterySince = DateTime::MinValue();  // local clock
    std::array<std::string, kPhases + 1> mTidsDialogPopup{
        "TID_POPUP_DAZ2024_MAIN_DIALOGUE_01", "TID_POPUP_DAZ2024_MAIN_DIALOGUE_02",
        "TID_POPUP_DAZ2024_MAIN_DIALOGUE_03", "TID_POPUP_DAZ2024_MAIN_DIALOGUE_04",
        "TID_POPUP_DAZ2024_MAIN_DIALOGUE_05"};
    std::array<std::string, kPhases> mTidsDialogIngame{
        "TID_DAZ2024_YEAR_2040_INTRO_01", "TID_DAZ2024_YEAR_2070_INTRO_01", "TID_DAZ2024_YEAR_2090_INTRO_01",
        "TID_DAZ2024_YEAR_2100_INTRO_01"};
    std::array<std::string, kPhases> mTidsHUD{
        "TID_DAZ2024_GPS_OBJECTIVE_STAGE_01", "TID_DAZ2024_GPS_OBJECTIVE_STAGE_02",
        "TID_DAZ2024_GPS_OBJECTIVE_STAGE_03", "TID_DAZ2024_GPS_OBJECTIVE_STAGE_04"};
    float mWaterHeight = 10;
    std::vector<Ref<Reward>> mRewards;  // reward 0 is the final one
    bool mMustOpenPopup = false;

private:
    /// The counter and target of a phase; none for the ended one.
    int32_t* PhaseCounter(int32_t phase);
    int32_t PhaseTarget(int32_t phase) const;
    /// A phase counts as done once its counter has reached its target. A counter saved past its target (a kill in
    /// the seconds before a run's end, a lowered target) counts too.
    bool PhaseComplete(int32_t phase);
    void EndEvent();

    void RemoveStandardSpawners(const Handle<GameObject>& spawners);
    void CheckSpawnerKilled(const Handle<GameObject>& worldGroup);
    void InitGPS();
    Routine ShowInitialDialog();
    void OnEnemyKilled(Handle<Spawner> spawner, bool onlyCulled);
    void SpawnCompanion();

    float m_timeToAdquireBattery = 1800;  // seconds
    int32_t m_maxBatteriesStorage = 9;
    bool m_gameEventEnded = false;
};
