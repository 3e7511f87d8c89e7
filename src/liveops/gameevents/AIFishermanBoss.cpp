/*
 * Runs the fisherman as a state machine that Tick drives each unpaused frame. On the boat he moves
 * between idle, evade and stunned, according to the shark's position and the calls to Threaten.
 * Eject frees him from his parent and starts the fall, which becomes wander at the water, and
 * freezing, fire or a vortex can then take over. All timed states share m_stateTime, so a state
 * that measures time needs it zeroed on entry.
 */
#include "liveops/gameevents/AIFishermanBoss.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/Vortex.h"

REGISTER(AIFishermanBoss) {
    FIELD(m_gravityScale);
    FIELD(m_buoyancy);
    FIELD(m_buoyancyMaxDepth);
    FIELD(m_ejectSpeedX);
    FIELD(m_ejectSpeedY);
    FIELD(m_minSharkHeightToHide);
    FIELD(m_minDistanceToHide);
}

namespace {
constexpr float kVortexSpeedFrom = 10;
constexpr float kVortexSpeedTo = 100;
constexpr float kVortexTimeScale = 0.5f;
constexpr float kIgnitedAnimationSpeed = 3;

void PlayFrom(SoundEffect sfx, const Handle<AudioSource>& source) {
    if (Rozu::_Instance && Rozu::_Instance->_SoundPlayer && source)
        Rozu::_Instance->_SoundPlayer->PlaySoundEffectFromSource(sfx, source);
}
}  // namespace

void AIFishermanBoss::Start() {
    m_animator = GetComponentInChildren<Animator>(Inactive::Include);
    m_rigidBody = GetComponent<RigidBody>();
    m_audioSource = GetComponent<AudioSource>();
    // PlayFrom is silent without a source, so one is added when the object has none.
    if (!m_audioSource) m_audioSource = GetGameObject()->AddComponent<AudioSource>();
    m_state = State::idle;
}

void AIFishermanBoss::Tick() {
    // Returning before the clock advances also stops the freeze and vortex timers during a pause.
    if (App::paused()) return;
    m_stateTime += Time::Delta();
    switch (m_state) {
        case State::idle: UpdateIdle(); break;
        case State::evade: UpdateHidden(); break;
        case State::stunned: UpdateThreat(); break;
        case State::fall: UpdateFall(); break;
        case State::wander:
        case State::ignited: ApplyPhysics(); break;
        case State::frozen: UpdateFrozen(); break;
        case State::vortexStunned: UpdateVortex(); break;
        default: break;
    }
}

void AIFishermanBoss::UpdateIdle() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark) return;
    const Vector3 at = shark->position();
    // Both conditions must hold. With the default limits of 1 and 3, a shark at height 1.5 and 2
    // away makes him hide.
    if (at.y > m_minSharkHeightToHide && Distance(at, GetTransform()->Position()) < m_minDistanceToHide) {
        if (m_animator) m_animator->SetBool("Hidden", true);
        m_stateTime = 0;
        m_state = State::evade;
    }
}

void AIFishermanBoss::UpdateHidden() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark) return;
    const Vector3 at = shark->position();
    // Coming out needs the shark to be both below the height and beyond the distance. With the
    // defaults, a shark that dives to 0.5 but stays 2 away keeps him hidden, so he does not
    // flicker at one limit.
    if (at.y < m_minSharkHeightToHide && Distance(at, GetTransform()->Position()) > m_minDistanceToHide) {
        if (m_animator) m_animator->SetBool("Hidden", false);
        m_state = State::idle;
    }
}

// Follows the animator through two clips: the shout plays as the hit clip blends out, and he
// returns to idle as either threat clip does. Without an animator there is nothing to wait for, so
// he goes idle at once.
void AIFishermanBoss::UpdateThreat() {
    if (!m_animator) {
        m_state = State::idle;
        return;
    }
    const AnimatorStateInfo current = m_animator->CurrentState();
    if (m_canPlayThreatSound && current.IsName("hit") && m_animator->IsInTransition()) {
        PlayFrom(SoundEffect::sfx_fisherman_threat, m_audioSource);
        // The blend lasts several frames, and this flag keeps the shout from restarting on each of
        // them.
        m_canPlayThreatSound = false;
    } else if ((current.IsName("threat") || current.IsName("threat_B")) && m_animator->IsInTransition()) {
        m_state = State::idle;
    }
}

void AIFishermanBoss::Threaten() {
    m_state = State::stunned;
    SetAnimThreat();
}

// Leaves the state alone. The shout armed here is played by UpdateThreat, which Tick runs only in
// the stunned state that Threaten sets.
void AIFishermanBoss::SetAnimThreat() {
    if (m_animator) {
        // Chosen before the trigger is set, so the animator already has the variant when it reacts
        // to the hit.
        m_animator->SetInteger("ThreatAnim", Random::Value() < 0.5f ? 0 : 1);
        m_animator->SetTrigger("Hit");
    }
    PlayFrom(SoundEffect::sfx_fisherman_hit, m_audioSource);
    m_canPlayThreatSound = true;
}

void AIFishermanBoss::Eject() {
    GetTransform()->SetParent(nullptr, true);
    // Start normally fetches the body; this covers an ejection while none is held.
    if (!m_rigidBody) m_rigidBody = GetComponent<RigidBody>();
    if (m_rigidBody) {
        // Must come before the velocity, as a kinematic body is not moved by physics; ApplyPhysics
        // skips such a body too.
        m_rigidBody->SetIsKinematic(false);
        // The height is dropped after normalising, so a tilted right axis throws him less far:
        // with the default speeds, (0.6, 0.8, 0) gives a velocity of (1.2, 7, 0).
        const Vector3 right = Normalized(GetTransform()->Right());
        m_rigidBody->SetVelocity(Vector3(right.x, 0, right.z) * m_ejectSpeedX + kUp * m_ejectSpeedY);
    }
    m_state = State::fall;
    if (m_animator) m_animator->SetTrigger("Falling");
}

void AIFishermanBoss::UpdateFall() {
    ApplyPhysics();
    if (GetTransform()->Position().y > GameLogic::WaterHeight) return;
    m_state = State::wander;
    m_stateTime = 0;
    if (m_animator) m_animator->SetBool("Floating", true);
}

void AIFishermanBoss::ApplyPhysics() {
    if (!m_rigidBody || m_rigidBody->IsKinematic()) return;
    const float y = GetTransform()->Position().y;
    const float depth = y < 0 ? -y : 0;
    Vector3 acceleration = Physics::kGravity * m_gravityScale;
    if (depth > 0) {
        const Vector3 velocity = m_rigidBody->Velocity();
        acceleration += kUp * (m_buoyancy * std::min(depth, m_buoyancyMaxDepth));
        // A body at rest has no direction to normalise, so drag is left out.
        if (Dot(velocity, velocity) > 0) acceleration -= Normalized(velocity) * Dot(velocity, velocity);
    }
    m_rigidBody->AddForce(acceleration, ForceMode::Acceleration);
}

void AIFishermanBoss::UpdateFrozen() {
    ApplyPhysics();
    if (m_stateTime <= m_frozenTime) return;
    if (const Handle<Edible> edible = GetComponent<Edible>()) edible->OnFrozenTimeOut();
    if (m_animator) m_animator->speed = 1;
    m_state = State::wander;
}

void AIFishermanBoss::UpdateVortex() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    const Handle<Vortex> vortex = shark ? shark->vortex() : nullptr;
    if (!vortex || !m_rigidBody) return;
    // The pull grows over the first second: half a second in, the speed is 55.
    const float speed = Util::Remap(m_stateTime, 0, 1, kVortexSpeedFrom, kVortexSpeedTo);
    vortex->MoveObjectToSuctionPos(m_rigidBody, speed, m_stateTime, 1, 0, kVortexTimeScale);
}

void AIFishermanBoss::OnFreeze(float freezeTime) {
    m_state = State::frozen;
    // The clock has been running through the earlier states, and without this reset the freeze
    // could end on the next tick.
    m_stateTime = 0;
    m_frozenTime = freezeTime;
    if (m_animator) m_animator->speed = 0;
}

void AIFishermanBoss::OnIgnite(float /*igniteTime*/, Ref<KillAccumulator> /*killAccumulator*/) {
    m_state = State::ignited;
    if (m_animator) m_animator->speed = kIgnitedAnimationSpeed;
}

void AIFishermanBoss::OnVortexStun() {
    m_state = State::vortexStunned;
    GetTransform()->SetParent(nullptr, true);
    if (m_rigidBody) {
        // Clears the lock on depth and keeps the other constraints, so the vortex can also move
        // him along z.
        const auto constraints =
            static_cast<int>(m_rigidBody->Constraints()) & ~static_cast<int>(RigidBodyConstraints::FreezePositionZ);
        m_rigidBody->SetConstraints(static_cast<RigidBodyConstraints>(constraints));
    }
    m_stateTime = 0;
}
