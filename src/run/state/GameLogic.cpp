/*
 * Carries a run from loading through each frame until its component goes. Awake finds the shark
 * and the camera, zeroes the counters that outlive a run and opens the live event session; Update
 * then moves the clock and lets the mission events, the minute messages and the backups follow.
 * Eating and distance arrive through static methods, which reach the present run's session by way
 * of App. The water level and slow motion are changed by pairs of calls, the second of which
 * restores what the first altered.
 */
#include "run/state/GameLogic.h"

#include <cmath>

#include "analytics/telemetry/AnalyticsFPSHeatmapRunner.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/content/GameplayEffects.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/hazards/Projectile.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "foundation/loading/ResourcesExtensions.h"
#include "foundation/logging/ZQ.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/areas/AreaListeners.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/eating/CoinsDealer.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/EnemiesConfiguration.h"
#include "run/state/GameCamera.h"
#include "run/state/GameStats.h"
#include "run/state/MotionBlur.h"
#include "sharks/companions/BabyShark.h"
#include "sharks/roster/PlayerWolf.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/inventory/MuseumManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

using Tarvo::MissionSystem::MissionEventManager;

namespace {

constexpr float kDefaultSweepSeconds = 300;
constexpr float kBackupSeconds = 20;
// The last message comes at minute 10, since the clock must still be below 660 when a minute
// turns.
constexpr float kSurvivalMessagesUntil = 660;
constexpr float kMissionDepth = -150;
constexpr float kSlowMotionBlur = 0.8f;

bool IsSharkAlive() { return GameLogic::player() && !GameLogic::player()->isDead(); }

Ref<Tarvo::LiveEventSession> CurrentSession() {
    return App::gameLogic() ? App::gameLogic()->LiveEventSession() : nullptr;
}

/// Moves the mark up to the distance's nearest whole metre, and gives the metres gained.
int AdvanceMark(int& mark, float distance) {
    // With the mark at 3, a distance of 4.6 rounds to 5 and gains 2. A shorter distance than
    // before gains 0 and leaves the mark, so no metre is reported twice.
    const int gained = std::max(RoundToInt(distance) - mark, 0);
    mark += gained;
    return gained;
}

void CountAreaTime() {
    const Area area = AreaTransitionManager::Instance()->currentArea();
    // Has to be asked before the indexing below, which creates the entry. The first frame in an
    // area only adds it at 0, and later frames add their time, even while the shark is dead.
    const bool isNew = !GameLogic::m_areaGameTimes.contains(area);
    GameLogic::m_areaGameTimes[area] += isNew ? 0 : Time::Delta();
}

void ShowSurvivalMessage() {
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::InfoBlink,
                              Localization::instance()->Get("IG_TEXTPULSE_SURVIVAL"), messages->m_multiplierColor,
                              messages->m_multiplierMaterial);
    }
    if (App::soundPlayer() && GameLogic::gameCamera()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_SurvivalBonus,
                                                      GameLogic::gameCamera()->jingleSource());
    }
    if (UIHudManager::Instance()) UIHudManager::Instance()->StartTimeBlink();
}

}  // namespace

namespace Tarvo::Edibles {
REGISTER(EnemiesConfiguration) { FIELD(AllEnemies); }
}  // namespace Tarvo::Edibles

REGISTER(MotionBlur) { FIELD(blurAmount); }

REGISTER(GameLogic) {
    FIELD(m_mainAreaCameraClampBounds);
    FIELD(m_waterCurve);
    FIELD(m_frequency);
}

void GameLogic::Awake() {
    FindSharksAndCamera();
    ResetCounters();
    App::missionAchievementsManager()->SetMissionsSystemEnabled(true);
    Rozu::_Instance->_MuseumManager->ResetIsNewForAllFish();
    CoinsDealer::Instance();  // made now rather than during the first bite
    m_extraGore = App::inventoryManager()->IsEnabled("Blood Bath");
    gotFootballGem = false;
    Projectile::ResetPersistantLives();
    AreaTransitionManager::Instance()->EnterArea(Area::MainMap);
    m_analyticsFpsHeatmapRunner = GetGameObject()->GetOrAddComponent<AnalyticsFPSHeatmapRunner>();
    BeginLiveEventSession();
    m_bloodEmissionRate = m_extraGore ? 2 : 1;
    // Both start at the same value, so the first sweep waits a full period.
    ms_freeCounter = m_freeCounterTime =
        RemoteConfigManager::Instance().GetVariableFloat("GarbageCollector.FreeTimeSeconds", kDefaultSweepSeconds);
}

void GameLogic::FindSharksAndCamera() {
    const Handle<GameObject> shark = GameObject::FindWithTag("Player");
    const Handle<GameObject> camera = GameObject::FindWithTag("MainCamera");
    // Without either object the static handles keep what they held before.
    if (!shark || !camera) return;
    ms_player = shark->GetComponent<Tarvo::Player>();
    ms_gameCamera = camera->GetComponent<GameCamera>();
    ms_gameVantorCamera = camera->GetComponent<Camera>();
    ms_cameraMotionBlur = camera->GetComponent<MotionBlur>();

    // The list is static and would otherwise still hold the last run's sharks.
    ms_babySharks.clear();
    for (const Handle<GameObject>& object : GameObject::FindAllWithTag("BabyShark")) {
        if (const Handle<BabyShark> baby = object->GetComponent<BabyShark>()) {
            ms_babySharks.push_back(baby);
        } else {
            ZQ::Rozu.Error("Got an object tagged with BabyShark but without the component: " + object->Name());
        }
    }
    shark->SetActive(false);  // until the load is over and the HUD exists
}

// These fields are static and survive the component, so each run has to clear them itself. The
// score is written directly, which leaves the HUD alone.
void GameLogic::ResetCounters() {
    m_sessionStartScore = Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore);
    m_playerScore = 0;
    m_sessionStandardCurrency = m_sessionPremiumCurrency = 0;
    numEats = 0;
    m_distSwamThisTime = m_distTravelledThisTime = 0;
    m_distSwamThisTimeRounded = m_distTravelledThisTimeRounded = 0;
    GameTime = 0;
    mNumSaveMeDone = mNumSaveMeDoneWithGems = mNumSaveMeDoneWithVideoAds = mNumSaveMeDoneWithFreeContinue = 0;
}

void GameLogic::BeginLiveEventSession() {
    const Ref<Tarvo::LiveEvent> liveEvent = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent();
    if (liveEvent && liveEvent->Active()) {
        const auto session = New<Tarvo::LiveEventSession>(liveEvent);
        session->BeginSession();
        // The session begins in either case but is kept only if the player may take part.
        // Everything that reports to it therefore has to allow for an empty one.
        if (liveEvent->MeetsParticipationRequirements()) m_liveEventSession = session;
    }
    Tarvo::LiveEventsManager::Instance()->RefreshConfigEvents();
}

void GameLogic::Start() {
    IsGameOver = false;
    ListenToArea({this, &GameLogic::HandleCurrentAreaChanged});
    m_areaGameTimes = {};
}

void GameLogic::OnDestroy() {
    if (App::missionAchievementsManager()) App::missionAchievementsManager()->SetMissionsSystemEnabled(false);
    // The water's state is static too, and would carry over into the next run.
    WaterHeight = 0;
    WaterUp = true;
}

void GameLogic::Update() {
    SweepAssets();
    UpdateMegaBreach();

    // Taken before the clock moves, so that the minute check below can tell whether this frame
    // crossed a boundary.
    const float previousTime = GameTime;
    // The clock stands still while the shark dies and is offered a second life, so that the run, its reward and its
    // record last as long as the shark lived, as the clock on screen showed.
    const bool isSharkDead = GameLogic::player() && GameLogic::player()->isDead();
    // A pending jump replaces the frame's own time and is cleared by the exchange, so it counts
    // once: with 30 waiting, the clock gains exactly 30. It applies even while the shark is dead.
    GameTime += m_TimeToIncrease > 0 ? std::exchange(m_TimeToIncrease, 0.0f) : isSharkDead ? 0 : Time::Delta();
    AnnounceMissionSecond();
    CountAreaTime();
    if (m_liveEventSession && IsSharkAlive()) m_liveEventSession->AddTime(Time::Delta());
    // From 59.98 to 60.01 the whole minutes go from 0 to 1. A jump across several minutes still
    // shows a single message.
    const bool isNewMinute = FloorToInt(GameTime / 60) != FloorToInt(previousTime / 60);
    if (IsSharkAlive() && isNewMinute && GameTime < kSurvivalMessagesUntil) ShowSurvivalMessage();

    const Ref<GameEventManager> gameEvent = GameEventsManagersController::Instance()->GameEventManager;
    if (gameEvent && gameEvent->HasToUpdateWaterHeight()) UpdateWaterWave();
    BackUpRun();
    GameTriggersManager::Instance()->UpdateGameEvents();
}

void GameLogic::SweepAssets() {
    ms_freeCounter -= Time::Delta();
    if (ms_freeCounter > 0) return;
    Tarvo::ResourcesExtensions::UnloadUnusedAssetsAsync();
    ms_freeCounter = m_freeCounterTime;
}

void GameLogic::AnnounceMissionSecond() {
    // At most one second is announced in a frame. After a jump of 30 seconds the counter catches
    // up over the next frames, so the missions still get an event for each second.
    if (RoundToInt(GameTime) <= m_gameTimeRounded) return;
    ++m_gameTimeRounded;
    MissionEventManager& missions = *MissionEventManager::Instance();
    missions.FireTimeEvent();
    if (!ms_player) return;
    if (ms_player->IsHealthCritic()) missions.FireCriticHealthTimeEvent();
    if (ms_player->IsCloaking()) missions.FireStealhTimeEvent();
    if (ms_player->position().y <= kMissionDepth) missions.FireSurviveDepthTimeEvent();
}

void GameLogic::BackUpRun() {
    if (Rozu::_FlowManager->State != FlowManager::EState::InGame || !IsSharkAlive() || App::paused()) return;
    // Runs down only while the shark lives in an unpaused game. It starts at 0, so the first such
    // frame saves at once and the later ones every 20 seconds.
    m_runProgressTimer -= Time::Delta();
    if (m_runProgressTimer > 0) return;
    m_runProgressTimer = kBackupSeconds;
    GameProgress::BackupGameRunProgress(m_sessionStandardCurrency, m_sessionPremiumCurrency);
}

// Null unless the present shark is a PlayerWolf.
Handle<WeresharkController> GameLogic::GetWeresharkController() {
    const Handle<PlayerWolf> wolf = ms_player.As<PlayerWolf>();
    return wolf ? wolf->m_weresharkController : nullptr;
}

void GameLogic::SetPlayerScore(int64_t score) {
    m_playerScore = score;
    if (UIHudManager::Instance()) UIHudManager::Instance()->SetScore(score);
}

void GameLogic::SetDistSwamThisTime(float distance) {
    m_distSwamThisTime = distance;
    // The mark moves on even without a session, so metres swum before one exists are not reported
    // later.
    const int metres = AdvanceMark(m_distSwamThisTimeRounded, distance);
    if (metres > 0 && CurrentSession()) CurrentSession()->AddGenericEvent("MetersSwam", metres);
}

void GameLogic::SetDistTravelledThisTime(float distance) {
    m_distTravelledThisTime = distance;
    const int metres = AdvanceMark(m_distTravelledThisTimeRounded, distance);
    if (metres == 0) return;
    // Missions hear of the distance travelled here, while the distance swum goes to the live event
    // alone.
    MissionEventManager::Instance()->FireTravelEvent(metres);
    if (CurrentSession()) CurrentSession()->AddGenericEvent("MetersTravelled", metres);
}

void GameLogic::IncrementNumEats(DeathCause cause) {
    ++numEats;
    App::gameStats()->AddToStat(GameStats::StatsType::totalEats, 1);
    // Needs the count already raised above, so that this bite is part of the run's total.
    App::gameStats()->RaiseStat(GameStats::StatsType::mostEats, numEats);
    if (const Ref<Tarvo::LiveEventSession> session = CurrentSession()) {
        // Each call counts as a kill, but only the cause Eaten counts as an eat as well.
        session->AddGenericEvent("NumKills", 1);
        if (cause == DeathCause::Eaten) session->AddGenericEvent("NumEats", 1);
    }
}

GameplayEffects& GameLogic::accessoryEffects() {
    // Made on the first call and kept until the program ends. Callers get the object itself, so
    // their changes last.
    static GameplayEffects m_accessoryEffects;
    return m_accessoryEffects;
}

int64_t GameLogic::GetAccessoryScaledPoints(int64_t points) {
    // Fractions round up: 10 points at a multiplier of 1.25 give 12.5 and so 13.
    return ToInt64(std::ceil(static_cast<float>(points) * accessoryEffects().m_pointsMultiplier));
}

bool GameLogic::reasonableGore() { return m_extraGore && ms_player && ms_player->IsGoldRush; }

float GameLogic::GetGroundHeight(Vector3 start, float maxDistance) {
    // Only the default layer is tested, so fish, mines and the player don't count as ground. A
    // miss gives minus infinity, which lies below every real height.
    const std::optional<RaycastHit> hit = Physics::Raycast(start, kDown, maxDistance, layerBitDefault);
    return hit ? hit->point.y : InvalidGroundHeight;
}

void GameLogic::SetCurrentAreaClampBounds(Area area) {
    // Outside the main map there are no limits, and the camera's FixedUpdate then skips its
    // sideways clamp.
    CurrentClampBounds = area == Area::MainMap ? std::optional(m_mainAreaCameraClampBounds) : std::nullopt;
}

void GameLogic::ChangeWaterHeight(float height) {
    WaterHeight = height;
    // The shader's copy has to change along with the field, or the drawn surface would part from
    // the one that the game reckons with.
    Shader::Globals().SetFloat("WaterHeight", height);
}

void GameLogic::OnEnterSunkenCave(float height) {
    // Saved only on the first entry. Going from one cave into another would otherwise store the
    // first cave's level as the one to return to.
    if (!m_isInSunkenWave) m_oldWaterHeight = WaterHeight;
    m_isInSunkenWave = true;
    ChangeWaterHeight(height);
}

void GameLogic::OnExitWaterHeight() {
    // Relies on an earlier OnEnterSunkenCave, which saved this height.
    ChangeWaterHeight(m_oldWaterHeight);
    m_isInSunkenWave = false;
}

void GameLogic::UpdateWaterWave() {
    // The wave's timer stands still in a cave, so the wave later goes on from where it stopped.
    if (m_isInSunkenWave) return;
    const float previousHeight = WaterHeight;
    m_timeAux += Time::Delta();
    // The curve's 0 to 1 spans -8 to 8, so a value of 0.75 puts the water at 4. At 45 of 180
    // seconds the curve is read at 0.25. The clamp keeps the last frame of a wave from reading
    // past the curve's end.
    ChangeWaterHeight(Lerp(-WaterAmplitude, WaterAmplitude, m_waterCurve.Evaluate(Clamp01(m_timeAux / m_frequency))));
    if (m_timeAux >= m_frequency) m_timeAux = 0;
    WaterUp = previousHeight < WaterHeight;
}

void GameLogic::StartMegaBreach(float /*time*/, bool /*forced*/, bool playRoar) {
    if (playRoar && ms_player->position().y < MaxMegaBreachHeight) ms_player->PlayRoar();
}

void GameLogic::UpdateMegaBreach() {
    // Without this return StopMegaBreach would run in every frame and keep resetting the time
    // scale and the camera's state.
    if (m_megaBreachTime <= 0) return;
    // Unscaled, so that slowed time doesn't stretch the countdown.
    m_megaBreachTime -= Time::UnscaledDelta();
    if (m_megaBreachTime <= 0) StopMegaBreach();
}

void GameLogic::StopMegaBreach() {
    // Being static, this reaches the fields through App, so a GameLogic has to exist when it is
    // called.
    App::gameLogic()->m_megaBreachTime = 0;
    App::gameLogic()->m_megaBreachForced = false;
    Time::SetScale(1);
    if (!ms_gameCamera) return;
    ms_gameCamera->m_state = GameCamera::State::ahead;
    // Low devices stop here, as the rest deals only with the blur.
    if (App::LowDevice()) return;
    if (!ms_cameraMotionBlur) ms_cameraMotionBlur = ms_gameCamera->GetComponent<MotionBlur>();
    if (ms_cameraMotionBlur) ms_cameraMotionBlur->SetEnabled(false);
}

void GameLogic::StartWolfSlowMotion() {
    if (!App::LowDevice()) {
        if (!ms_cameraMotionBlur && ms_gameCamera) {
            ms_cameraMotionBlur = ms_gameCamera->GetComponent<MotionBlur>();
            if (ms_cameraMotionBlur) ms_cameraMotionBlur->blurAmount = kSlowMotionBlur;
        }
        if (ms_cameraMotionBlur) ms_cameraMotionBlur->SetEnabled(true);
    }
    // Set on low devices too, which merely go without the blur. The time scale is not touched
    // here, though StopSlowMotion puts it back to 1.
    m_isInSlowMotion = true;
}

void GameLogic::StopSlowMotion() {
    Time::SetScale(1);
    if (ms_cameraMotionBlur) ms_cameraMotionBlur->SetEnabled(false);
    m_isInSlowMotion = false;
}
