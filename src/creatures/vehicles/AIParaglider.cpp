/*
 * Flies a paraglider round a looping path and drives the boat that tows it. The glider spawns its
 * seat and optional boat in Start and passes the seat to the boat, whose own Start spawns the rope
 * between them. From then on the boat patrols between two edges, and the glider centres its loop
 * on the boat's x each time it steers. A bite lets the seat go and tells the boat, which brakes
 * and passes the news to the rope.
 */
#include "creatures/vehicles/AIParaglider.h"

#include "app/boot/App.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/Encounters.h"
#include "creatures/effects/Splasher.h"
#include "creatures/props/GenericRope.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/effects/AutoDeleter.h"
#include "run/kills/KillAccumulator.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

REGISTER(AIParaglider) {
    FIELD(m_seatPrefab);
    OPTIONAL_FIELD(m_boatPrefab);
    FIELD(m_wanderRangeX);
    FIELD(m_minHeightAboveWater);
    FIELD(m_bobbingRangeY);
    FIELD(m_wanderRotSpeedX);
    FIELD(m_wanderRotSpeedY);
    MESSAGE(OnSelfDestruct);
}

REGISTER(ParagliderEdible) { FIELD(m_pointsForKillingAtTop); }

REGISTER(AIParagliderBoat) {
    FIELD(m_zDepth);
    FIELD(m_wanderRangeX);
    FIELD(m_ropePrefab);
    FIELD(m_ropeTautDistance);
}

namespace {

constexpr float kGlideSpeed = 10;
// With the cap above, full speed is reached from 2 units away: 2 * 5 = 10.
constexpr float kGlideSpeedPerDistance = 5;
constexpr float kGliderYawRate = 80;
constexpr float kEaseAngle = 20;
constexpr float kSuckedSeatSpeedScale = 0.2f;

constexpr float kMaxStray = 2;  // from the water line
constexpr float kBoatDrive = 20;
constexpr float kBoatEaseSpeed = 3;
constexpr float kBoatTopSpeed = 5;
constexpr float kBoatGravityScale = 0.5f;
constexpr float kBoatDraught = 0.3f;
constexpr float kBoatBuoyancy = 40;
constexpr float kBoatDrag = 0.1f;
constexpr float kBoatBank = 45;
constexpr float kBoatTrim = 5;
constexpr float kBoatTurnRate = 100;

}  // namespace

void AIParaglider::Awake() {
    AI::Awake();
    ++m_parasInScene;
}

void AIParaglider::OnDestroy() {
    // Comes before the early return, so that each glider counted in Awake is uncounted however it
    // ends.
    --m_parasInScene;
    const auto spawned = GetComponent<SpawnedObject>();
    // Only a glider that is being culled takes its parts with it; a dying one leaves them alone.
    if (m_dying || !spawned || !spawned->beingCulled()) return;
    for (const auto& part : {m_objSeat, m_objBoat}) {
        if (part) SpawnerManager::KillObject(part, true);
    }
}

Handle<GameObject> AIParaglider::SpawnPart(const Handle<GameObject>& prefab) const {
    const auto part = SpawnerManager::Spawn(prefab, nullptr, m_transform->Position(), m_transform->Rotation(),
                                            m_transform->LocalScale().x);
    const auto spawned = part->GetOrAddComponent<SpawnedObject>();
    spawned->Init(nullptr, nullptr);
    // The part's own spawn component stays off while the glider has charge of it; OnBitten turns
    // it on again when the part is let go.
    spawned->SetEnabled(false);
    return part;
}

void AIParaglider::Start() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    // Must precede the spawning of the parts, which copy their position from this transform.
    m_transform->Translate(kUp * GameLogic::WaterHeight, Space::World);
    m_objSeat = SpawnPart(m_seatPrefab);
    if (m_boatPrefab) {
        m_objBoat = SpawnPart(m_boatPrefab);
        // The boat's Start ties the rope to this seat, so the seat has to be set before that runs.
        m_objBoat->GetComponent<AIParagliderBoat>()->SetObjSeat(m_objSeat);
    }

    m_minHeightAboveWater = GameLogic::WaterHeight;
    // Ranges are full widths, so a range of 20 swings 10 to either side of the centre.
    m_wanderRadiusX = m_wanderRangeX / 2;
    m_wanderRadiusY = m_bobbingRangeY / 2;
    m_wanderCentreX = m_transform->Position().x;
    m_wanderCentreY = (m_objBoat ? GameLogic::WaterHeight : m_transform->Position().y) + m_wanderRadiusY;
    m_transform->SetPosition({m_wanderCentreX, m_wanderCentreY, 0});
    // Random starting phases keep gliders that spawn together from flying in step.
    m_wanderPhaseX = Util::RandAngleDegrees();
    m_wanderPhaseY = Util::RandAngleDegrees();
    GetComponent<ParagliderEdible>()->SetTopAndBottomHeights(m_minHeightAboveWater,
                                                             m_minHeightAboveWater + m_bobbingRangeY);
}

void AIParaglider::Tick() {
    // m_transform is null until Start has run, so it also guards against ticking too early.
    if (!m_transform || m_dying) return;
    if (std::exchange(m_firstTime, false)) {
        // In local terms, since a glider that appears in view is still growing from nothing.
        const Handle<Transform> seat = m_objSeat->GetTransform();
        // The parent is set first because the local position, rotation and scale that follow are
        // measured from it.
        seat->SetParent(m_transform);
        seat->SetLocalPosition(kZero3);
        seat->SetLocalRotation(kIdentity);
        seat->SetLocalScale(m_seatPrefab->GetTransform()->LocalScale());
    }
    UpdateStun(m_laserStunned, m_laserStunTime, &Edible::OnLaserStunTimeOut);
    UpdateStun(m_frozen, m_frozenTime, &Edible::OnFrozenTimeOut);
    // Only the vortex takes over the movement. Under the other stuns this Tick goes on steering
    // along the path while their timers run.
    if (m_vortexStunned) {
        Encounters::PullIntoVortex(m_rigidbody, m_vortexStunTime);
    } else {
        UpdateMovement();
    }
    UpdateStun(m_medusaStunned, m_medusaStunTime, &Edible::OnMedusaStunTimeOut);
}

void AIParaglider::UpdateStun(bool& stunned, float& timer, void (Edible::*timeOut)()) {
    // The test short-circuits, so a timer runs only while its stun is on. Clearing the flag makes
    // the callback run once for each stun.
    if (!stunned || !Encounters::CountDown(timer)) return;
    stunned = false;
    (*GetComponent<Edible>().*timeOut)();
}

void AIParaglider::UpdateMovement() {
    // Following the boat's x here carries the whole loop along with the tow.
    if (m_objBoat) m_wanderCentreX = m_objBoat->GetTransform()->Position().x;
    const Vector3 target(
        m_wanderCentreX + m_wanderRadiusX * std::sin(m_wanderPhaseX * kDegToRad),
        m_wanderCentreY + m_wanderRadiusY * std::sin(m_wanderPhaseY * kDegToRad) + GameLogic::WaterHeight, 0);
    m_wanderPhaseX = Util::FixAngleDegrees(m_wanderPhaseX + m_wanderRotSpeedX * Time::Delta());
    m_wanderPhaseY = Util::FixAngleDegrees(m_wanderPhaseY + m_wanderRotSpeedY * Time::Delta());
    // Speed falls off near the target to avoid overshooting: 1 unit away gives 5, while 3 units
    // would give 15 and is cut to 10.
    const Vector3 velocity = ClampMagnitude((target - m_transform->Position()) * kGlideSpeedPerDistance, kGlideSpeed);
    m_rigidbody->SetVelocity(velocity);

    // The glider faces yaw 0 when moving right and 180 otherwise. The absolute value makes it turn
    // the same way round each time, and the turn slows within the last 20 degrees: at 10 degrees
    // off it runs at half of 80, or 40 degrees a second.
    const float offCourse = std::abs(DeltaAngle(m_transform->EulerAngles().y, velocity.x > 0 ? 0 : 180));
    m_rigidbody->SetAngularVelocity(kUp * Clamp01(offCourse / kEaseAngle) * kGliderYawRate * kDegToRad);
}

void AIParaglider::OnLaserStun(float stunTime) {
    m_laserStunned = true;
    m_laserStunTime = stunTime;
}

void AIParaglider::OnFreeze(float freezeTime) {
    m_frozen = true;
    m_frozenTime = freezeTime;
}

void AIParaglider::OnMedusaStun(float stunTime) {
    m_medusaStunned = true;
    m_medusaStunTime = stunTime;
}

void AIParaglider::OnVortexStun() {
    m_vortexStunned = true;
    // PullIntoVortex is given this timer on each tick of the stun, so every new stun starts it
    // from zero.
    m_vortexStunTime = 0;
    m_rigidbody->SetIsKinematic(false);
    Encounters::FreeDepth(*m_rigidbody);
}

void AIParaglider::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    // The exchange marks the glider as dying even if it has no seat yet, and makes a second bite
    // do nothing.
    if (std::exchange(m_dying, true) || !m_objSeat) return;
    m_laserStunned = false;
    // The flag is cleared here but its old value is kept, since it decides the seat's speed below.
    const bool wasSucked = std::exchange(m_vortexStunned, false);

    m_objSeat->GetTransform()->SetParent(nullptr);
    m_objSeat->GetComponent<SpawnedObject>()->SetEnabled(true);
    m_objSeat->GetComponent<AutoDeleter>()->SetEnabled(true);
    if (const auto body = m_objSeat->GetComponent<RigidBody>()) {
        body->SetIsKinematic(false);
        // The seat carries on with the glider's velocity, or a fifth of it out of a vortex: 10
        // becomes 2.
        body->SetVelocity(m_rigidbody->Velocity() * (wasSucked ? kSuckedSeatSpeedScale : 1));
    }
    if (!m_objBoat) return;
    m_objBoat->GetComponent<SpawnedObject>()->SetEnabled(true);
    m_objBoat->GetComponent<AIParagliderBoat>()->OnBlokeDied();
}

void AIParaglider::OnSelfDestruct(Ref<KillAccumulator>) {
    m_dying = true;
    m_laserStunned = false;
}

void ParagliderEdible::SetTopAndBottomHeights(float bottom, float top) {
    m_bottomY = bottom;
    m_topY = top;
}

int ParagliderEdible::GetPointsForKillingInCurrentState() {
    // Halfway between the two heights, a base of 50 and a top value of 100 give 75. That becomes
    // an integer before the state multiplier is applied.
    const float height = InverseLerp(m_bottomY, m_topY, position().y);
    return ToInt(Lerp(static_cast<float>(m_pointsForKilling), static_cast<float>(m_pointsForKillingAtTop), height)) *
           GetStatePointsMultiplier();
}

void AIParagliderBoat::Start() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    const float x = m_transform->Position().x;
    // Keeps the spawned x but forces the boat onto the water line and back to its own depth, away
    // from the glider's plane at z 0.
    m_transform->SetPosition({x, GameLogic::WaterHeight, m_zDepth});
    m_objRope = SpawnerManager::Spawn(m_ropePrefab, nullptr, kZero3, kIdentity);
    m_objRope->GetComponent<ParagliderRope>()->SetObjects(GetGameObject(), m_objSeat);
    m_wanderEdgeLeft = x - m_wanderRangeX / 2;
    m_wanderEdgeRight = x + m_wanderRangeX / 2;
    m_wanderDirRight = Util::RandBool();
}

void AIParagliderBoat::Tick() {
    if (!m_transform || App::paused()) return;
    UpdateMovement();
    if (!m_objRope || !m_objSeat) return;
    // Only the horizontal gap counts. With a taut distance of 20, a gap of 5 gives a sag of 0.75,
    // and 20 or more gives none.
    const float apart = std::abs(m_transform->Position().x - m_objSeat->GetTransform()->Position().x);
    m_objRope->GetComponent<ParagliderRope>()->SetSagFactor(1 - Clamp01(apart / m_ropeTautDistance));
}

float AIParagliderBoat::Drive() const {
    const float vx = m_rigidbody->Velocity().x;
    // A boat without its glider brakes in proportion to its speed, so it slows gently and does not
    // reverse.
    if (m_isDead) return Clamp(-vx, -kBoatDrive, kBoatDrive);
    // InverseLerp runs from top speed down to ease speed: at 3 the throttle is 1, at 4 it is 0.5
    // and at 5 it is 0. A boat still moving against its wanted direction gets full throttle, which
    // turns it round at the edges.
    const float throttle = (vx >= 0) == m_wanderDirRight ? InverseLerp(kBoatTopSpeed, kBoatEaseSpeed, std::abs(vx)) : 1;
    return throttle * (m_wanderDirRight ? kBoatDrive : -kBoatDrive);
}

void AIParagliderBoat::UpdateMovement() {
    // Puts a boat that has strayed more than 2 units back on the water line and drops its vertical
    // speed, so it does not shoot off again.
    if (std::abs(m_transform->Position().y - GameLogic::WaterHeight) > kMaxStray) {
        Util::SetPosY(m_transform, GameLogic::WaterHeight);
        m_rigidbody->SetVelocity(m_rigidbody->Velocity() * Vector3(1, 0, 1));
    }
    const Vector3 position = m_transform->Position();
    // Tests just the edge the boat is heading for, so one that has overshot does not flip back on
    // the next tick.
    if (m_wanderDirRight ? position.x >= m_wanderEdgeRight : position.x <= m_wanderEdgeLeft)
        m_wanderDirRight = !m_wanderDirRight;

    const float vy = m_rigidbody->Velocity().y;
    const float lift =
        Clamp01(GameLogic::WaterHeight - position.y + kBoatDraught) * kBoatBuoyancy - kBoatDrag * vy * vy;
    m_rigidbody->AddForce(Physics::kGravity * kBoatGravityScale + Vector3(Drive(), lift, 0), ForceMode::Acceleration);

    const Vector3 bow = m_transform->Right();
    // This is 0 with the bow along x and 1 with it pointing into the depth. The boat therefore
    // banks up to 45 degrees in mid-turn and has its full 5 degrees of trim on the straight.
    const float turning = std::abs(bow.z);
    const Quaternion wanted =
        Euler(Sign(bow.x) * turning * kBoatBank, m_wanderDirRight ? 0 : 180, (1 - turning) * kBoatTrim);
    m_rigidbody->SetAngularVelocity(
        Util::GetAngularVelocityForRotationBlend(m_transform->Rotation(), wanted, kBoatTurnRate, kEaseAngle));
}

void AIParagliderBoat::OnBlokeDied() {
    // Switches Drive from patrolling to braking.
    m_isDead = true;
    if (const auto splasher = GetComponent<Splasher>()) splasher->SetEnabled(false);
    if (m_objRope) m_objRope->GetComponent<ParagliderRope>()->OnBlokeDied();
}

void AIParagliderBoat::OnDestroy() {
    if (m_objRope) SpawnerManager::KillObject(m_objRope);
}
