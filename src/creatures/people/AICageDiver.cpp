/*
 * Runs the behaviour of divers who hold a place in a cage, cower when it is jolted and make for
 * the surface once it breaks. Whether `m_parentCage` is set decides most of it: the same evade
 * state means cowering inside and swimming up outside. The armed diver builds on this but turns
 * evading into nothing. Its shots take two steps: `UpdateIdle` starts the attack animation, and
 * the animation's shoot event then releases the spear.
 */
#include "creatures/people/AICageDiver.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "creatures/props/TriggerBossCam.h"
#include "creatures/world/SharkCage.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/Edible.h"
#include "run/kills/KillFeedback.h"
#include "run/spawning/SpawnedObject.h"

REGISTER(AICageDiver) { FIELD(m_invincibleTimeWhenCageBreaks); }

REGISTER(AICageDiverSpearGun) {
    FIELD(m_spearPrefab);
    FIELD(m_spearSpeed);
    FIELD(m_spearDamage);
    FIELD(m_seePlayerRange);
    FIELD(m_noAttackTimeMin);
    FIELD(m_noAttackTimeMax);
    MESSAGE(OnAnimEvent);
}

using namespace CreatureActions;

namespace {

constexpr float kFirstShotSpread = 1.5f;  // of the longest pause, so that a cage's gunners do not fire together
constexpr float kAimingSeconds = 0.5f;    // the end of each cycle, in which the aim catches up
constexpr float kMaxAimCycle = 1;

}  // namespace

void AICageDiver::Start() {
    const Handle<Edible> edible = GetComponent<Edible>();
    // These two types have no cage to call `Init` for them, so they do it themselves and stay
    // where they were placed.
    if (edible && (edible->TypeID() == "titanicShipwreckedFemale" || edible->TypeID() == "titanicShipwreckedMale")) {
        Init(nullptr, nullptr);
    }
}

void AICageDiver::Init(const Handle<SharkCage>& cage, const Handle<Transform>& manPoint) {
    m_triggerBossCam = GetComponent<TriggerBossCam>();
    m_parentCage = cage;
    m_cagePoint = manPoint;
    m_enableCullingTimer = false;
    SetUp(manPoint ? manPoint->Position() : Position());
}

void AICageDiver::OnCageDestroyed() {
    // The cage is forgotten first, so that evading from here on means swimming up.
    m_parentCage = nullptr;
    m_cagePoint = nullptr;
    // A diver already cowering enters the state anew. Any other state, such as a stun, is left to
    // run its course.
    if (m_state == State::idle || m_state == State::evade) SetStateEvade(SharkTransform());
    m_enableCullingTimer = true;
    m_cullingTimer = m_noCullTime;
    // Takes over the protection that the cage gave, so the diver cannot be bitten in the instant
    // it breaks.
    m_invincibleTime = m_invincibleTimeWhenCageBreaks;
}

void AICageDiver::Tick() {
    if (App::paused()) return;
    m_stateTime += Time::Delta();
    // For a while after the break the spawned object is left as it is; when the time runs out it
    // is switched on, once.
    if (m_enableCullingTimer && CountDown(m_cullingTimer)) {
        m_enableCullingTimer = false;
        m_spawnedObject->SetEnabled(true);
    }
    CountDown(m_invincibleTime);
    ShowBubbles(IsCaged() && m_state == State::evade);
    if (m_triggerBossCam) m_triggerBossCam->SetEnabled(!IsCaged());
    UpdateState();
}

void AICageDiver::UpdateIdle() {
    HoldPlace(m_cagePoint ? m_cagePoint->Position() : m_safePosition);
    CheckEvade();
}

void AICageDiver::CheckEvade() {
    const AnimControl::State clip = m_animControl->state();
    // Other clips, such as an attack, are not interrupted by a jolt.
    if (clip != AnimControl::State::swim && clip != AnimControl::State::idle) return;
    if (m_parentCage && m_parentCage->recentlyJolted()) SetStateEvade(SharkTransform());
}

void AICageDiver::UpdateEvade() {
    if (IsCaged()) {
        if (!m_cagePoint || !m_targetObject) return;
        CowerAt(m_cagePoint->Position());
        FaceViewer();
        // Back in idle, `CheckEvade` sends the diver cowering again if the cage still counts as
        // recently jolted.
        if (m_stateTime > kPanicSeconds) SetStateIdle();
        return;
    }
    m_movementControl->MoveTowardsPoint(m_desiredSurfacePos);
    if (ReachesSurface()) {
        m_animControl->PlaySurfacePanic();
        SetMovementControlForFacingForwards(true);
    } else if (m_atSurface) {
        FaceViewer();
        if (!App::LowDevice()) SplashAbout(m_panicSplashTimer, Position());
    }
}

void AICageDiverSpearGun::Awake() {
    AICageDiver::Awake();
    m_muzzlePoint = Util::FindSubObjectTransform(GetGameObject(), "MuzzlePoint");
    m_gunSubObject = Util::FindSubObject(GetGameObject(), "speargun");
    // With the default longest pause of 3 s, the first shot waits between 0 and 4.5 s.
    m_noAttackTimer = Random::Range(0.0f, kFirstShotSpread * m_noAttackTimeMax);
}

void AICageDiverSpearGun::Tick() {
    if (App::paused()) return;
    // The aim and the pause are updated before the base class runs the state, so `UpdateIdle`
    // decides on this frame's values.
    UpdateAim();
    CountDown(m_noAttackTimer);
    AICageDiver::Tick();
}

// Follows the shark without a break during an attack, but only in bursts while idle. A cycle drawn
// as 0.8 s holds the old aim for 0.3 s and follows for the last 0.5 s.
void AICageDiverSpearGun::UpdateAim() {
    const bool attacking = m_animControl->state() == AnimControl::State::attack;
    bool follows = attacking;
    if (!attacking && m_state == State::idle) {
        if (CountDown(m_lockCycleTimer)) m_lockCycleTimer = Random::Range(kAimingSeconds, kMaxAimCycle);
        follows = m_lockCycleTimer < kAimingSeconds;
    }
    m_movementControl->SetLockedOn(attacking || m_state == State::idle);
    if (follows && SharkTransform()) {
        m_movementControl->SetAimingDirection(Normalized(SharkTransform()->Position() - Position()));
    }
}

void AICageDiverSpearGun::UpdateIdle() {
    const bool ready = m_animControl->state() != AnimControl::State::attack && m_noAttackTimer <= 0;
    if (ready && DistanceToShark(Position()) < m_seePlayerRange && SharkCanBeAttacked()) {
        // Only starts the animation. The pause below is therefore counted from here, not from the
        // moment the spear leaves.
        m_animControl->PlayAttack(0);
        m_noAttackTimer = Random::Range(m_noAttackTimeMin, m_noAttackTimeMax);
    }
    // Still holds the diver in place. A jolt changes nothing here, since this class overrides
    // `SetStateEvade` with an empty body.
    AICageDiver::UpdateIdle();
}

void AICageDiverSpearGun::Recover() {
    // Without a target, `FireSpear` shoots the way the diver faces until a new one is set.
    m_targetObject = nullptr;
    SetStateIdle();
}

void AICageDiverSpearGun::OnAnimEvent(const AnimControl::AnimEventData& event) {
    if (event.animEvent == AnimControl::AnimEvent::shoot) FireSpear();
}

void AICageDiverSpearGun::FireSpear() {
    // Either way the direction has length 1, so the spear's speed is exactly `m_spearSpeed`.
    const Vector3 aim = m_targetObject ? Normalized(m_targetObject->Position() - Position()) : m_transform->Right();
    Shoot(m_spearPrefab, m_muzzlePoint->Position(), aim, aim * m_spearSpeed, m_spearDamage);
    KillFeedback::PlayAt(SoundEffect::sfx_torpidolauch, Position());
}
