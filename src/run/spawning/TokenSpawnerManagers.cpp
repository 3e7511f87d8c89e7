/*
 * Counts down to the next token, then picks one spawner at random among those near the camera but
 * out of sight. Awake of a derived class finds its event and sets the wait, Start builds a private
 * grid, and Update does the countdown and the pick. At most one spawner is active, and
 * CollectableCollected, called back by the spawner, frees that place. The derived classes supply
 * the spawners, the stop conditions and the bookkeeping.
 */
#include "run/spawning/TokenSpawnerManagers.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventManager2024.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerGrid.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(TokenSpawnerManager) { FIELD(m_currentSpawnTime); }

REGISTER(BattlePassSpawnerManager) { FIELD(m_battlePassTokensSpawner); }

REGISTER(DAZ2024BatterySpawnerManager) { FIELD(m_batteriesSpawners); }

namespace {
// The wait after a collected battery; the first wait comes from m_currentSpawnTime instead.
constexpr float kSecondsBetweenBatteries = 30;
}

void TokenSpawnerManager::ListenToSpawners() {
    for (const Handle<Spawner>& spawner : Spawners()) {
        if (spawner) spawner->OnSpawnedObjectedKilledEvent = {this, &TokenSpawnerManager::CollectableCollected};
    }
}

// The callbacks hold `this`, so a spawner that outlives the manager would otherwise call into a
// destroyed object.
void TokenSpawnerManager::OnDestroy() {
    for (const Handle<Spawner>& spawner : Spawners()) {
        if (spawner) spawner->OnSpawnedObjectedKilledEvent = nullptr;
    }
}

void TokenSpawnerManager::Start() {
    std::vector<Handle<Spawner>> spawners;
    Bounds worldBounds;
    for (const Handle<Spawner>& spawner : Spawners()) {
        if (!spawner) continue;
        App::spawnerManager()->RemoveSpawner(spawner);
        worldBounds.Encapsulate(spawner->bounds().ToBounds());
        spawners.push_back(spawner);
    }
    m_grid = New<SpawnerGrid>(worldBounds, spawners);
}

void TokenSpawnerManager::Update() {
    // IsSuspended also covers a missing event, so it must come before HasTokensLeft, which
    // dereferences the event unchecked.
    if (App::paused() || IsSuspended()) return;
    // The frame that uses up the wait still returns: with 0.01 left and a delta of 0.016 the value
    // becomes -0.006, and the search starts in the next frame.
    if (m_currentSpawnTime > 0) {
        m_currentSpawnTime -= Time::Delta();
        return;
    }
    if (m_currentActiveSpawner || !HasTokensLeft()) return;

    const std::vector<Handle<Spawner>> candidates = FindCandidates();
    if (candidates.empty()) return;
    m_currentActiveSpawner = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    m_currentActiveSpawner->OnActivated();
}

std::vector<Handle<Spawner>> TokenSpawnerManager::FindCandidates() {
    std::vector<Handle<Spawner>> candidates;
    const std::optional<SpawnerGrid::CellRange> cells = m_grid->CellsAround(GameCamera::keepAliveWorldBoundsFast);
    if (!cells || !GameLogic::player()) return candidates;

    // A new stamp for each search. Without it, a spawner listed in two cells would be tested twice
    // and have double the chance in the random pick.
    ++m_checkFrameId;
    for (int y = cells->y0; y <= cells->y1; ++y) {
        for (int x = cells->x0; x <= cells->x1; ++x) {
            for (const Handle<Spawner>& spawner : m_grid->At(x, y)) {
                if (!spawner || spawner->checkID() == m_checkFrameId) continue;
                spawner->SetCheckID(m_checkFrameId);
                if (!IsCandidate(*spawner)) continue;
                spawner->KeepAliveTick();
                candidates.push_back(spawner);
            }
        }
    }
    return candidates;
}

// The state comes first, so that CanSpawn, which can change a spawner, is asked only of one that
// is waiting or sleeping. The bounds must touch the keep-alive area yet miss the screen entirely.
// m_angle is about 0, the cosine of 90 degrees.
bool TokenSpawnerManager::IsCandidate(Spawner& spawner) const {
    const bool ready = spawner.state() == Spawner::State::waiting || spawner.state() == Spawner::State::sleeping;
    return ready && spawner.CanSpawn() && spawner.bounds().Intersects(GameCamera::keepAliveWorldBoundsFast) &&
           !spawner.bounds().Intersects(GameCamera::screenWorldBoundsFast) &&
           Tarvo::TarvoUtilities::isFacing(GameLogic::player()->GetTransform(), spawner.GetTransform(), m_angle);
}

// A culled token does not count as collected: the countdown stays as it is, so Update can pick
// again as soon as the active spawner is cleared.
void TokenSpawnerManager::CollectableCollected(Handle<Spawner> spawner, bool onlyCulled) {
    if (!onlyCulled) {
        OnTokenCollected();
        m_currentSpawnTime = m_maxSpawnTime;
    }
    if (spawner == m_currentActiveSpawner) m_currentActiveSpawner = nullptr;
}

void BattlePassSpawnerManager::Awake() {
    m_liveEvent = BattlePassManager::Instance()->GetCurrentEvent();
    // The event is fetched first because IsSuspended reads it; past this check m_liveEvent is set.
    if (TarvoAnalytics::m_GameLoopCount == 1 || IsSuspended()) {
        Destroy(GetGameObject());
        return;
    }
    ms_instance = this;
    m_maxSpawnTime = m_liveEvent->m_tokenSpawnTime;
    const Handle<GameObject> token = Resources::Load<GameObject>(BattlePassManager::Instance()->GetPrefabPath());
    for (const Handle<Spawner>& spawner : Spawners()) {
        if (token && spawner) spawner->m_spawnObject = token;
    }
    ListenToSpawners();
}

bool BattlePassSpawnerManager::IsSuspended() const {
    return !m_liveEvent || BattlePassManager::Instance()->MaxLevelReached();
}

bool BattlePassSpawnerManager::HasTokensLeft() const { return m_liveEvent->GetCurrentTokensAvailable() > 0; }

void BattlePassSpawnerManager::OnTokenCollected() { BattlePassManager::Instance()->CollectableCollected(); }

void DAZ2024BatterySpawnerManager::Awake() {
    ms_instance = this;
    m_gameEvent = GameEventsManagersController::Instance()->GameEventManager.As<GameEventManager2024>();
    m_maxSpawnTime = kSecondsBetweenBatteries;
}

// The base Start takes the batteries out of the shared manager, so that manager's grid is
// requested only afterwards.
void DAZ2024BatterySpawnerManager::Start() {
    ListenToSpawners();
    TokenSpawnerManager::Start();
    App::spawnerManager()->CreateSpawnerGrid();
}

bool DAZ2024BatterySpawnerManager::IsSuspended() const { return !m_gameEvent || m_gameEvent->GameEventEnded(); }

bool DAZ2024BatterySpawnerManager::HasTokensLeft() const { return m_gameEvent->GetCurrentBatteriesAvailable() > 0; }

void DAZ2024BatterySpawnerManager::OnTokenCollected() {
    if (m_gameEvent) m_gameEvent->OnBatteryCollected();
}
