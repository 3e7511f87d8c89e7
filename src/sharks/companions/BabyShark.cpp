/*
 * Gives a companion shark its own rules for what to hunt and how to stay with the player. IsPrey
 * judges a creature, OnPreyFound sends it to a chase or a conversion to gold, and
 * AfterChaseSteering hands a protector's shooter its target once that is in range. Shots follow
 * the animation: FollowAnimation launches the projectile when an attack or shoot animation has
 * finished. Start squares m_shootDistance in place, so after that it may only be compared with
 * squared distances.
 */
#include "sharks/companions/BabyShark.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/props/GrinchBag.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "liveops/bosses/AIShooter.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/EnemyRecruitment.h"

namespace {

constexpr float kConvertBlend = 0.05f;
constexpr float kConvertWait = 0.5f;  // seconds
constexpr float kCloseToBoostPoint = 1;
constexpr float kBoostSpeedScale = 1.5f;
constexpr int kBoostAheadMin = 3;
constexpr int kBoostAheadMax = 5;
constexpr float kMovingSideOffset = 3;  // beyond the circle, on the side the player faces

// A list whose first entry is sfx_Illegal counts as having no sounds. Emptying it lets the later
// empty() tests cover that case; an sfx_Illegal further down is not looked for.
void DropSilentList(std::vector<SoundEffect>& sounds) {
    if (!sounds.empty() && sounds.front() == SoundEffect::sfx_Illegal) sounds.clear();
}

bool Lists(const std::vector<std::string>& types, const std::string& type) {
    return std::ranges::find(types, type) != types.end();
}

/// One of -1 and +1, as likely as the chance of a random draw of 0, 1 or 2 scaled by a draw in 0..1 falling below a
/// half.
float RandomSide() { return Random::Value() * static_cast<float>(Random::Range(0, 3)) < 0.5f ? 1.0f : -1.0f; }

}  // namespace

REGISTER(BabyShark) {
    FIELD(m_wanderScanAheadTime);
    FIELD(m_overideMainSharkType);
    FIELD(m_eatebleTypes);
    FIELD(m_dontAttackTypes);
    FIELD(m_sfxOnBitten);
    FIELD(m_sfxOnBittenCooldownMin);
    FIELD(m_sfxOnBittenCooldownMax);
    FIELD(m_isProtector);
    FIELD(m_shootEnemies);
    FIELD(m_checkCanBeEaten);
    FIELD(m_forceZeroZ);
    FIELD(m_shootDistance);
    FIELD(m_chasingSound);
    FIELD(m_chasingSoundTimesToWait);
    FIELD(m_convertPreyInGold);
    OPTIONAL_FIELD(m_grinchBag);
    FIELD(m_smokeWhenKill);
    OPTIONAL_FIELD(m_shooter);
}

void BabyShark::Awake() {
    CompanionShark::Awake();
    if (!m_shooter) m_shooter = GetComponent<AIShooter>();
    // The object's name decides this, so renaming the object changes whether IsPrey spares
    // creatures of type "babySeal".
    m_isBabySealPet = Name().find("BabySeal") != std::string::npos;
}

void BabyShark::Start() {
    CompanionShark::Start();
    DropSilentList(m_sfxOnBitten);
    DropSilentList(m_chasingSound);
    if (m_eater) {
        // Without the override the eater gets an empty list, and m_eatebleTypes then serves only
        // the checks in this class.
        m_eater->Init(m_mouthPoint, m_swallowPoint, m_shakePoint, true, true, nullptr,
                      m_overideMainSharkType ? m_eatebleTypes : std::vector<std::string>{});
    }
    // Transform and body are both moved to depth 0 and the body is frozen there. The home depth
    // and last good position are updated too, so neither still holds the old depth.
    if (m_forceZeroZ) {
        const Vector3 at = GetTransform()->Position();
        GetTransform()->SetPosition({at.x, at.y, 0});
        if (m_rigidbody) {
            m_rigidbody->SetPosition({at.x, at.y, 0});
            m_rigidbody->SetConstraints(m_rigidbody->Constraints() | RigidBodyConstraints::FreezePositionZ);
        }
        m_homeZ = 0;
        m_lastGoodPosition = GetTransform()->Position();
    }
    if (const Handle<TrailRenderer> trail = GetComponentInChildren<TrailRenderer>()) {
        // Keeps the trail in proportion to the shark: a width of 2 at a scale of 0.5 becomes 1.
        trail->startWidth *= GetTransform()->LocalScale().x;
    }
    m_canFly = m_animControl && m_animControl->IsAnimAvailable(AnimControl::AnimID::fly);
    SetStateWander(0);
    // One short of the target, so the first chase already sounds. With 3 to wait, the count starts
    // at 2, reaches 3 on the first chase and plays, then restarts from 0 and plays on every third.
    m_chasingSoundTimes = m_chasingSoundTimesToWait - 1;
    // Squared once here to spare a square root on each range test: 10 becomes 100.
    m_shootDistance *= m_shootDistance;
}

void BabyShark::OnDestroy() {
    const Ref<FlowManager>& flow = Rozu::_FlowManager;
    // Only a loss during a run with a player present is reported as a kill; teardown outside a run
    // is not.
    if (!m_recruitment || !flow || flow->State != FlowManager::EState::InGame || !GameLogic::player()) return;
    m_recruitment->BabyKilled(this);
}

bool BabyShark::CanShoot() const {
    return m_state == State::wander || m_state == State::chase || m_state == State::recover;
}

// A listed type is enough by itself. Anything else has to be a fish that attacks as an enemy, and
// only if m_shootEnemies is set.
bool BabyShark::CanShootThis(const Handle<Edible>& edible) {
    if (!edible) return false;
    if (Lists(m_eatebleTypes, edible->TypeID())) return true;
    const Handle<AIGenericFish> fish = edible->GetAIGenericFish();
    return m_shootEnemies && fish && fish->IsEnemyAttacker();
}

void BabyShark::PlaySwim() {
    if (!m_animControl) return;
    if (m_canFly && Position().y > GameLogic::WaterHeight) {
        return m_animControl->PlaySimpleLoop(AnimControl::State::swim, AnimControl::AnimID::fly);
    }
    m_animControl->PlaySwim(0);
}

void BabyShark::NewWanderStats() {
    m_wanderLocalRadius = Random::Range(m_wanderLocalRangeMin, m_wanderLocalRangeMax);
    // The random sign makes the shark circle either way round.
    m_wanderRotSpeed = Random::Range(m_wanderRotSpeedMin, m_wanderRotSpeedMax) * (Random::Value() < 0.5f ? -1 : 1);
    m_wanderSwitchTimer = Random::Range(m_wanderSwitchTimeMin, m_wanderSwitchTimeMax);
}

// While the player moves, the circle is folded onto the side the player faces and pushed 3 further
// out. A radius of 4 at 180 degrees gives x = -4 at rest, but 7 when the player moves facing right
// and -7 facing left; y is unchanged.
Vector3 BabyShark::WanderOffset(float radius) const {
    const float phase = m_wanderLocalPhase * kDegToRad;
    Vector3 offset{radius * std::cos(phase), radius * std::sin(phase), 0};
    if (m_player->isMoving()) {
        const float side = m_player->cachedTransform()->Right().x > 0 ? 1.0f : -1.0f;
        offset.x = (std::abs(offset.x) + kMovingSideOffset) * side;
    }
    return offset;
}

void BabyShark::UpdateWanderSwitch() {
    m_wanderSwitchTimer -= Time::Delta();
    if (m_wanderSwitchTimer <= 0) NewWanderStats();
}

bool BabyShark::IsPrey(Edible& creature) {
    const std::string& type = creature.TypeID();
    if (m_isBabySealPet && type == "babySeal") return false;
    const SharkStats& sharks = *App::sharkStats();
    // A protector shoots instead of biting, so it needs a listed type that a hit can stun and a
    // shooter with no target yet. Being bitable matters to it only with m_checkCanBeEaten.
    if (m_isProtector) {
        if (!Lists(m_eatebleTypes, type) || !creature.CanBeStunnedByHit() || !m_shooter || m_shooter->m_target) {
            return false;
        }
        return !m_checkCanBeEaten ||
               (sharks.currentGameplaySharkType >= creature.m_minSharkType && creature.CanBeBitten());
    }
    if (!creature.CanBeBitten()) return false;
    // A shark of high enough rank hunts whatever reacts to baby sharks and is not on the
    // m_dontAttackTypes list. Below that rank, only the override together with m_eatebleTypes lets
    // a creature through.
    if (sharks.currentShark >= creature.m_minSharkType) {
        return creature.GetBabySharkReaction() != Edible::BabySharkReaction::none && !Lists(m_dontAttackTypes, type);
    }
    return m_overideMainSharkType && Lists(m_eatebleTypes, type);
}

void BabyShark::OnPreyFound(const Handle<Edible>& creature) {
    if (m_convertPreyInGold && creature->CanBeConvertedIntoGold()) return SetStateConvertGold(creature);
    SetStateChase(creature);
}

void BabyShark::OnChaseEntered() {
    PlayChaseSound();
    if (m_chaseTarget) m_chaseTarget->SetPredator(this);
}

void BabyShark::PlayChaseSound() {
    if (m_chasingSound.empty()) return;
    m_chasingSoundTimes += 1;
    if (m_chasingSoundTimes != m_chasingSoundTimesToWait) return;
    const SoundEffect sound =
        m_chasingSound.at(static_cast<size_t>(Random::Range(0, static_cast<int>(m_chasingSound.size()))));
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(sound, Position());
    m_chasingSoundTimes = 0;
}

void BabyShark::OnBiteKill() {
    // The cooldown limits only the sound; the bag below is told on every call.
    if (!m_sfxOnBitten.empty() && Time::Now() > m_sfxOnBittenCooldownTime) {
        const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(m_sfxOnBitten.size())));
        if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(m_sfxOnBitten.at(index), Position());
        m_sfxOnBittenCooldownTime = Time::Now() + Random::Range(m_sfxOnBittenCooldownMin, m_sfxOnBittenCooldownMax);
    }
    if (m_grinchBag) m_grinchBag->OnEnemyBitten();
}

void BabyShark::FollowAnimation() {
    if (!m_animControl) return;
    AnimControl& animation = *m_animControl;
    if (animation.state() == AnimControl::State::attack) {
        if (animation.isFinished()) OnAttackFinished();
        // Runs on each frame of the attack, not just at its end. Protectors are left out, since
        // they do their harm through the shooter.
        if (!m_isProtector) BiteKill();
        return;
    }
    if (animation.state() == AnimControl::State::shoot) {
        if (animation.isFinished() && m_shooter) m_shooter->LaunchProjectile();
        return;
    }
    CompanionShark::FollowAnimation();
}

void BabyShark::OnAttackFinished() {
    PlaySwim();
    if (m_shooter) m_shooter->LaunchProjectile();
}

void BabyShark::AfterChaseSteering() {
    if (!m_isProtector || !m_shooter || !PlayerAlive() || !m_chaseTarget) return;
    const Handle<Transform> target = m_chaseTarget->GetTransform();
    // Both sides are squared: a target 6 across and 8 up gives 100, just in range for a distance
    // set to 10.
    if (SqrMagnitude(target->Position() - Position()) <= m_shootDistance) m_shooter->m_target = target;
}

void BabyShark::EnterChasePlayer() {
    // The integer range leaves out its upper bound, hence the + 1: the shark aims 3, 4 or 5 ahead
    // of the player, and one unit to either side in y and z.
    m_targetPlayerPos = {static_cast<float>(Random::Range(kBoostAheadMin, kBoostAheadMax + 1)), RandomSide(),
                         RandomSide()};
}

void BabyShark::UpdateChasePlayer() {
    const float facing = m_player->cachedTransform()->Right().x;
    // Facing left mirrors the whole offset, so (4, 1, -1) becomes (-4, -1, 1) and still lies
    // ahead. A facing of exactly zero aims at the player itself.
    const Vector3 offset = facing > 0 ? m_targetPlayerPos : facing < 0 ? -m_targetPlayerPos : kZero3;
    const Vector3 target = m_player->position() + offset;
    const float speed = m_player->GetSpeed();
    // More than one unit from its point, the shark swims at 1.5 times the player's speed, 15
    // against 10, to catch up; closer in it matches the player.
    SetSpeed(Distance(Position(), target) > kCloseToBoostPoint ? kBoostSpeedScale * speed : speed);
    // Off screen the collider is switched off, so the shark is not held up by obstacles while
    // catching up. It is switched on again below once the boost has ended.
    if (m_collider) m_collider->SetEnabled(m_onScreen);
    ChaseSteering(target);
    if (m_player->isBoosting()) return;
    WanderSafely(0);
    if (m_collider) m_collider->SetEnabled(true);
}

void BabyShark::SetStateConvertGold(const Handle<Edible>& creature) {
    SetState(State::convertGold);
    if (m_movementControl) m_movementControl->SetSmoothVelocityChange(true);
    if (m_animControl) m_animControl->PlayShoot(kConvertBlend);
    StartRoutine(FinishAnimConvertGold(creature));
    creature->SetPredator(this);
}

// Takes the handle by value because the routine outlives the call that started it, and a reference
// could dangle after the wait.
Routine BabyShark::FinishAnimConvertGold(Handle<Edible> target) {
    co_await Seconds(kConvertWait);
    PlaySwim();
    // The creature may have gone during the half second, in which case there is nothing left to
    // shoot or chase.
    if (!target) {
        SetStateWander(0);
        co_return;
    }
    if (m_shooter) m_shooter->ShootToTarget(target->GetTransform());
    SetStateChase(target);
}
