#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"

namespace engine {
class Camera;
}
namespace Tarvo {
class LiveEventSession;
class Player;
}  // namespace Tarvo
class AnalyticsFPSHeatmapRunner;
class BabyShark;
class GameCamera;
class MotionBlur;
class WeresharkController;
enum class Area : int;
enum class DeathCause : int;
struct GameplayEffects;

/// One run: its clock, score and takings, the water's height, and the way from the shark's death to the results. Most
/// of the state is static, so that anything in the sea can reach it; a new run's component resets it.
class GameLogic : public Component {
public:
    static constexpr float InvalidGroundHeight = -kInfinity;
    static constexpr float MaxMegaBreachHeight = 20;
    static constexpr float WaterAmplitude = 8;

    static constexpr int layerIndexDefault = 0;
    static constexpr int layerIndexPlayer = 8;
    static constexpr int layerIndexFish = 9;
    static constexpr int layerIndexSpawner = 10;
    static constexpr int layerIndexMine = 11;
    static constexpr int layerIndexHitPlayerOnly = 12;
    static constexpr int layerIndexSolidEnemy = 14;
    static constexpr int layerIndexNonCollidingEnemy = 15;
    static constexpr int layerIndexSolidEdible = 18;
    static constexpr int layerIndexBreathAbility = 19;
    static constexpr int layerIndexHitPlayerAndBackground = 20;
    static constexpr int layerIndexWorldColliders = 22;
    static constexpr int layerIndexEnvironmentCollider = 26;
    static constexpr int layerIndexGhostCollider = 27;
    static constexpr int layerIndexGarbage = 28;

    static constexpr int layerBitDefault = 1 << layerIndexDefault;
    static constexpr int layerBitPlayer = 1 << layerIndexPlayer;
    static constexpr int layerBitFish = 1 << layerIndexFish;
    static constexpr int layerBitSpawner = 1 << layerIndexSpawner;
    static constexpr int layerBitMine = 1 << layerIndexMine;
    static constexpr int layerBitHitPlayerOnly = 1 << layerIndexHitPlayerOnly;
    static constexpr int layerBitSolidEnemy = 1 << layerIndexSolidEnemy;
    static constexpr int layerBitNonCollidingEnemy = 1 << layerIndexNonCollidingEnemy;
    static constexpr int layerBitSolidEdible = 1 << layerIndexSolidEdible;
    static constexpr int layerBitHitPlayerAndBackground = 1 << layerIndexHitPlayerAndBackground;
    static constexpr int layerBitWorldBounds = 1 << layerIndexWorldColliders;
    static constexpr int layerBitGhostCollider = 1 << layerIndexGhostCollider;
    static constexpr int layerBitGarbage = 1 << layerIndexGarbage;

    static constexpr int layerBitsEdible = layerBitFish | layerBitNonCollidingEnemy | layerBitSolidEdible;
    static constexpr int layerBitsSolid = layerBitDefault | layerBitSolidEnemy | layerBitSolidEdible;
    static constexpr int layerBitsPlayerGeometry = layerBitDefault | layerBitPlayer;
    static constexpr int layerBitsLaserHit = layerBitsEdible | layerBitsSolid | layerBitMine;

    static const Handle<Tarvo::Player>& player() { return ms_player; }
    static void SetPlayer(Handle<Tarvo::Player> player) { ms_player = std::move(player); }
    static const std::vector<Handle<BabyShark>>& babySharks() { return ms_babySharks; }
    static const Handle<GameCamera>& gameCamera() { return ms_gameCamera; }
    static const Handle<Camera>& gameVantorCamera() { return ms_gameVantorCamera; }
    static Handle<WeresharkController> GetWeresharkController();

    static int64_t playerScore() { return m_playerScore; }
    /// Also shows it on the HUD.
    static void SetPlayerScore(int64_t score);
    static int sessionStandardCurrency() { return m_sessionStandardCurrency; }
    static int sessionPremiumCurrency() { return m_sessionPremiumCurrency; }
    static float sessionStartGrowth() { return m_sessionStartGrowth; }
    /// The two setters report each whole metre to the missions and the live event.
    static float distSwamThisTime() { return m_distSwamThisTime; }
    static void SetDistSwamThisTime(float distance);
    static float distTravelledThisTime() { return m_distTravelledThisTime; }
    static void SetDistTravelledThisTime(float distance);
    static void IncrementNumEats(DeathCause cause);

    /// What the equipped items add up to. It outlives every run.
    static GameplayEffects& accessoryEffects();
    static int64_t GetAccessoryScaledPoints(int64_t points);
    static bool extraGore() { return m_extraGore; }
    static bool reasonableGore();
    static float BloodEmissionRate() { return m_bloodEmissionRate; }

    /// The height of the scenery straight below a point, or `InvalidGroundHeight`.
    static float GetGroundHeight(Vector3 start, float maxDistance);
    static void ChangeWaterHeight(float height);
    /// Holds the water at this height until `OnExitWaterHeight`.
    void OnEnterSunkenCave(float height);
    void OnExitWaterHeight();
    void SetCurrentAreaClampBounds(Area area);

    /// Offers to save the shark for so many seconds, and ends the run if that is declined.
    static void OnSharkDeath(float seconds);
    static void OnSharkDeathTarvo(float seconds);
    /// Settles the takings and opens the results, once a run.
    static void OnPlayerDeath();
    static void CheckEndGameAchievements();

    /// Only roars: no countdown starts, so a mega breach is never active.
    static void StartMegaBreach(float time, bool forced, bool playRoar);
    static void StopMegaBreach();
    bool megaBreachActive() const { return m_megaBreachTime > 0; }
    bool megaBreachForced() const { return m_megaBreachForced; }
    void StartWolfSlowMotion();
    void StopSlowMotion();

    /// Empty unless the run takes part in a live event.
    const Ref<Tarvo::LiveEventSession>& LiveEventSession() const { return m_liveEventSession; }

    static inline bool IsGameOver = false;
    static inline Handle<Tarvo::Player> ms_player;
    static inline std::vector<Handle<BabyShark>> ms_babySharks;
    static inline Handle<GameCamera> ms_gameCamera;
    static inline Handle<Camera> ms_gameVantorCamera;

    static inline float GameTime = 0;
    static inline float m_TimeToIncrease = 0;  // a jump of the clock that the next frame makes
    static inline OrderedMap<Area, float> m_areaGameTimes;
    static inline int numEats = 0;
    static inline int64_t m_playerScore = 0;
    static inline int m_sessionStandardCurrency = 0;
    static inline int m_sessionPremiumCurrency = 0;
    static inline bool isSessionCurrencyValid = false;
    static inline float m_sessionStartGrowth = 0;
    static inline int64_t m_sessionStartScore = 0;  // the record that this run has to beat
    static inline bool gotFootballGem = false;

    static inline int mNumSaveMeDone = 0;
    static inline int mNumSaveMeDoneWithGems = 0;
    static inline int mNumSaveMeDoneWithVideoAds = 0;
    static inline int mNumSaveMeDoneWithFreeContinue = 0;

    // The coins added at the end of the run.
    static inline int survivalBonus = 0;
    static inline int bonusObjBonus = 0;
    static inline int accessoryBonus = 0;

    static inline float WaterHeight = 0;
    static inline bool WaterUp = true;

    std::optional<Bounds> CurrentClampBounds;
    bool m_isInSlowMotion = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void FindSharksAndCamera();
    static void ResetCounters();
    void BeginLiveEventSession();
    void HandleCurrentAreaChanged(Area area) { SetCurrentAreaClampBounds(area); }

    void SweepAssets();
    void UpdateMegaBreach();
    void AnnounceMissionSecond();
    void UpdateWaterWave();
    void BackUpRun();

    static inline float m_distSwamThisTime = 0;
    static inline int m_distSwamThisTimeRounded = 0;
    static inline float m_distTravelledThisTime = 0;
    static inline int m_distTravelledThisTimeRounded = 0;
    static inline bool m_extraGore = false;
    static inline float m_bloodEmissionRate = 1;
    static inline Handle<AnalyticsFPSHeatmapRunner> m_analyticsFpsHeatmapRunner;
    static inline Handle<MotionBlur> ms_cameraMotionBlur;

    Bounds m_mainAreaCameraClampBounds;
    Ref<Tarvo::LiveEventSession> m_liveEventSession;
    float m_megaBreachTime = 0;
    bool m_megaBreachForced = false;
    float ms_freeCounter = 0;
    float m_freeCounterTime = 300;
    float m_runProgressTimer = 0;
    int m_gameTimeRounded = 0;

    Curve m_waterCurve;
    float m_timeAux = 0;      // seconds into the present wave
    float m_frequency = 180;  // seconds that a wave lasts
    bool m_isInSunkenWave = false;
    float m_oldWaterHeight = 0;

    REGISTERED(GameLogic, Component);
};
