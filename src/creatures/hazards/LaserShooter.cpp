/*
 * Aims enemy turrets at the player's shark and fires bursts of bolts ahead of it. `Start` picks
 * the shot stats and takes the player as the target; from then on each unpaused frame refreshes
 * `m_canAttackTarget` and `m_directionToTarget`, and `FireBurstShot` fires when `m_shotTimer` has
 * run out. The ball turret keeps that loop and adds turning, while the two-axis turret replaces it
 * with a choice between `Attack` and `Standby`. The target has to be checked before any aiming,
 * which reads its rigid body without a test.
 */
#include "creatures/hazards/LaserShooter.h"

#include "app/boot/App.h"
#include "creatures/ai/Encounters.h"
#include "creatures/hazards/BulletSpawner.h"
#include "creatures/hazards/ShotStats.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(ShotStats) {
    FIELD(m_boltBaseSpeed);
    FIELD(m_burstSize);
    FIELD(m_burstRateOfFire);
    FIELD(m_burstDelay);
    FIELD(m_damage);
}

REGISTER(LaserShooter) {
    FIELD(m_shotPoints);
    FIELD(m_bulletSpawner);
    FIELD(m_shotStatsReef);
    FIELD(m_shotStatsMako);
    FIELD(m_shotStatsHammerhead);
    FIELD(m_shotStatsTiger);
    FIELD(m_shotStatsGreatWhite);
    FIELD(m_shotStatsMegalodon);
    FIELD(m_attackRangeMax);
    FIELD(m_transMuzzlePoint);
}

REGISTER(RotatingLaserShooter) { FIELD(m_toRatate); }

REGISTER(TwoAxisRotatingLaserShooter) {
    FIELD(m_transBase);
    FIELD(m_transBarrel);
}

namespace {

constexpr float kMaxLeadTime = 1;  // seconds
constexpr float kShortestLead = 0.00001f;
constexpr float kBallBlendRate = 7;
constexpr Vector2 kBallIdleTime{1, 5};
constexpr float kBarrelBlendRate = 5;
constexpr float kYawPerUnit = 5;
constexpr Vector2 kSweepTime{0.9f, 2};
constexpr float kSweepPitch = 40;

}  // namespace

size_t GameplaySharkSizeClass(size_t classes) {
    if (!App::instance()) return 0;
    // Caps the shark's number at the last class: with six classes, a shark numbered 8 gets index
    // 5.
    return std::min(static_cast<size_t>(Encounters::GameplayShark()), classes - 1);
}

ShotStats ShotStats::ForGameplayShark(std::initializer_list<ShotStats> bySize) { return PickForGameplayShark(bySize); }

void LaserShooter::Start() {
    m_shotStats = ShotStats::ForGameplayShark({m_shotStatsReef, m_shotStatsMako, m_shotStatsHammerhead,
                                               m_shotStatsTiger, m_shotStatsGreatWhite, m_shotStatsMegalodon});
    // Shots a second become seconds between shots, so a rate of 4 gives 0.25.
    m_shotRateTime = 1 / m_shotStats.m_burstRateOfFire;
    m_boltSpeed = m_shotStats.m_boltBaseSpeed;
    // Without a player the target stays empty, and `CalculateCanAttackTarget` then answers false.
    if (!Enabled() || !GameLogic::player()) return;
    m_aimTargetRigid = GameLogic::player()->cachedRigidbody();
    m_aimTargetPlayerOptional = GameLogic::player();
}

void LaserShooter::Update() {
    if (!App::paused()) UpdateStateActive();
}

void LaserShooter::UpdateStateActive() {
    // The timer also runs while the shark is out of reach, so a turret that has waited long enough
    // can fire on the first frame of contact.
    m_shotTimer -= Time::Delta();
    m_canAttackTarget = CalculateCanAttackTarget();
    // `CollisionFree` must come last, as it needs the target that `m_canAttackTarget` vouches for.
    if (m_shotTimer <= 0 && m_canAttackTarget && CollisionFree()) FireBurstShot();
}

void LaserShooter::FireBurstShot() {
    FireBolt();
    // In a burst of 3, the first two shots are each followed by `m_shotRateTime` and the third by
    // `m_burstDelay`. Losing the shark does not reset the count, so a broken burst resumes where
    // it stopped.
    const bool burstIsOver = ++m_numBurstShotsDone >= m_shotStats.m_burstSize;
    if (burstIsOver) m_numBurstShotsDone = 0;
    m_shotTimer = burstIsOver ? m_shotStats.m_burstDelay : m_shotRateTime;
}

bool LaserShooter::CalculateCanAttackTarget() {
    if (!m_aimTargetRigid) return false;
    // Stored even when the shark turns out to be too far away, because the subclasses read it
    // after this call.
    m_directionToTarget = m_aimTargetRigid->Position() - GetTransform()->Position();
    return Magnitude(m_directionToTarget) <= m_attackRangeMax &&
           (!m_aimTargetPlayerOptional || m_aimTargetPlayerOptional->CanBeAttacked());
}

Vector3 LeadDirection(Vector3 target, Vector3 velocity, Vector3 muzzle, float boltSpeed) {
    // A target 10 units away and a bolt speed of 20 give 0.5 seconds, so a shark moving at 4 is
    // led by 2 units. The cap stops far targets from being led by more than a second of movement.
    const float flightTime = std::min(Magnitude(target - muzzle) / boltSpeed, kMaxLeadTime);
    const Vector3 lead = target + velocity * flightTime - muzzle;
    return Magnitude(lead) < kShortestLead ? kZero3 : Normalized(lead);
}

Vector3 LaserShooter::GetInterceptDirection() const {
    return LeadDirection(m_aimTargetRigid->Position(), m_aimTargetRigid->Velocity(), m_transMuzzlePoint->Position(),
                         m_boltSpeed);
}

Vector3 LaserShooter::GetInheritedPlayerVelocity(Vector3 direction) const {
    if (!m_aimTargetPlayerOptional) return kZero3;
    return Project(m_aimTargetPlayerOptional->velocity(), direction);
}

bool LaserShooter::CollisionFree() const {
    const auto hit = Physics::Raycast(GetTransform()->Position(), GetInterceptDirection(), m_attackRangeMax);
    // A hit on the target, on a moving body or on something with no rigid body does not hold the
    // shot back.
    return !hit || !hit->rigidBody || hit->rigidBody == m_aimTargetRigid || hit->rigidBody->Velocity() != kZero3;
}

void LaserShooter::FireBolt() {
    // One direction, worked out from the muzzle point, serves all the shot points, so the bolts of
    // a volley fly parallel.
    const Vector3 direction = GetInterceptDirection();
    for (const Handle<Transform>& point : m_shotPoints)
        m_bulletSpawner->FireLaser(point->Position(), direction, m_boltSpeed, m_shotStats.m_damage);
}

void RotatingLaserShooter::Start() {
    LaserShooter::Start();
    // A ball mounted above its root covers the upper half, and any other the lower.
    upwards = Util::GetRootPrefab(m_toRatate)->Position().y < m_toRatate->Position().y;
}

bool RotatingLaserShooter::CalculateCanAttackTarget() {
    // The base call goes first because it sets the direction whose height is tested here.
    return LaserShooter::CalculateCanAttackTarget() &&
           (upwards ? m_directionToTarget.y >= 0 : m_directionToTarget.y <= 0);
}

void RotatingLaserShooter::Update() {
    LaserShooter::Update();
    if (m_canAttackTarget) {
        m_targetRotation = LookRotation(m_directionToTarget);
    } else if ((m_randChangeTimer += Time::Delta()) >= m_nextRandChange) {
        // The timer starts at 5 and the limit at 0, so the first idle frame picks a direction at
        // once.
        m_nextRandChange = Random::Range(kBallIdleTime.x, kBallIdleTime.y);
        m_randChangeTimer = 0;
        m_directionToTarget = {Util::RandMinus1To1(), Util::Rand01() * (upwards ? 1 : -1), Util::RandMinus1To1()};
        m_targetRotation = LookRotation(m_directionToTarget);
    }
    // Covers a share of the remaining turn: 0.14 of it in a frame of 0.02 seconds, so the ball
    // slows down as it comes into line.
    m_toRatate->SetRotation(Slerp(m_toRatate->Rotation(), m_targetRotation, kBallBlendRate * Time::Delta()));
}

void TwoAxisRotatingLaserShooter::Update() {
    if (App::paused()) return;
    Encounters::CountDown(m_lockMoveSoundTime);
    const bool couldAttack = std::exchange(m_canAttackTarget, CalculateCanAttackTarget());
    if (m_canAttackTarget) return Attack();
    if (couldAttack) m_inactiveTimer = m_inactiveDestPitch = m_inactiveDestYaw = 0;
    Standby();
}

void TwoAxisRotatingLaserShooter::Attack() {
    AimGun();
    m_shotTimer -= Time::Delta();
    if (m_shotTimer <= 0) FireBurstShot();
}

void TwoAxisRotatingLaserShooter::AimGun() {
    const Vector3 target = m_aimTargetRigid->Position();
    const Vector3 back = m_transBarrel->Position() - target;
    const float across = target.x - m_transBase->Position().x;
    const float angle = Angle(back, kRight);
    // Both sides reduce to the same pitch. For a target 45 degrees below, the angle is 135 on the
    // right and gives 45; on the left it is 45 and gives -315, which is the same rotation.
    const float dip = across > 0 ? 180 - angle : angle - 360;
    const Quaternion wanted = Euler(back.y > 0 ? dip : -dip, 0, 0);
    m_transBarrel->SetLocalRotation(Lerp(m_transBarrel->LocalRotation(), wanted, Time::Delta() * kBarrelBlendRate));
    // Straight above or below gives -90; 18 units or more to the right gives 0, and as far to the
    // left gives -180.
    TurnBase(Clamp(kYawPerUnit * across, -90, 90) - 90);
}

void TwoAxisRotatingLaserShooter::Standby() {
    if (Time::Delta() == 0) return;
    if (Encounters::CountDown(m_inactiveTimer)) {
        m_inactiveTimer = Random::Range(kSweepTime.x, kSweepTime.y);
        m_inactiveDestPitch = Random::Range(-kSweepPitch, kSweepPitch);
        m_inactiveDestYaw = Random::Range(-180.0f, 180.0f);
    }
    m_oldPitch = MoveTowardsAngle(m_oldPitch, m_inactiveDestPitch, turretRotationSpeed * Time::Delta());
    const Vector3 angles = m_transBarrel->LocalEulerAngles();
    m_transBarrel->SetLocalEulerAngles({m_oldPitch, angles.y, angles.z});
    TurnBase(m_inactiveDestYaw);
}

void TwoAxisRotatingLaserShooter::TurnBase(float yaw) {
    // `Attack` and `Standby` share `m_oldYaw`, so the base turns on from where it is when one
    // takes over from the other. A frame of 0.02 seconds allows 4 degrees.
    m_oldYaw = MoveTowardsAngle(m_oldYaw, yaw, turretRotationSpeed * Time::Delta());
    m_transBase->SetLocalEulerAngles({m_transBase->LocalEulerAngles().x, m_oldYaw, 0});
}
