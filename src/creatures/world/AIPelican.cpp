/*
 * Moves two kinds of bird as small state machines that write velocities to a rigid body.
 * AIPelican's Tick runs one update per state: idle bobs until a shark comes near, evade speeds
 * away, the three timed stuns fall and then lead back to evade, and a lure steers to a target. Its
 * state changes go through Enter, which restarts m_stateTime. AIAlienPelican shares only the
 * Facing helper; it has a simple wander, and its stuns run as a timed routine that ends in a new
 * wander.
 */
#include "creatures/world/AIPelican.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/bosses/AIHelicopter.h"
#include "liveops/props/Football.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"

REGISTER(AIPelican) {
    FIELD(m_modelNameSwim);
    FIELD(m_modelNameFly);
    FIELD(m_animNameSwim);
    FIELD(m_animNameDie);
    FIELD(m_animNameFly);
    FIELD(m_bobbingRangeY);
    FIELD(m_bobbingRateMin);
    FIELD(m_bobbingRateMax);
    FIELD(m_seeSharkDistX);
    FIELD(m_seeSharkDistY);
    FIELD(m_flySpeedXMin);
    FIELD(m_flySpeedXMax);
    FIELD(m_flySpeedYMin);
    FIELD(m_flySpeedYMax);
    FIELD(m_startleTime);
}

REGISTER(AIAlienPelican) {
    FIELD(m_flySpeedXMin);
    FIELD(m_flySpeedXMax);
    FIELD(m_flySpeedYMin);
    FIELD(m_flySpeedYMax);
}

using namespace CreatureActions;

namespace {

constexpr float kFranticFlapRate = 8;
constexpr float kFootballStunSeconds = 2;
constexpr float kMinSplashHeight = 2;
constexpr float kBuoyancy = 20;
constexpr float kBuoyancyMaxDepth = 2;
constexpr float kGraceAfterStun = 2;
constexpr float kLureArrivalDistance = 0.5f;

Quaternion Facing(bool right) { return right ? kIdentity : AngleAxis(180, kUp); }

void ShredInRotor(Vector3 position) {
    KillFeedback::PlayAt(SoundEffect::sfx_squelsh2, position);
    KillFeedback::PlayAt(SoundEffect::sfx_pelican_eatten_1, position);
    const bool extra = GameLogic::extraGore();
    ParticleManager::SpawnGibs(extra ? 9 : 3, position, extra ? 0.8f : 0.2f, 1, true);
}

}  // namespace

void AIPelican::Awake() {
    m_rigidbody = GetComponent<RigidBody>();
    m_objSwim = Util::FindSubObject(GetGameObject(), m_modelNameSwim);
    m_objFly = Util::FindSubObject(GetGameObject(), m_modelNameFly);
    m_animSwim = m_objSwim->GetComponent<Animation>();
    m_animFly = m_objFly->GetComponent<Animation>();
    m_animationStateFly = m_animFly->State(m_animNameFly);
    m_facingRight = Util::RandBool();
    m_bobbingRate = Random::Range(m_bobbingRateMin, m_bobbingRateMax);
    m_bobbingPhase = Util::RandAngleDegrees();
    ApplyFacing();
    GetComponent<Edible>()->SetModelRenderersEarly();
}

// A bird from an ordinary spawner has not been told what to do.
void AIPelican::Start() {
    // InitFlying or InitIdle may have run already, as after BirdSpawner's spawn, and that choice
    // must stand.
    if (m_state != State::none) return;
    GetTransform()->Position().y > GameLogic::WaterHeight + kMinSplashHeight ? InitFlying() : InitIdle();
}

void AIPelican::ApplyFacing() { GetTransform()->SetRotation(Facing(m_facingRight)); }

void AIPelican::SetMode(Mode mode) {
    // Nothing restarts when the mode is unchanged. In Mode::none both models are hidden and m_anim
    // is null, so whoever plays a clip must pick swim or fly first.
    if (mode == m_mode) return;
    m_mode = mode;
    m_objSwim->SetActive(mode == Mode::swim);
    m_objFly->SetActive(mode == Mode::fly);
    m_anim = mode == Mode::fly ? m_animFly : (mode == Mode::swim ? m_animSwim : nullptr);
}

void AIPelican::PlayAnimIdle() {
    SetMode(Mode::swim);
    m_anim->CrossFade(m_animNameSwim, m_animBlendTime);
}

void AIPelican::PlayAnimDie() {
    SetMode(Mode::swim);
    m_anim->CrossFade(m_animNameDie, m_animBlendTime);
}

void AIPelican::PlayAnimFly() {
    SetMode(Mode::fly);
    m_anim->Play(m_animNameFly);
}

void AIPelican::Enter(State state) {
    m_state = state;
    // UpdateFall measures the stun from this zero, so a second stun of the same kind starts its
    // full time again.
    m_stateTime = 0;
}

void AIPelican::EnterFlapping(State state, float clipSpeed) {
    Enter(state);
    PlayAnimFly();
    // Set after the clip starts. A speed of 0 holds the bird in one pose, which the frozen and
    // medusa falls use.
    m_animationStateFly->speed = clipSpeed;
}

void AIPelican::Tick() {
    if (App::paused()) return;
    m_stateTime += Time::Delta();
    CountDown(m_noCollisionCullTime);
    switch (m_state) {
        case State::idle: UpdateIdle(); break;
        case State::evade: UpdateEvade(); break;
        case State::laserStunned: UpdateFall(m_laserStunTime); break;
        case State::frozen: UpdateFall(m_frozenTime); break;
        case State::medusaStunned: UpdateFall(m_medusaStunTime); break;
        case State::lure: UpdateLure(); break;
        case State::vortexStunned:
            PullIntoVortex(m_rigidbody, m_vortexStateTime);
            m_vortexStateTime += Time::Delta();
            break;
        default: break;
    }
}

void AIPelican::SetStateIdle() {
    Enter(State::idle);
    PlayAnimIdle();
    ApplyFacing();
}

bool AIPelican::Sees(Vector3 shark) const {
    const Vector3 way = shark - GetTransform()->Position();
    // A box, not a circle: with the defaults a shark 14 across and 2 below is seen, one 14 across
    // and 4 below is not.
    return std::abs(way.x) < m_seeSharkDistX && std::abs(way.y) < m_seeSharkDistY;
}

void AIPelican::UpdateIdle() {
    // The height is computed afresh from the phase, so no drift builds up. It swings
    // m_bobbingRangeY to either side of the water; at 120 degrees a second a full cycle takes 3
    // seconds.
    Util::SetPosY(GetTransform(), GameLogic::WaterHeight + m_bobbingRangeY * std::sin(m_bobbingPhase * kDegToRad));
    m_bobbingPhase = Util::FixAngleDegrees(m_bobbingPhase + Time::Delta() * m_bobbingRate);
    if (!SharkTransform() || SharkIsCloaked()) return;
    if (Sees(SharkTransform()->Position())) {
        SetStateEvade();
        return;
    }
    for (const Handle<BabyShark>& baby : GameLogic::babySharks()) {
        if (baby && Sees(baby->GetTransform()->Position())) SetStateEvade();
    }
}

float AIPelican::DrawFlySpeedX() const {
    return Random::Range(m_flySpeedXMin, m_flySpeedXMax) * (m_facingRight ? 1 : -1);
}

void AIPelican::SetStateEvade() {
    EnterFlapping(State::evade, 1);
    // Only stored here; UpdateEvade applies it by degrees. The sign of x comes from m_facingRight,
    // so the bird leaves the way it already faces.
    m_flyingVel = {DrawFlySpeedX(), Random::Range(m_flySpeedYMin, m_flySpeedYMax), 0};
    m_startleTimer = m_startleTime;
    ApplyFacing();
}

// It hovers for the first half of the fright, and gathers speed in the second.
void AIPelican::UpdateEvade() {
    if (m_startleTimer <= 0) return;
    CountDown(m_startleTimer);
    // With a startle time of 1 and 0.75 left, progress is 0.25: the velocity factor is 0 and the
    // clip runs at 7. With 0.25 left, progress is 0.75: half velocity and a clip speed of 3. Once
    // the timer is spent the method returns early and the bird coasts on its last velocity.
    const float progress = 1 - m_startleTimer / m_startleTime;
    m_rigidbody->SetVelocity(m_flyingVel * std::max(2 * progress - 1, 0.0f));
    m_animationStateFly->speed = (1 - progress) * kFranticFlapRate + 1;
}

void AIPelican::SetStateWander() {
    EnterFlapping(State::wander, 1);
    m_flyingVel = {DrawFlySpeedX(), 0, 0};
    m_rigidbody->SetVelocity(m_flyingVel);
    m_facingRight = m_flyingVel.x >= 0;
    ApplyFacing();
}

void AIPelican::EnterFall(State state, float clipSpeed) {
    EnterFlapping(state, clipSpeed);
    // A bird that starts its fall low counts as having splashed already, so one stunned on the
    // water makes no splash.
    m_doneFallSplash = GetTransform()->Position().y < kMinSplashHeight;
}

void AIPelican::OnLaserStun(float stunTime) {
    m_laserStunTime = stunTime;
    EnterFall(State::laserStunned, kFranticFlapRate);
}

void AIPelican::OnFreeze(float freezeTime) {
    m_frozenTime = freezeTime;
    EnterFall(State::frozen, 0);
}

void AIPelican::OnMedusaStun(float stunTime) {
    m_medusaStunTime = stunTime;
    EnterFall(State::medusaStunned, 0);
}

void AIPelican::UpdateFall(float stunTime) {
    const Vector3 acceleration = Physics::kGravity + WaterResistance(*m_rigidbody, kBuoyancy, kBuoyancyMaxDepth);
    m_rigidbody->AddForce(acceleration * Time::Delta(), ForceMode::VelocityChange);

    const Vector3 position = GetTransform()->Position();
    // The flag is exchanged only once the bird is under height 0, because && stops earlier. Thus
    // one fall gives at most one splash, drawn at the surface.
    if (position.y < 0 && !std::exchange(m_doneFallSplash, true)) {
        const Vector3 onSurface{position.x, GameLogic::WaterHeight, position.z};
        ParticleManager::EmitBatchedParticle(ParticleID::splashMedium, onSurface);
        KillFeedback::PlayAt(SoundEffect::sfx_water_splash_01, onSurface);
    }
    if (m_stateTime < stunTime) return;
    // Must come before SetStateEvade, which overwrites the m_state that tells which stun is
    // ending.
    EndStunLook(*this, m_state);
    SetStateEvade();
    // A laser-stunned bird may be lying on something solid, and OnCollisionStay would kill it as
    // soon as it left that state. This gives it 2 seconds to get clear.
    m_noCollisionCullTime = kGraceAfterStun;
}

void AIPelican::OnHitByFootball() {
    if (m_state == State::idle) {
        SetStateEvade();
    } else if (m_state == State::wander || m_state == State::evade) {
        OnLaserStun(kFootballStunSeconds);
    }
}

void AIPelican::OnVortexStun() {
    Encounters::FreeDepth(*m_rigidbody);
    EnterFlapping(State::vortexStunned, kFranticFlapRate);
    m_vortexStateTime = 0;
}

void AIPelican::OnIgnite(float, Ref<KillAccumulator>) {
    Encounters::FreeDepth(*m_rigidbody);
    EnterFlapping(State::ignited, kFranticFlapRate);
    m_rigidbody->SetVelocity(-m_rigidbody->Velocity());
}

void AIPelican::OnLured(Handle<Transform> target, bool on) {
    if (!on) {
        SetStateWander();
        return;
    }
    // The model is left as it was. UpdateLure shows the flying one only when there is distance to
    // cover, so a swimmer already at the lure keeps its swimming model.
    Enter(State::lure);
    m_targetObj = std::move(target);
    m_animationStateFly->speed = 1;
}

void AIPelican::UpdateLure() {
    if (!m_targetObj) return;
    const Vector3 position = GetTransform()->Position();
    const Vector3 way = m_targetObj->Position() - position;
    m_flyingVel = kZero3;
    if (Magnitude(way) > kLureArrivalDistance) {
        if (m_mode != Mode::fly) PlayAnimFly();
        // For a way of (3, 4, 0) the length is 5, so the velocity is (0.6, 0.8, 0) times
        // LureSpeed. Within 0.5 of the target it stays zero, and the bird stops instead of
        // jittering about the spot.
        m_flyingVel = Normalized(way) * LureSpeed();
        m_facingRight = m_flyingVel.x >= 0;
        ApplyFacing();
        if (position.y <= 0) m_flyingVel.y = 0;
    }
    m_rigidbody->SetVelocity(m_flyingVel);
}

void AIPelican::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    SetStateDie();
    ParticleManager::EmitBatchedParticle(ParticleID::featherPuff, GetTransform()->Position());
}

void AIPelican::OnCollisionStay(const Collision& collision) {
    const Handle<GameObject>& other = collision.gameObject;
    if (m_state == State::die || m_state == State::laserStunned || m_noCollisionCullTime > 0 || !other) return;
    if (!(Layers::Bit(other->Layer()) & GameLogic::layerBitsSolid) || other->GetComponent<Football>()) return;
    if (other->GetComponent<AIHelicopter>()) ShredInRotor(GetTransform()->Position());
    SpawnerManager::KillObject(GetGameObject(), true);
}

void AIAlienPelican::Awake() {
    FacingRight = Util::RandBool();
    m_rigidbody = GetComponent<RigidBody>();
    SetStateWander();
}

void AIAlienPelican::SetStateWander() {
    m_state = State::wander;
    const float ahead = Random::Range(m_flySpeedXMin, m_flySpeedXMax);
    const float climb = Random::Range(m_flySpeedYMin, m_flySpeedYMax);
    GetTransform()->SetRotation(Facing(FacingRight));
    m_rigidbody->SetVelocity({FacingRight ? ahead : -ahead, climb, 0});
}

void AIAlienPelican::WanderInOtherDirection() {
    FacingRight = !FacingRight;
    SetStateWander();
}

void AIAlienPelican::OnIgnite(float, Ref<KillAccumulator>) { WanderInOtherDirection(); }

void AIAlienPelican::Tick() {
    if (m_state != State::wander) return;
    const float height = GetTransform()->Position().y - MinHeight;
    if (height <= 0) {
        m_state = State::die;
        return;
    }
    const Vector3 velocity = m_rigidbody->Velocity();
    // The division needs a height above 0, which the return ensures. Each tick takes velocity.y /
    // height off the vertical speed: climbing at 5 from 10 up leaves 4.5, while sinking at 2 from
    // 0.5 up becomes 2 upwards. The change is weak high up and turns a sinking bird back near the
    // floor.
    m_rigidbody->SetVelocity(velocity - kUp * (velocity.y / height));
}

void AIAlienPelican::FreezeForSeconds(float seconds) {
    m_state = State::frozen;
    StartRoutine(HoldStill(seconds));
}

Routine AIAlienPelican::HoldStill(float seconds) {
    m_rigidbody->SetVelocity(kZero3);
    co_await Seconds(seconds);
    // A collision or a failed bite during the wait may have set the bird wandering again; then it
    // is moving already and must not be released a second time.
    if (m_state != State::frozen) co_return;
    const Handle<Edible> edible = GetComponent<Edible>();
    // Laser, freeze, medusa and vortex stuns share this routine, so each effect is ended only if
    // the Edible reports it.
    if (edible && edible->IsLaserStunned()) edible->OnLaserStunTimeOut();
    if (edible && edible->IsFrozen()) edible->OnFrozenTimeOut();
    if (edible && edible->m_medusaStunned) edible->OnMedusaStunTimeOut();
    SetStateWander();
}
