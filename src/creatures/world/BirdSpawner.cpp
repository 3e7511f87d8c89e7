/*
 * Puts birds into the run to the side of the camera, in alternating active and quiet spells.
 * Update keeps the spell timer and the cap, then draws a Plan (flying or floating, height, rare or
 * common) and hands it to Spawn, which gives up if the place or the flight path is blocked. Each
 * bird made raises m_numActive and its Killed event lowers it, so the cap limits the birds alive
 * at one time, not the total.
 */
#include "creatures/world/BirdSpawner.h"

#include "app/boot/App.h"
#include "creatures/world/AIPelican.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(BirdSpawner) {
    FIELD(m_pelicanPrefab);
    FIELD(m_rareBirdPrefab);
    FIELD(m_maxBirds);
    FIELD(m_maxBirdsWithJetPack);
    FIELD(m_activeTimeMin);
    FIELD(m_activeTimeMax);
    FIELD(m_inactiveTimeMin);
    FIELD(m_inactiveTimeMax);
    FIELD(m_flyingBirdRandomChance);
    FIELD(m_flyingBirdYMin);
    FIELD(m_flyingBirdYMax);
    FIELD(m_flyingBirdRandomChanceWithJetPack);
    FIELD(m_flyingBirdJetPackYMin);
    FIELD(m_flyingBirdJetPackYMax);
    FIELD(m_flyingBirdHighAreaFraction);
    FIELD(m_flyingBirdHighAreaRandomChance);
    FIELD(m_rareBirdYMin);
    FIELD(m_rareBirdYMax);
    FIELD(m_rareBirdRandomChance);
    FIELD(m_rareBirdScale);
}

namespace {

constexpr Vector2 kSpreadWithoutCamera{20, 30};
constexpr float kSideWithoutCamera = 60;
constexpr Vector2 kSpreadInScreens{0.2f, 0.6f};
constexpr float kSideMargin = 10;
constexpr float kFlightPathMargin = 20;

Vector3 CameraPosition() {
    return GameLogic::gameCamera() ? GameLogic::gameCamera()->GetTransform()->Position() : kZero3;
}

bool FlightPathIsClear(Vector3 start) {
    // The two ends are put in order, as the bird may start on either side. From 50 with the camera
    // at 0 the line runs from -20 to 70, so the air must be clear beyond both ends.
    const auto [left, right] = std::minmax({start.x, CameraPosition().x});
    return !Physics::Linecast({left - kFlightPathMargin, start.y, 0}, {right + kFlightPathMargin, start.y, 0},
                              GameLogic::layerBitsSolid);
}

}  // namespace

Vector2 BirdSpawner::GetSpawnToSideOfCamera() {
    Vector2 spread = kSpreadWithoutCamera;
    float side = kSideWithoutCamera;
    if (GameLogic::gameCamera()) {
        const FastBounds2D& screen = GameLogic::gameCamera()->ScreenWorldBounds();
        const Vector2 size{screen.w(), screen.h()};
        spread = size * kSpreadInScreens;
        // For a view 40 wide the bird appears 42 to 58 from the camera's centre: 50 to the side,
        // give or take 8. The side follows the sign of the shark's horizontal velocity, so the
        // bird lies ahead of it.
        side = size.x + kSideMargin;
    }
    if (GameLogic::player()) side *= Sign(GameLogic::player()->velocity().x);
    return ToVector2(CameraPosition()) +
           Vector2{Random::Range(-spread.x, spread.x) + side, Random::Range(-spread.y, spread.y)};
}

void BirdSpawner::Update() {
    if (App::paused() || !GameLogic::player() || !GameLogic::gameCamera()) return;
    const bool jetPack = GameLogic::player()->hasJetPack();

    m_spawnTimer -= Time::Delta();
    if (m_spawnTimer <= 0) {
        m_spawningActive = !m_spawningActive;
        m_spawnTimer = m_spawningActive ? Random::Range(m_activeTimeMin, m_activeTimeMax)
                                        : Random::Range(m_inactiveTimeMin, m_inactiveTimeMax);
    }
    // A jet pack overrides the quiet spells, though the timer goes on running beneath.
    if (jetPack) m_spawningActive = true;
    if (!m_spawningActive || m_numActive >= (jetPack ? m_maxBirdsWithJetPack : m_maxBirds)) return;
    if (!GameLogic::gameCamera()->IsVisible(Bounds({CameraPosition().x, GameLogic::WaterHeight, 0}, kZero3))) return;

    const float x = GetSpawnToSideOfCamera().x;
    Spawn(DrawPlan(jetPack), x);
}

BirdSpawner::Plan BirdSpawner::DrawPlan(bool jetPack) const {
    const float chance = jetPack ? m_flyingBirdRandomChanceWithJetPack : m_flyingBirdRandomChance;
    const float highest = jetPack ? m_flyingBirdJetPackYMax : m_flyingBirdYMax;
    float lowest = jetPack ? m_flyingBirdJetPackYMin : m_flyingBirdYMin;
    if (jetPack && Random::Value() < m_flyingBirdHighAreaRandomChance) {
        // This Lerp runs from the top down: for a range of 20 to 40 and a fraction of 0.25 the
        // lowest becomes 35, so the bird flies in the top quarter.
        lowest = Lerp(highest, lowest, m_flyingBirdHighAreaFraction);
    }

    Plan plan;
    plan.flying = Random::Value() <= chance || GameEventsManagersController::Instance()->IsPlayingGameEvent;
    plan.y = plan.flying ? Random::Range(lowest, highest) : GameLogic::WaterHeight;
    plan.rare = Random::Value() <= m_rareBirdRandomChance;
    if (plan.rare) {
        // The max can raise a rare bird above its drawn height but not lower it.
        plan.y = std::max(plan.y, Random::Range(m_rareBirdYMin, m_rareBirdYMax));
        plan.flying = true;
    }
    return plan;
}

void BirdSpawner::Spawn(const Plan& plan, float x) {
    Vector3 position{x, plan.y, 0};
    // A blocked spot is dropped without a retry here; a later Update draws a new plan and place.
    if (Physics::CheckSphere(position, m_safeSpawnRadius, GameLogic::layerBitsSolid)) return;
    if (plan.flying) {
        position.y += GameLogic::WaterHeight;
        if (!FlightPathIsClear(position)) return;
    }
    const Handle<GameObject> bird = SpawnerManager::Spawn(plan.rare ? m_rareBirdPrefab : m_pelicanPrefab, nullptr,
                                                          position, kIdentity, plan.rare ? m_rareBirdScale : 1);
    bird->AddComponent<SpawnedBird>()->Killed += {this, &BirdSpawner::OnBirdKilled};
    // Both prefabs must carry an AIPelican, since the handle is used unchecked; AIAlienPelican
    // would not do, as it derives from AI directly.
    const Handle<AIPelican> pelican = bird->GetComponent<AIPelican>();
    plan.flying ? pelican->InitFlying() : pelican->InitIdle();
    ++m_numActive;
}

void BirdSpawner::OnBirdKilled(Handle<SpawnedBird>) { --m_numActive; }
