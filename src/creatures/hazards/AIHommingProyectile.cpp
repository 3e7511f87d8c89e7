/*
 * Flies a missile through a fixed chain of states: Init moves it from Iddle to LeavingBarrel, and
 * FixedUpdate then takes it to Flying and on to Homming. In each moving state the velocity is set
 * again along the body's forward axis, so steering means only turning the body. Flying turns it by
 * a wobbling spin, Homming by rotating it towards a target. Explode lets the trail outlive the
 * missile.
 */
#include "creatures/hazards/AIHommingProyectile.h"

#include "app/boot/App.h"
#include "creatures/hazards/Projectile.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(AIHommingProyectile) {
    FIELD(m_flyingTime);
    FIELD(m_missileSpeed);
    FIELD(m_targetFindDistance);
    OPTIONAL_FIELD(m_animatorController);
    OPTIONAL_FIELD(m_trailRenderer);
    OPTIONAL_FIELD(m_emitterPoint);
    FIELD(m_turnSpeed);
}

namespace {

constexpr float kBarrelTime = 0.15f;
constexpr float kBarrelSpeedScale = 2;
constexpr float kWobbleFrequency = 10;
constexpr float kWobbleSpeed = 20;
constexpr float kSearchInterval = 0.5f;
constexpr float kTurnRate = 180;  // degrees a second

}  // namespace

// The random offset keeps missiles fired together from wobbling in step. The trail stays off until
// the barrel time is over.
void AIHommingProyectile::Awake() {
    Projectile::Awake();
    m_flightOscillationOffset = Util::RandAngleRadians();
    if (m_trailRenderer) m_trailRenderer->SetEnabled(false);
}

// Needs a player, whose collider is ignored so that the missile doesn't strike the shark that
// launches it. The speed given here replaces the one set in the fields.
void AIHommingProyectile::Init(float speed, float damage) {
    GetComponent<Collider>()->IgnoreCollision(GameLogic::player()->CachedCollider());
    Enter(State::LeavingBarrel);
    Projectile::Init(kZero3, damage, true);
    m_missileSpeed = speed;
}

// Every state counts its time from zero, so a change of state must go through here.
void AIHommingProyectile::Enter(State state) {
    m_state = state;
    m_stateTime = 0;
}

void AIHommingProyectile::FixedUpdate() {
    if (App::paused() || m_state == State::Iddle) return;
    RigidBody& body = *GetComponent<RigidBody>();
    // At a missile speed of 20 it leaves at 40 for about 0.15 seconds, covering some 6 units.
    const float speed = m_missileSpeed * (m_state == State::LeavingBarrel ? kBarrelSpeedScale : 1);
    body.SetVelocity(body.Rotation() * kForward * speed);
    // Homing returns before the state time is counted, so no timer here ends it.
    if (m_state == State::Homming) return Home(body);

    m_stateTime += Time::FixedDelta();
    if (m_state == State::Flying) {
        // The spin about the body's right axis swings between -20 and 20, with a full swing about
        // every 0.63 seconds.
        const float wobble = std::sin((m_flightOscillationOffset + Time::Now()) * kWobbleFrequency) * kWobbleSpeed;
        body.SetAngularVelocity(body.Rotation() * kRight * wobble);
        if (m_stateTime > m_flyingTime) Enter(State::Homming);
    } else if (m_stateTime > kBarrelTime) {
        Enter(State::Flying);
        if (m_trailRenderer) m_trailRenderer->SetEnabled(true);
    }
}

void AIHommingProyectile::Home(RigidBody& body) {
    if (m_animatorController) m_animatorController->Play("missile-launched");
    // Stops the spin left over from the wobble, which would otherwise add to the turning below.
    body.SetAngularVelocity(kZero3);
    // The cooldown limits searches to one each half second, even when nothing is found. A dying
    // target is still followed until the next search is allowed.
    if ((!m_targetEdible || m_targetEdible->isDying()) && Time::Now() > m_retargetCooldown) {
        m_targetTransform = FindBestTarget();
        m_retargetCooldown = Time::Now() + kSearchInterval;
        if (m_targetTransform) m_targetEdible = m_targetTransform->GetComponent<Edible>();
    }
    // With no target it keeps flying straight ahead.
    if (!m_targetTransform) return;
    const Quaternion wanted = LookRotation(m_targetTransform->Position() - body.Position());
    // Caps the turn at 180 degrees a second, so 3.6 degrees in a step of 0.02 seconds; a target
    // off to the side is reached in a curve.
    body.SetRotation(RotateTowards(body.Rotation(), wanted, kTurnRate * Time::FixedDelta()));
}

// Picks any edible in range, not the nearest, and returns null if there is none.
Handle<Transform> AIHommingProyectile::FindBestTarget() const {
    const auto found =
        Physics::OverlapSphere(GetTransform()->Position(), m_targetFindDistance, GameLogic::layerBitsEdible);
    return found.empty() ? nullptr : found[Random::Range(0, static_cast<int>(found.size()))]->GetTransform();
}

void AIHommingProyectile::Explode(bool damagePlayer, bool damageEdibles) {
    // The trail is taken off the missile before the base class explodes it, and is removed after
    // its own fade time.
    if (m_trailRenderer) {
        m_trailRenderer->GetTransform()->SetParent(nullptr);
        Destroy(m_trailRenderer->GetGameObject(), m_trailRenderer->time);
    }
    Projectile::Explode(damagePlayer, damageEdibles);
}
