/*
 * Gives each fish of a school a moving point to aim for. `Shoal` sways a centre, shrinks the
 * school with its losses and gathers nearby fish colliders; each `ShoalObject` derives its own
 * point from that and from two private phases. `ShoalSpawner` enables the shoal on activation,
 * attaches a `ShoalObject` to each fish it makes, and disables the shoal when no fish is active.
 * Both kinds of `Tick` stand still while the game is paused.
 */
#include "run/spawning/Shoal.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "creatures/ai/AIGenericFish.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "foundation/tickables/TickablesContainerTickable.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/spawning/ShoalSpawner.h"
#include "run/state/GameLogic.h"

REGISTER(Shoal) {
    FIELD(m_centreMoveRangeX);
    FIELD(m_centreMoveRangeY);
    FIELD(m_centreMoveSpeedX);
    FIELD(m_centreMoveSpeedY);
    FIELD(m_shoalRadiusX);
    FIELD(m_shoalRadiusY);
    FIELD(m_shoalRotRate);
    FIELD(m_shoalRadiusRate);
    FIELD(m_evadeRadiusX);
    FIELD(m_evadeRadiusY);
    FIELD(m_evadeRotRate);
    FIELD(m_evadeRadiusRate);
    FIELD(m_evadeCheck);
    FIELD(m_evadeCheckDistance);
}

REGISTER(ShoalObject) {}

REGISTER(ShoalSpawner) { OPTIONAL_FIELD(m_shoal); }

namespace {

constexpr float kBackgroundShoalZ = 1;
// Round a threat the fish keep to a band, where they would otherwise cross the middle.
constexpr float kEvadeBandCentre = 0.8f;
constexpr float kEvadeBandHalfWidth = 0.2f;

// Phases are in radians, so `rate` must be in radians a second, as the shoal's rate getters give
// it.
void Advance(float& phase, float rate) { phase = Util::FixAngleRadians(phase + Time::Delta() * rate); }

}  // namespace

void Shoal::Awake() {
    m_transform = GetTransform();
    m_spawner = GetComponent<Spawner>();
    m_centrePos = m_transform->Position();
    // Dividing by the range makes the speed the peak speed of the sway: 10 / 20 is 0.5 radians a
    // second, and 20 * 0.5 is 10 again. A range of 0 keeps the rate at 0 and avoids the division.
    if (m_centreMoveRangeX > 0) m_centreMoveRateX = m_centreMoveSpeedX / m_centreMoveRangeX;
    if (m_centreMoveRangeY > 0) m_centreMoveRateY = m_centreMoveSpeedY / m_centreMoveRangeY;
    // Random starts keep shoals from swaying in step.
    m_centreMovePhaseX = Util::RandAngleRadians();
    m_centreMovePhaseY = Util::RandAngleRadians();
    if (m_centrePos.z > kBackgroundShoalZ) m_evadeCheck = false;
}

void Shoal::OnEnable() {
    if (Rozu::_Instance) Rozu::_Instance->GameplayAiTickable()->Add(this);
}

void Shoal::OnDisable() {
    if (Rozu::_Instance) Rozu::_Instance->GameplayAiTickable()->RemoveNow(this);
    // Leaves `evadeList` empty, so fish are not shown colliders from before the shoal was
    // disabled.
    m_evadeListCount = 0;
}

void Shoal::Tick() {
    if (App::paused()) return;
    m_centrePos = m_transform->Position() + Vector3(m_centreMoveRangeX * std::sin(m_centreMovePhaseX),
                                                    m_centreMoveRangeY * std::sin(m_centreMovePhaseY), 0);
    Advance(m_centreMovePhaseX, m_centreMoveRateX);
    Advance(m_centreMovePhaseY, m_centreMoveRateY);
    if (!m_spawner) return;

    // Guards the division; until something has spawned, the last scale stays. Sleeping fish count
    // as alive: 5 active and 2 sleeping out of 10 give 0.7.
    if (m_spawner->numSpawned() > 0) {
        m_shoalScale = static_cast<float>(m_spawner->numActive() + m_spawner->numSleeping()) /
                       static_cast<float>(m_spawner->numSpawned());
    }
    if (m_evadeCheck && m_spawner->numActive() > 0) {
        // Uses the full radius, not the shrunken one, so the search stays as wide when fish are
        // lost: 5 + 12 = 17 by default. The array holds ten colliders at most.
        m_evadeListCount = Physics::OverlapSphere(m_centrePos, m_evadeCheckDistance + m_shoalRadiusX, m_evadeList,
                                                  GameLogic::layerBitFish);
    }
}

void ShoalObject::Init(const Handle<Shoal>& shoal) {
    m_shoal = shoal;
    m_rotPhase = Util::RandAngleRadians();
    m_radiusPhase = Util::RandAngleRadians();
    // Gives the fish a valid point before its first tick. `shoal` must not be null, as `Aim`
    // dereferences it.
    Aim();
}

void ShoalObject::OnEnable() {
    if (Rozu::_Instance) Rozu::_Instance->ShoalObjectTickable()->Add(this);
}

void ShoalObject::OnDisable() {
    if (Rozu::_Instance) Rozu::_Instance->ShoalObjectTickable()->RemoveNow(this);
}

std::span<const Handle<Collider>> ShoalObject::evadeList() const {
    return m_shoal ? m_shoal->evadeList() : std::span<const Handle<Collider>>();
}

void ShoalObject::Tick() {
    if (App::paused() || !m_shoal) return;
    Aim();
    // By default both evade rates are eight times the normal ones, 256 against 32 and 56 against
    // 7. The phases carry over, so the angle does not jump when a threat comes or goes.
    Advance(m_rotPhase, m_avoidObject ? m_shoal->evadeRotRate() : m_shoal->shoalRotRate());
    Advance(m_radiusPhase, m_avoidObject ? m_shoal->evadeRadiusRate() : m_shoal->shoalRadiusRate());
}

void ShoalObject::Aim() {
    const Shoal& shoal = *m_shoal;
    const Vector3 direction(std::cos(m_rotPhase), std::sin(m_rotPhase), 0);
    const float breath = std::sin(m_radiusPhase);
    if (m_avoidObject) {
        const Vector3 radii(shoal.evadeRadiusX(), shoal.evadeRadiusY(), 0);
        // The factor runs from 0.6 to 1, so with a radius of 20 the fish stays 12 to 20 from the
        // threat along x.
        m_shoalPos = m_avoidObject->Position() + direction * radii * (kEvadeBandCentre + kEvadeBandHalfWidth * breath);
    } else {
        // `breath` runs from -1 to 1, so the point passes through the centre and comes out on the
        // opposite side.
        m_shoalPos = shoal.centrePos() + direction * Vector3(shoal.radiusX(), shoal.radiusY(), 0) * breath;
    }
}

void ShoalSpawner::Awake() {
    Spawner::Awake();
    if (m_shoal) m_shoal->SetEnabled(false);
}

void ShoalSpawner::OnActivated() {
    // The tally restarts only when the spawner wakes; activating one in another state keeps its
    // kills and coins.
    if (m_shoal && (m_state == State::waiting || m_state == State::sleeping)) {
        m_shoal->SetNumKilled(0);
        m_shoal->SetCashEarned(0);
        m_shoal->SetEnabled(true);
    }
    Spawner::OnActivated();
}

void ShoalSpawner::InitSpawnedObject(Handle<GameObject> object) {
    if (!m_shoal) return;
    object->AddComponent<ShoalObject>()->Init(m_shoal);
    // Must follow `AddComponent` and `Init`, since the fish exists before its `ShoalObject` does.
    if (const Handle<AIGenericFish> fish = object->GetComponent<AIGenericFish>()) fish->GatherShoalObject();
}

void ShoalSpawner::OnSpawnedObjectKilled(Handle<SpawnedObject> spawnedObject, bool onlyCulled) {
    Spawner::OnSpawnedObjectKilled(spawnedObject, onlyCulled);
    // The base handler runs first, so the count tested here is the one it leaves.
    if (m_shoal && m_numActive == 0) m_shoal->SetEnabled(false);
}
