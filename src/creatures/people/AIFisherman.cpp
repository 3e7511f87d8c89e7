/*
 * Runs a fisherman as a state machine: the handlers for knocks, stuns and bites set m_state and a
 * clip, and Tick then does the work of that state. Enter zeroes m_stateTime, against which the
 * stun lengths are measured. UpdateAnimation runs after the state's own step and feeds back into
 * it, since the end of the fall clip is what starts the floating. A spawner can carry the floating
 * state over to a later instance, which reads it in Start.
 */
#include "creatures/people/AIFisherman.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "creatures/world/AttachedChildSpawner.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"

REGISTER(FishermanAnimControl) {}

REGISTER(AIFisherman) {
    FIELD(m_canEject);
    FIELD(m_hasSpecialIdleAnims);
    FIELD(m_ejectSpeedX);
    FIELD(m_ejectSpeedY);
    FIELD(m_gravityScale);
    FIELD(m_buoyancy);
    FIELD(m_buoyancyMaxDepth);
    MESSAGE(SaveSpawnedState);
    MESSAGE(RestoreSpawnedState);
}

using namespace CreatureActions;

namespace {

constexpr float kStruggleAnimationRate = 3;
constexpr float kDazedAnimationRate = 0.3f;

}  // namespace

void FishermanAnimControl::PlayIdle() {
    AnimControl::PlayIdle();
    m_playingDance = m_playingThrowUp = m_playingPanic = false;
}

void FishermanAnimControl::PlaySpecial(AnimID clip) {
    // The one-shots run under State::idle, so state() can't tell them from the plain idle; the
    // three flags do.
    PlaySimpleOneShot(State::idle, clip);
    m_playingDance = clip == AnimID::custom0;
    m_playingThrowUp = clip == AnimID::custom1;
    m_playingPanic = clip == AnimID::custom2;
}

void AIFisherman::Awake() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_animControl = GetComponent<FishermanAnimControl>();
    m_rod = Util::FindSubObject(GetGameObject(), "rod");
}

void AIFisherman::Start() {
    // The exchange empties the handle, so a saved state is used once. A userInt0 of 0 means he
    // wasn't floating, and he starts on the boat as if new.
    const Handle<AttachedChildSpawner> saved = std::exchange(m_restoreSpawner, nullptr);
    if (!saved || !saved->userInt0) {
        SetStateIdle();
        return;
    }
    m_transform->SetPositionAndRotation(saved->userVector0, AngleAxis(saved->userFloat0, kUp));
    LeaveBoat();
    SetStateWander();
}

void AIFisherman::SaveSpawnedState(Handle<AttachedChildSpawner> spawner) {
    // Floating is the one state that is kept; a fall or a stun is stored as 0 too.
    spawner->userInt0 = m_state == State::wander ? 1 : 0;
    if (m_state != State::wander) return;
    // Height is stored as the surface, 0, and of the rotation just the yaw is kept: at (12, -0.4,
    // 3) he comes back at (12, 0, 3), upright.
    spawner->userVector0 = {m_transform->Position().x, 0, m_transform->Position().z};
    spawner->userFloat0 = m_transform->EulerAngles().y;
}

void AIFisherman::Enter(State state) {
    m_state = state;
    m_stateTime = 0;
}

void AIFisherman::EnterStun(State state) {
    // Has to read m_state before Enter overwrites it. A stun on top of another leaves the flag
    // alone: if he floats, is stunned by the laser and then by a medusa, it stays true and he
    // recovers into the water.
    if (IsFree()) m_stunnedInWater = m_state == State::wander;
    Enter(state);
}

void AIFisherman::SetStateIdle() {
    Enter(State::idle);
    m_animControl->PlayIdle();
}

void AIFisherman::SetStateWander() {
    Enter(State::wander);
    m_animControl->PlaySwim(0);
}

void AIFisherman::LeaveBoat() {
    CutLoose(m_rigidbody);
    if (m_rod) m_rod->SetActive(false);
}

void AIFisherman::Eject() {
    LeaveBoat();
    // The height of the heading is left out, so a tilted boat doesn't change the leap. Facing
    // along x with the default speeds he leaves at (2, 7, 0).
    const Vector3 ahead = m_transform->Right() * m_ejectSpeedX;
    m_rigidbody->SetVelocity({ahead.x, m_ejectSpeedY, ahead.z});
    Enter(State::fall);
    m_animControl->PlayFall();
}

void AIFisherman::Tick() {
    if (App::paused()) return;
    m_stateTime += Time::Delta();
    switch (m_state) {
        case State::idle: CheckPanic(); break;
        case State::wander:
        case State::fall: UpdatePhysics(); break;
        case State::laserStunned:
        case State::hitStunned:
        case State::frozen:
        case State::medusaStunned:
        case State::ignited: UpdateStun(); break;
        case State::vortexStunned: PullIntoVortex(m_rigidbody, m_stateTime); break;
        default: break;
    }
    UpdateAnimation();
}

void AIFisherman::CheckPanic() {
    if (m_animControl->state() != AnimControl::State::idle || !m_hasSpecialIdleAnims) return;
    // Leaving a running panic alone keeps it from starting over each tick. Nearness isn't enough:
    // the shark must also be above m_panicHeight.
    if (m_animControl->playingPanic() || DistanceToShark(m_transform->Position()) >= m_panicRange) return;
    if (SharkTransform()->Position().y > m_panicHeight) m_animControl->PlayPanic();
}

void AIFisherman::UpdatePhysics() {
    const Vector3 acceleration =
        Physics::kGravity * m_gravityScale + WaterResistance(*m_rigidbody, m_buoyancy, m_buoyancyMaxDepth);
    // As a change of velocity, so that it comes to the same whatever the frame rate.
    m_rigidbody->AddForce(acceleration * Time::Delta(), ForceMode::VelocityChange);
}

void AIFisherman::UpdateStun() {
    // Laser and hit stuns share this length. Being ignited has no length and isn't ended by this
    // method.
    float length = m_laserStunTime;
    if (m_state == State::frozen) length = m_frozenTime;
    if (m_state == State::medusaStunned) length = m_medusaStunTime;

    if (m_state != State::ignited && m_stateTime > length) {
        EndStunLook(*this, m_state);
        // The stuns change the rate to 3, 0.3 or 0; left at 0, the next clip would stand still.
        m_animControl->SetLocalRateScale(1);
        m_stunnedInWater ? SetStateWander() : SetStateIdle();
    } else if (m_stunnedInWater) {
        // A man stunned in the water still needs gravity and buoyancy, or he would stop floating
        // properly.
        UpdatePhysics();
    } else if ((m_state == State::laserStunned || m_state == State::ignited) && !m_canEject &&
               !m_animControl->playingPanic()) {
        // UpdateAnimation drops back to the idle when a panic clip ends, which clears the flag, so
        // this starts the panic again for as long as the stun lasts.
        m_animControl->PlayPanic();
    }
}

void AIFisherman::UpdateAnimation() {
    FishermanAnimControl& anim = *m_animControl;
    // OnBitten changes the state but not the clip, so a fall can still finish after death; the
    // test for die keeps that from setting him swimming.
    if (anim.state() == AnimControl::State::fall && anim.isFinished() && m_state != State::die) SetStateWander();
    if (anim.state() != AnimControl::State::idle || !m_hasSpecialIdleAnims) return;
    if (!anim.isFinished() && !anim.loopedThisFrame()) return;

    // Specials alternate with the plain idle: each one is followed by an idle, and each idle by a
    // dance or a throw-up at random. A panic ends the same way, and CheckPanic can start it again.
    if (anim.playingDance() || anim.playingThrowUp() || anim.playingPanic()) {
        anim.PlayIdle();
    } else {
        Util::RandBool() ? anim.PlayDance() : anim.PlayThrowUp();
    }
}

void AIFisherman::PlayStruggle() {
    if (!m_canEject) {
        m_animControl->PlayPanic();
        return;
    }
    m_animControl->PlaySwim(0);
    // The swim clip at three times its speed serves as thrashing. Men who can't be ejected panic
    // where they stand instead.
    m_animControl->SetLocalRateScale(kStruggleAnimationRate);
}

void AIFisherman::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    m_state = State::die;
    if (m_rod) m_rod->SetActive(false);
}

void AIFisherman::OnLaserStun(float stunTime) {
    EnterStun(State::laserStunned);
    m_laserStunTime = stunTime;
    PlayStruggle();
}

void AIFisherman::OnStunByHit(float stunTime) {
    stunTime > 0 ? EnterStun(State::hitStunned) : Enter(State::hitStunned);
    m_laserStunTime = stunTime;
    m_canEject ? m_animControl->PlaySwim(0) : m_animControl->PlayIdle();
    m_animControl->SetLocalRateScale(kDazedAnimationRate);
}

void AIFisherman::OnFreeze(float freezeTime) {
    EnterStun(State::frozen);
    m_frozenTime = freezeTime;
    // Rate 0 holds the pose. m_stateTime runs on regardless, so UpdateStun still ends the freeze.
    m_animControl->SetLocalRateScale(0);
}

void AIFisherman::OnMedusaStun(float stunTime) {
    EnterStun(State::medusaStunned);
    m_medusaStunTime = stunTime;
    m_animControl->SetLocalRateScale(0);
}

void AIFisherman::OnIgnite(float, Ref<KillAccumulator>) {
    m_state = State::ignited;
    PlayStruggle();
}

void AIFisherman::OnVortexStun() {
    // Enter starts m_stateTime at 0, and Tick passes it to PullIntoVortex as the time spent in the
    // vortex. Tick has no way out of this state.
    Enter(State::vortexStunned);
    LeaveBoat();
    Encounters::FreeDepth(*m_rigidbody);
    m_animControl->PlayDie(false);
}
