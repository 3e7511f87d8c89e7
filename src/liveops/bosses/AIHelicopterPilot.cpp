/*
 * Steers the pilot's body, and with it the helicopter it carries. Start spawns the vehicle and
 * sets up the wander; the first active Tick boards it, and later ones either follow the vortex
 * pull or fly toward the next wander target. A bite ends in Destroy, which cuts the helicopter
 * loose and makes it explode. The m_dying flag then stops movement and keeps the death from
 * running twice.
 */
#include "liveops/bosses/AIHelicopterPilot.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "creatures/ai/Encounters.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "liveops/bosses/AIHelicopter.h"
#include "liveops/bosses/WanderingFlyer.h"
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
    m_heliObject = WanderingFlyer::SpawnVehicle(m_heliPrefab, transform);
    const Vector3 position = transform->Position();
    // The centre is raised by half the bobbing height, so the spawn point becomes the bottom of
    // the wander. Spawned at y = 10 with a height of 5, the centre is 12.5 and the path spans 10
    // to 15.
    WanderingFlyer::StartWander(TheWander(), {position.x, position.y + m_bobbingRangeY / 2}, m_wanderRangeX,
                                m_bobbingRangeY, transform);
}

WanderingFlyer::Wander AIHelicopterPilot::TheWander() {
    // The values are matched by position and most are plain floats, so a changed order would still
    // compile and mix up the axes.
    return {m_wanderCentreX, m_wanderCentreY, m_wanderRadiusX, m_wanderRadiusY,
            m_wanderPhaseX,  m_wanderPhaseY,  m_evadeDelta};
}

void AIHelicopterPilot::OnDestroy() {
    const Handle<SpawnedObject> spawned = GetComponent<SpawnedObject>();
    // Takes the helicopter away with a pilot that is culled. A dying pilot has already released
    // its helicopter to explode, so it is left alone.
    if (m_dying || !spawned || !spawned->beingCulled() || !m_heliObject) return;
    SpawnerManager::KillObject(m_heliObject, true);
}

void AIHelicopterPilot::Tick() {
    if (App::paused() || !m_heliObject) return;
    // The guard above returns before the flag is spent, so boarding waits for the first tick that
    // is not paused and has a helicopter.
    if (std::exchange(m_firstTime, false)) WanderingFlyer::BoardVehicle(m_heliObject, GetTransform());
    if (m_dying) return;
    UpdateLaserStun();
    // The pull and UpdateMovement exclude each other, because the latter sets the body's velocity
    // outright and would cancel the pull.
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
    const Vector3 q = GetTransform()->Position();
    const Vector3 target = WanderingFlyer::NextTarget(TheWander(), shark->position(), q, m_evadeRadius, m_evadeStrengh,
                                                      {m_wanderRotSpeedX, m_wanderRotSpeedY});
    const Vector3 way = target - q;
    const float distance = Magnitude(way);
    const float slowing = m_isRCPilot ? kToyArrivalDistance : kArrivalDistance;
    // A distance of zero gives no direction, so the velocity is zero instead of a division by
    // zero.
    Vector3 velocity = distance > 0 ? way / distance * m_chaseSpeed : kZero3;
    // Speed falls in proportion inside the slowing distance, so the pilot settles on its target.
    // At a chase speed of 100 and a distance of 1 out of 2, it flies at 50.
    if (distance < slowing) velocity *= distance / slowing;
    m_rigidbody->SetVelocity(velocity);
    UpdateAttitude(velocity.x);
}

void AIHelicopterPilot::UpdateAttitude(float vx) {
    const Handle<Transform> transform = GetTransform();
    const float k = m_isRCPilot ? kToyPitchPerSpeedSquared : kPitchPerSpeedSquared;
    // The nose dips with the square of the speed: a vx of 10 gives 35 degrees, or 10 for the toy.
    // The sign is dropped because the yaw already turns the model round. A vx of zero faces left.
    const Vector3 wanted(std::abs(vx * vx) * k, vx > 0 ? kFacingRightYaw : kFacingLeftYaw, 0);
    // This is the share of the remaining turn made in one frame: at 0.02 seconds 2 percent, or 10
    // percent for the toy.
    const float rate = Time::Delta() * (m_isRCPilot ? kToyTurnRate : 1);
    transform->SetEulerAngles(Slerp(AnglesInOneTurn(transform->EulerAngles()), wanted, rate));
}

void AIHelicopterPilot::OnLaserStun(float stunTime) {
    m_laserStunned = true;
    m_laserStunTime = stunTime;
}

void AIHelicopterPilot::OnVortexStun() { Encounters::StartVortexPull(m_rigidbody, m_vortexStunned, m_vortexStunTime); }

void AIHelicopterPilot::OnBitten(Handle<Eater>, Ref<KillAccumulator>) { Destroy(); }

// Ends the flight but does not remove the pilot's own object.
void AIHelicopterPilot::Destroy() {
    if (std::exchange(m_dying, true)) return;
    m_laserStunned = false;
    m_vortexStunned = false;
    if (m_heliObject) {
        // Detached before it explodes, so the helicopter no longer hangs on the pilot, and a later
        // AIHelicopter::Kill finds no pilot above it.
        m_heliObject->GetTransform()->SetParent(nullptr);
        if (const Handle<AIHelicopter> heli = m_heliObject->GetComponent<AIHelicopter>()) {
            heli->SetState(AIHelicopter::heliState::exploding);
        }
    }
    if (!m_isRCPilot) Encounters::PlayFrom(SoundEffect::sfx_SantaDeath, GetComponent<AudioSource>());
    TarvoAnalytics::ReportBossKilled(TarvoAnalytics::Boss::Helicopter);
}
