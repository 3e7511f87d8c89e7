/*
 * On each frame the gun is aimed and perhaps fired, then its pivot and barrel are moved, and last
 * the boat is steered between two limits around its starting point. Aiming sets just a desired
 * angle; the drawn angle follows at a limited speed, and spears leave along the drawn one. `Start`
 * has to come first, since it finds the pivot and barrel and turns the tuning fields into limits
 * and rates.
 */
#include "creatures/vehicles/AIHarpoonBoat.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/Encounters.h"
#include "creatures/hazards/Projectile.h"
#include "creatures/props/Floater.h"
#include "creatures/props/TriggerBossCam.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "foundation/utilities/Util.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

REGISTER(AIHarpoonBoat) {
    FIELD(m_gunPivotName);
    FIELD(m_gunBarrelName);
    FIELD(m_gunFOV);
    FIELD(m_gunRotSpeed);
    FIELD(m_spearPrefab);
    FIELD(m_seePlayerRange);
    FIELD(m_shootPlayerRange);
    FIELD(m_maxRateOfFire);
    FIELD(m_shotBurstSize);
    FIELD(m_shotBurstDelay);
    FIELD(m_spearSpeed);
    FIELD(m_spearDamage);
    FIELD(m_gunRecoilDistance);
    FIELD(m_gunRecoilTime);
    FIELD(m_wanderRangeX);
    FIELD(m_wanderSpeed);
}

namespace {
constexpr float kLead = 2;          // it aims as if the shark were this much faster
constexpr float kAimEaseAngle = 5;  // degrees
}  // namespace

void AIHarpoonBoat::Awake() { m_engineAudioSource = GetGameObject()->AddComponent<AudioSource>(); }

void AIHarpoonBoat::OnEnable() { Encounters::PlayFrom(SoundEffect::sfx_BoatEngine, m_engineAudioSource); }

void AIHarpoonBoat::OnDisable() { Encounters::Silence(m_engineAudioSource); }

void AIHarpoonBoat::Start() {
    m_transform = GetTransform();
    m_gunPivot = m_transform->FindDescendant(m_gunPivotName);
    m_gunBarrel = m_transform->FindDescendant(m_gunBarrelName);
    m_triggerBossCam = GetComponent<TriggerBossCam>();
    // Half the field of view to either side of straight down: 140 degrees gives -70 to 70.
    m_gunRotMax = m_gunFOV / 2;
    m_gunRotMin = -m_gunRotMax;
    // The rate of fire and the recoil time are divisors here, so neither may be 0. One shot a
    // second gives 1 second between shots, and a recoil of 0.5 seconds a rate of 2.
    m_maxShotTime = 1 / m_maxRateOfFire;
    m_gunInitLocalX = m_gunBarrel->LocalPosition().x;
    m_gunRecoilRate = 1 / m_gunRecoilTime;

    if (const auto spawned = GetComponent<SpawnedObject>()) m_spawner = spawned->spawner();
    m_floater = GetComponent<Floater>();
    ParticleManager::SpawnAttached(ParticleID::smoke, Util::FindSubObject(GetGameObject(), "smoke_point"),
                                   Emitter::InfiniteLife);
    // This has to precede the limits below, which are computed from the range, so that an override
    // can count. From x = 100, a range of 20 gives 80 to 120.
    Spawner::CheckOverrideWanderRangeX(GetGameObject(), m_wanderRangeX);
    m_moveRangeLeft = m_transform->Position().x - m_wanderRangeX;
    m_moveRangeRight = m_transform->Position().x + m_wanderRangeX;
    m_moveDirRight = Util::RandBool();
}

void AIHarpoonBoat::OnBlokeDied() {
    m_aiActive = false;
    m_blokeDead = true;
}

void AIHarpoonBoat::Update() {
    // A boat without a spawner keeps its boss camera trigger enabled.
    if (m_triggerBossCam) m_triggerBossCam->SetEnabled(!m_spawner || !m_spawner->allChildrenDead());
    if (m_aiActive && GameLogic::player() && !App::paused()) {
        UpdateGunAim();
        UpdateGunTransform();
    }
    // Called outside the check above, so that a boat whose harpooner is out of action is still
    // told to stop.
    UpdateCruising();
}

void AIHarpoonBoat::UpdateCruising() {
    if (!m_aiActive) return m_floater->SetDesiredSpeedX(0);
    const float x = m_transform->Position().x;
    // The limit tested is the one ahead. A boat that has overshot and turned isn't turned back
    // while it is still outside.
    if (m_moveDirRight ? x > m_moveRangeRight : x < m_moveRangeLeft) m_moveDirRight = !m_moveDirRight;
    m_floater->SetDesiredSpeedX(m_moveDirRight ? m_wanderSpeed : -m_wanderSpeed);
}

void AIHarpoonBoat::UpdateGunAim() {
    const Tarvo::Player& shark = *GameLogic::player();
    const float distance = Distance(m_gunPivot->Position(), shark.position());
    const bool inBurst = m_burstShotsDone >= 1;
    if (distance <= m_seePlayerRange || inBurst) {
        const Vector3 aim = Util::GetInterceptDirectionXY(m_gunPivot->Position(), m_spearSpeed, shark.position(),
                                                          shark.velocity() * kLead);
        // The 90 degrees move the zero from the right to straight down. A shark level with the gun
        // on the right has angle 0, which becomes 90 and is clamped to 70.
        m_gunDesiredRot =
            Clamp(Util::FixAnglePlusMinusDegrees(Util::ToAngleDegreesXY(aim) + 90), m_gunRotMin, m_gunRotMax);
    }
    // The countdown stands first so that it runs on while the shark is out of range; one that
    // arrives after a long break is shot at without delay. A burst once begun is finished at any
    // distance.
    if (!Encounters::CountDown(m_shotTimer) || (distance > m_shootPlayerRange && !inBurst)) return;

    FireSpear();
    m_shotTimer = m_maxShotTime;
    // With a burst of 3, the first two shots are followed by 1 second each and the third by 1 + 2
    // = 3 seconds. The count then returns to 0, so the next burst needs the shark in range again.
    if (++m_burstShotsDone >= m_shotBurstSize) {
        m_burstShotsDone = 0;
        m_shotTimer += m_shotBurstDelay;
    }
}

void AIHarpoonBoat::UpdateGunTransform() {
    if (m_gunRot != m_gunDesiredRot) {
        m_gunRot =
            Util::MoveTowardsWithDamping(m_gunRot, m_gunDesiredRot, m_gunRotSpeed * Time::Delta(), kAimEaseAngle);
        m_gunPivot->SetLocalEulerAngles({0, 90, Util::FixAngleDegrees(-m_gunRot)});
    }
    Vector3 barrel = m_gunBarrel->LocalPosition();
    // The blend is applied before it fades, so a shot fired earlier in this frame shows the full
    // kick of 0.2 units.
    barrel.x = m_gunInitLocalX - m_gunRecoilDistance * m_gunRecoilBlend;
    if (barrel != m_gunBarrel->LocalPosition()) m_gunBarrel->SetLocalPosition(barrel);
    m_gunRecoilBlend = MoveTowards(m_gunRecoilBlend, 0, m_gunRecoilRate * Time::Delta());
}

void AIHarpoonBoat::FireSpear() {
    const Vector3 muzzle = m_gunPivot->Position();
    // The spear follows the gun as it points now, not the desired angle, so a gun that is still
    // turning can miss.
    const Vector3 direction = Normalized(m_gunPivot->Right());
    const auto spear = SpawnerManager::Spawn(m_spearPrefab, nullptr, muzzle, Encounters::Heading(direction));
    spear->GetComponent<Projectile>()->Init(direction * m_spearSpeed, m_spearDamage, false);
    KillFeedback::PlayAt(SoundEffect::sfx_torpidolauch, muzzle);
    m_gunRecoilBlend = 1;
}
