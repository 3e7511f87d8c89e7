/*
 * The rider's `AIJetSki` picks a direction and asks `JetSkiMovementControl` for a horizontal
 * speed, which that turns into a force and adds to gravity, buoyancy and drag. Stuns and freezes
 * replace the wandering state, and when their timers run out the edible is told and wandering
 * resumes. `JetSkiEdible` decides from where the jet ski may be bitten, and wraps a frozen one in
 * ice. A bite leads to the `die` state, in which `Tick` does nothing.
 */
#include "creatures/vehicles/AIJetSki.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/Encounters.h"
#include "creatures/vehicles/Boat.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/eating/IceCube.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/players/PlayerMosasaurEvolved.h"

REGISTER(JetSkiMovementControl) {
    FIELD(m_gravityScale);
    FIELD(m_buoyancyMaxDepth);
    FIELD(m_buoyancy);
    FIELD(m_bobbingRate);
    FIELD(m_bobbingRange);
    FIELD(m_maxDrivingForce);
    FIELD(m_slowRange);
    FIELD(m_dragAir);
    FIELD(m_dragWater);
}

REGISTER(AIJetSki) {
    FIELD(m_wanderRangeX);
    FIELD(m_movementSpeed);
    FIELD(m_playerAttackDamage);
    FIELD(m_yehawIntervalLow);
    FIELD(m_yehawIntervalHigh);
    FIELD(m_doesDamage);
    FIELD(m_hasEngine);
    MESSAGE(OnSelfDestruct);
}

REGISTER(JetSkiEdible) { FIELD(m_freezableObject); }

namespace {

constexpr float kYawRate = 150;
constexpr float kYawEaseAngle = 20;
constexpr float kGripHeight = 1;  // above this it is in the air
constexpr float kWallLookAhead = 2;
constexpr float kBiteHeight = 1;
constexpr Vector3 kIceOffset{0, -0.5f, 0};
constexpr float kIceYaw = -80;

}  // namespace

void JetSkiMovementControl::MoveTowardsVelocityX(float vx) {
    // The nose eases round to 0 degrees for right or 180 for left; a wanted speed of 0 counts as
    // right.
    m_yaw = Util::MoveTowardsAngleDegreesWithDamping(m_yaw, vx >= 0 ? 0 : 180, kYawRate * Time::Delta(), kYawEaseAngle);
    const bool grips = m_transform->Position().y <= GameLogic::WaterHeight + kGripHeight;
    // The push weakens near the wanted speed, so that it isn't overshot: with a slow range of 4,
    // going 8 when 10 is wanted gives (10 - 8) / 4 = half force, and a gap of 4 or more gives all
    // of it.
    const float throttle = Clamp((vx - m_rigidbody->Velocity().x) / m_slowRange, -1, 1);
    // In the air there is no push. The force is just stored here; `Update` adds it.
    m_drivingForce = grips ? kRight * m_maxDrivingForce * throttle : kZero3;
}

void JetSkiMovementControl::Update() {
    if (App::paused()) return;
    m_bobbingPhase = Util::FixAngleDegrees(m_bobbingPhase + m_bobbingRate * Time::Delta());
    const float bob = std::sin(m_bobbingPhase * kDegToRad) * m_bobbingRange;
    // Bobbing shifts the depth rather than the position, so the lift changes and the body follows
    // smoothly. With the water at 0, a height of -0.5 and a bob of 0.2, the depth is 0.3. It is
    // never below 0, so buoyancy can't pull a leaping jet ski down.
    const float depth = std::max(GameLogic::WaterHeight - m_transform->Position().y - bob, 0.0f);
    const Vector3 velocity = m_rigidbody->Velocity();
    const Vector3 lift = kUp * m_buoyancy * std::min(depth, m_buoyancyMaxDepth);
    // Drag points against the motion and grows with the square of the speed: at speed 4 it is 16
    // times the factor.
    const Vector3 drag = -velocity * Magnitude(velocity) * (depth > 0 ? m_dragWater : m_dragAir);
    // Applied as an acceleration, so the body's mass doesn't change how it handles.
    m_rigidbody->AddForce(Physics::kGravity * m_gravityScale + lift + drag + m_drivingForce, ForceMode::Acceleration);
    canApplyUpdate = true;
}

// Sets yaw alone, with pitch and roll at 0, so that knocks don't leave the jet ski tipped over.
void JetSkiMovementControl::ApplyUpdate() { m_rigidbody->SetRotation(Euler(0, m_yaw, 0)); }

void AIJetSki::Start() {
    m_transform = GetTransform();
    m_movementControl = GetComponent<JetSkiMovementControl>();
    m_animControl = GetComponent<AnimControl>();
    Util::SetPosY(m_transform, GameLogic::WaterHeight);
    m_state = State::wander;
    m_wanderDirRight = Util::RandBool();
    m_wanderPointLeft = m_transform->Position().x - m_wanderRangeX;
    m_wanderPointRight = m_transform->Position().x + m_wanderRangeX;

    m_solidCollisionObj = Util::FindSubObject(GetGameObject(), "SolidCollision");
    // Stays null for a harmless jet ski, which is why the loops over both hulls test them.
    if (m_doesDamage) m_damageCollisionObj = Util::FindSubObject(GetGameObject(), "DamageCollision");
    // The object needs two audio sources in this order, the engine's and then the shout's; `at`
    // throws if one is missing.
    const auto sources = GetComponents<AudioSource>();
    m_engineAudio = sources.at(0);
    m_yeehawAudio = sources.at(1);
    StartEngine();
    if (!GameLogic::player() || !GameLogic::player()->IsMegaShark) return;
    // For a mega shark both hulls move to the solid edible layer; for other sharks they keep the
    // layers they came with.
    for (const auto& hull : {m_solidCollisionObj, m_damageCollisionObj}) {
        if (hull) hull->SetLayer(GameLogic::layerIndexSolidEdible);
    }
}

void AIJetSki::StartEngine() {
    if (m_hasEngine) Encounters::PlayFrom(SoundEffect::sfx_jetski_engine, m_engineAudio);
}

void AIJetSki::Tick() {
    if (App::paused()) return;
    switch (m_state) {
        case State::wander: return UpdateWander();
        case State::laserStunned: return UpdateStun(m_laserStunTime, &Edible::OnLaserStunTimeOut);
        case State::frozen: return UpdateStun(m_frozenTime, &Edible::OnFrozenTimeOut);
        case State::medusaStunned: return UpdateStun(m_medusaStunTime, &Edible::OnMedusaStunTimeOut);
        // This state has no time-out here: the pull goes on until something else changes the
        // state.
        case State::vortexStunned: return Encounters::PullIntoVortex(GetComponent<RigidBody>(), m_vortexStunTime);
        default: return;
    }
}

void AIJetSki::UpdateWander() {
    if (Encounters::CountDown(m_yehawTimer)) {
        m_yehawTimer = Random::Range(m_yehawIntervalLow, m_yehawIntervalHigh);
        Encounters::PlayFrom(SoundEffect::sfx_JetSkiYeehaw1, m_yeehawAudio);
    }
    const Vector3 position = m_transform->Position();
    // Just the limit ahead counts, so a jet ski that has turned beyond it isn't turned again by
    // the same limit.
    bool turns = m_wanderDirRight ? position.x >= m_wanderPointRight : position.x <= m_wanderPointLeft;
    if (!turns) {
        // The ray is cast along the nose, and only if the limit hasn't already asked for a turn.
        // Other things it hits, without the world's tag, are ignored.
        const auto wall = Physics::Raycast(position, m_transform->Right(), kWallLookAhead, GameLogic::layerBitDefault);
        turns = wall && wall->collider->CompareTag("WorldCollider");
    }
    if (turns) m_wanderDirRight = !m_wanderDirRight;
    m_movementControl->MoveTowardsVelocityX(m_wanderDirRight ? m_movementSpeed : -m_movementSpeed);
}

// Shared by three stuns, each passing its own timer and the edible's matching time-out call.
void AIJetSki::UpdateStun(float& timer, void (Edible::*timeOut)()) {
    if (!Encounters::CountDown(timer)) return;
    // The exchange goes back to wandering and still yields the stun that ended. A laser stun never
    // stopped the animation or the engine, so there is nothing to restore after it.
    if (std::exchange(m_state, State::wander) != State::laserStunned) {
        m_animControl->SetGlobalRateScale(1);
        StartEngine();
    }
    (*GetComponent<Edible>().*timeOut)();
}

void AIJetSki::Stall(State state) {
    m_state = state;
    m_animControl->SetGlobalRateScale(0);
    // The stall sound uses the engine's source, so `UpdateStun` has to start the engine sound
    // again afterwards.
    Encounters::PlayFrom(SoundEffect::sfx_JetSkiEat, m_engineAudio);
}

void AIJetSki::OnLaserStun(float stunTime) {
    m_state = State::laserStunned;
    m_laserStunTime = stunTime;
}

void AIJetSki::OnFreeze(float freezeTime) {
    m_frozenTime = freezeTime;
    Stall(State::frozen);
}

void AIJetSki::OnMedusaStun(float stunTime) {
    m_medusaStunTime = stunTime;
    Stall(State::medusaStunned);
}

void AIJetSki::OnVortexStun() {
    m_state = State::vortexStunned;
    m_vortexStunTime = 0;
    Encounters::FreeDepth(*GetComponent<RigidBody>());
    // Otherwise buoyancy, drag and the driving force would work against the pull of the vortex.
    m_movementControl->SetEnabled(false);
}

void AIJetSki::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    // With its hulls off, a jet ski that is being eaten no longer hurts or blocks through them.
    for (const auto& hull : {m_solidCollisionObj, m_damageCollisionObj}) {
        if (hull) hull->SetActive(false);
    }
    m_state = State::die;
    KillFeedback::PlayAt(m_hasEngine ? SoundEffect::sfx_JetSkiEat : SoundEffect::sfx_beachbystander_male_aarrgh,
                         GetTransform()->Position());
}

void AIJetSki::OnCollisionEnter(const Collision& collision) {
    const auto& shark = GameLogic::player();
    // `m_transform` is null until `Start` has run, and contacts before that are ignored.
    if (!shark || !m_transform) return;
    if (m_doesDamage && Encounters::IsShark(collision.gameObject) && !shark->IsMegaShark &&
        m_state != State::vortexStunned) {
        // Touching the solid hull does no harm. Either way the method ends here, so bumping into
        // such a shark doesn't turn the jet ski round.
        if (collision.thisCollider->GetGameObject() != m_damageCollisionObj) return;
        return shark->OnAttackDamage(m_playerAttackDamage, GetGameObject(), Tarvo::Player::DamageBlood::medium, false);
    }
    // During a mega shark run, boats count as obstacles whatever their layer. The component is
    // looked for on the root, as the part that was hit may lie deeper.
    const bool isBoat = shark->IsMegaShark && collision.transform->Root()->GetComponent<Boat>();
    const bool isSolid = isBoat || (Layers::Bit(collision.gameObject->Layer()) & GameLogic::layerBitsSolid);
    if (isSolid && m_state != State::die)
        m_wanderDirRight = m_transform->Position().x > collision.transform->Position().x;
}

// Mega sharks, an active vortex and the sonic scream may bite from any side. Other sharks must
// come from above, with the mouth more than 1 unit over the jet ski: at 1.5 it can be bitten, at
// 0.8 not. The player must exist when this is called.
bool JetSkiEdible::CanBeBitten() {
    if (!Edible::CanBeBitten()) return false;
    const auto& shark = GameLogic::player();
    const auto mosasaur = shark.As<PlayerMosasaurEvolved>();
    if (shark->IsMegaShark || shark->isVortexSuctionActive() || (mosasaur && mosasaur->IsSonicScreamEnabled()))
        return true;
    return shark->mouthPoint()->Position().y > position().y + kBiteHeight;
}

// The rider's `m_frozenTime` ends the freeze, through `OnFrozenTimeOut`. The ice prefab comes from
// the player, who must exist here.
void JetSkiEdible::OnFreeze(float freezeTime, bool, bool) {
    m_frozenStunned = true;
    m_ai->OnFreeze(freezeTime);
    m_iceCubeChild = Instantiate(GameLogic::player()->m_iceCubePrefab);
    const auto scaler = m_iceCubeChild->GetComponent<IceCubeScaler>();
    scaler->m_positionOffset = kIceOffset;
    scaler->SetEncapsulatedObj(m_freezableObject);
    const Handle<Transform> cube = m_iceCubeChild->GetTransform();
    cube->SetLocalRotation(m_freezableObject->GetTransform()->LocalRotation());
    // Turned after the object's rotation has been copied, which would otherwise overwrite this
    // extra yaw.
    cube->Rotate(kUp, kIceYaw);
}
