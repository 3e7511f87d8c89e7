#include "liveops/bosses/AIHelicopterPilot.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "creatures/ai/Encounters.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "liveops/bosses/AIHelicopter.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

REGISTER(AIHelicopterPilot) {
    FIELD(m_heliPrefab);
    FIELD(m_wanderRangeX);
    FIELD(m_bobbingRangeY);
    FIELD(m_wanderRotSpeedX);
    FIELD(m_wanderRotSpeedY);
    FIELD(m_chaseSpeed);
    FIELD(m_evadeRadius);
    FIELD(m_evadeStrengh);
    FIELD(m_isRCPilot);
    FIELD(m_minHeightAboveWater);
    FIELD(m_bossCamDist);
}

namespace {

constexpr float kArrivalDistance = 2;  // within it the pilot slows down
constexpr float kToyArrivalDistance = 1.5f;
constexpr float kPitchPerSpeedSquared = 0.35f;  // degrees
constexpr float kToyPitchPerSpeedSquared = 0.1f;
constexpr float kToyTurnRate = 5;
constexpr float kFacingRightYaw = 90;  // the models face +z
constexpr float kFacingLeftYaw = 270;

Vector3 AnglesInOneTurn(Vector3 angles) {
    return {Util::FixAngleDegrees(angles.x), Util::FixAngleDegrees(angles.y), Util::FixAngleDegrees(angles.z)};
}

}  // namespace

void AIHelicopterPilot::Awake() {
    AI::Awake();
    m_eatThroughObstructions = true;
}

// At its start rather than when it is first enabled: a spawned object is enabled at the origin and only then put in
// its place, and the wander is centred on that place.
void AIHelicopterPilot::Start() {
    const Handle<Transform> transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_heliObject = SpawnerManager::Spawn(m_heliPrefab, nullptr, transform->Position(), transform->Rotation(),
                                         transform->LocalScale().x);
    // The helicopter is culled with its pilot, never on its own.
    const Handle<SpawnedObject> spawned = m_heliObject->GetOrAddComponent<SpawnedObject>();
    spawned->Init(nullptr, nullptr);
    spawned->SetEnabled(false);

    const Vector3 position = transform->Position();
    m_wanderCentreX = position.x;
    m_wanderCentreY = position.y + m_bobbingRangeY / 2;
    m_wanderRadiusX = m_wanderRangeX / 2;
    m_wanderRadiusY = m_bobbingRangeY / 2;
    transform->SetPosition({position.x, position.y + m_bobbingRangeY / 2, 0});
    m_wanderPhaseX = Util::RandAngleDegrees();
    m_wanderPhaseY = Util::RandAngleDegrees();
}

void AIHelicopterPilot::OnDestroy() {
    const Handle<SpawnedObject> spawned = GetComponent<SpawnedObject>();
    if (m_dying || !spawned || !spawned->beingCulled() || !m_heliObject) return;
    SpawnerManager::KillObject(m_heliObject, true);
}

void AIHelicopterPilot::Tick() {
    if (App::paused() || !m_heliObject) return;
    if (std::exchange(m_firstTime, false)) {
        const Handle<Transform> transform = GetTransform();
        const Handle<Transform> heli = m_heliObject->GetTransform();
        heli->SetPositionAndRotation(transform->Position(), transform->Rotation());
        heli->SetParent(transform);
    }
    if (m_dying) return;
    UpdateLaserStun();
    if (m_vortexStunned) {
        Encounters::PullIntoVortex(m_rigidbody, m_vortexStunTime);
    } else {
        UpdateMovement();
    }
}

void AIHelicopterPilot::UpdateLaserStun() {
    Encounters::WearOffLaserStun(GetGameObject(), m_laserStunned, m_laserStunTime);
}

void AIHelicopterPilot::UpdateMovement() {
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (!shark || !m_rigidbody) return;
    const float dt = Time::Delta();
    const float share = Clamp01(dt);
    const Vector3 p = shark->position();
    const Vector3 q = GetTransform()->Position();

    m_wanderCentreX = Lerp(m_wanderCentreX, p.x, share);
    m_evadeDelta = Lerp(m_evadeDelta, Encounters::LeapDodge(p, q, m_evadeRadius, m_evadeStrengh), share);

    const Vector3 target =
        Encounters::WanderPoint({m_wanderCentreX, m_wanderCentreY}, {m_wanderRadiusX, m_wanderRadiusY},
                                {m_wanderPhaseX, m_wanderPhaseY}) +
        m_evadeDelta;
    m_wanderPhaseX = Util::FixAngleDegrees(m_wanderPhaseX + dt * m_wanderRotSpeedX);
    m_wanderPhaseY = Util::FixAngleDegrees(m_wanderPhaseY + dt * m_wanderRotSpeedY);

    const Vector3 way = target - q;
    const float distance = Magnitude(way);
    const float slowing = m_isRCPilot ? kToyArrivalDistance : kArrivalDistance;
    Vector3 velocity = distance > 0 ? way / distance * m_chaseSpeed : kZero3;
    if (distance < slowing) velocity *= distance / slowing;
    m_rigidbody->SetVelocity(velocity);
    UpdateAttitude(velocity.x);
}

void AIHelicopterPilot::UpdateAttitude(float vx) {
    const Handle<Transform> transform = GetTransform();
    const float k = m_isRCPilot ? kToyPitchPerSpeedSquared : kPitchPerSpeedSquared;
    const Vector3 wanted(std::abs(vx * vx) * k, vx > 0 ? kFacingRightYaw : kFacingLeftYaw, 0);
    const float rate = Time::Delta() * (m_isRCPilot ? kToyTurnRate : 1);
    transform->SetEulerAngles(Slerp(AnglesInOneTurn(transform->EulerAngles()), wanted, rate));
}

void AIHelicopterPilot::OnLaserStun(float stunTime) {
    m_laserStunned = true;
    m_laserStunTime = stunTime;
}

void AIHelicopterPilot::OnVortexStun() { Encounters::StartVortexPull(m_rigidbody, m_vortexStunned, m_vortexStunTime); }

void AIHelicopterPilot::OnBitten(Handle<Eater>, Ref<KillAccumulator>) { Destroy(); }

void AIHelicopterPilot::Destroy() {
    if (std::exchange(m_dying, true)) return;
    m_laserStunned = false;
    m_vortexStunned = false;
    if (m_heliObject) {
        m_heliObject->GetTransform()->SetParent(nullptr);
        if (const Handle<AIHelicopter> heli = m_heliObject->GetComponent<AIHelicopter>()) {
            heli->SetState(AIHelicopter::heliState::exploding);
        }
    }
    if (!m_isRCPilot) Encounters::PlayFrom(SoundEffect::sfx_SantaDeath, GetComponent<AudioSource>());
    TarvoAnalytics::ReportBossKilled(TarvoAnalytics::Boss::Helicopter);
}
