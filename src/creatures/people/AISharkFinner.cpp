/*
 * Plays a finner on deck who grows alert, swings at the shark when it is in reach, and then rests
 * before the next swing. Tick moves that cycle on: CheckAlert picks the idle clip, CheckAttack
 * starts a swing from the alert one, and UpdateAnimation returns to it and draws the pause. Damage
 * is dealt apart from Tick, in OnTriggerStay, which looks at the progress of the attack clip. His
 * death raises the boat's alarm, which can alert others aboard.
 */
#include "creatures/people/AISharkFinner.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/CreatureActions.h"
#include "creatures/vehicles/AIFishingBoat.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(SharkFinnerAnimControl) { FIELD(m_hackSharkCarcassIdle); }

REGISTER(AISharkFinner) {
    FIELD(m_scale);
    FIELD(m_attackRangeScale);
    FIELD(m_noAttackTimeMin);
    FIELD(m_noAttackTimeMax);
    FIELD(m_playerDamage);
    FIELD(m_joltSpeed);
    FIELD(m_sharkAlarmTime);
    MESSAGE(OnAnimEvent);
}

using namespace CreatureActions;

namespace {

constexpr float kLookAheadSeconds = 0.25f;
constexpr float kTurnSpeed = 400;
constexpr float kTurnDampingDegrees = 10;
constexpr float kHarmlessShareOfSwing = 0.5f;
constexpr float kDazedAnimationRate = 0.2f;

}  // namespace

void SharkFinnerAnimControl::PlayIdleNormal() {
    m_hackSharkCarcassIdle ? PlaySimpleLoop(State::idle, AnimID::custom2) : PlayIdle();
    // A random starting frame keeps several finners from moving in step.
    RandomizeFrame();
    m_alertMode = false;
}

void SharkFinnerAnimControl::PlayIdleAlert(bool playTransition) {
    // The transition is for a calm man who notices the shark. After a swing he is alert already
    // and goes straight into the loop.
    if (playTransition) {
        PlayTransitionToLoop(State::idle, AnimID::custom0, AnimID::custom1);
    } else {
        PlaySimpleLoop(State::idle, AnimID::custom1);
    }
    m_alertMode = true;
}

float SharkFinnerAnimControl::GetCurrentAnimNormalizedTime() const {
    const AnimationState* clip = ClipState(m_startedAnim0);
    // Without a clip the answer is 0, which OnTriggerStay takes as the harmless start of a swing.
    return clip ? clip->NormalizedTime() : 0;
}

void AISharkFinner::Awake() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_animControl = GetComponent<SharkFinnerAnimControl>();
    Util::SetLocalScale(m_transform, m_scale);
}

void AISharkFinner::Start() {
    m_damageTransform = m_transform->FindDescendant("DamageCollision");
    m_chopperTransform = m_transform->FindDescendant("Bip002 R Finger0Nub");
    // The yaw he was placed with, to which UpdateFacing turns him back when he is calm.
    m_baseRot = m_transform->LocalEulerAngles().y;
    m_parentBoat = GetComponentInParent<AISharkFinningBoat>();
    SetStateIdle();
}

void AISharkFinner::Enter(State state) {
    m_state = state;
    m_stateTime = 0;
}

void AISharkFinner::SetStateIdle() {
    Enter(State::idle);
    m_animControl->PlayIdleNormal();
}

void AISharkFinner::Tick() {
    // The steps below use the player unchecked, so without one the whole tick is skipped and the
    // timers stand still.
    if (App::paused() || !GameLogic::player()) return;
    m_stateTime += Time::Delta();
    // Counts down in each state, so the pause between swings also runs out during a stun.
    CountDown(m_noAttackTime);
    switch (m_state) {
        case State::idle:
            // Goes first because CheckAttack requires the alert mode that is set here.
            CheckAlert();
            CheckAttack();
            break;
        case State::laserStunned:
        case State::hitStunned:
        case State::frozen:
        case State::medusaStunned: UpdateStun(); break;
        case State::vortexStunned: PullIntoVortex(m_rigidbody, m_stateTime); break;
        default: break;
    }
    UpdateFacing();
    UpdateAnimation();
}

// Wherever he stands on the deck, his swing lands in the play plane.
void AISharkFinner::LateUpdate() {
    // Worked out from the parent each time, so the flattened position doesn't build on itself. A
    // parent at (4, 2, 1.5) puts the swing at (4, 2, 0).
    if (m_damageTransform)
        m_damageTransform->SetPosition(ToVector3(ToVector2(m_damageTransform->Parent()->Position())));
}

void AISharkFinner::CheckAlert() {
    if (m_animControl->state() != AnimControl::State::idle) return;
    // Within range the shark's height alone decides, so one that dives deep calms him. The boat's
    // alarm counts just while the shark is out of range.
    const bool alarmed = DistanceToShark(m_transform->Position()) < m_panicRange
                             ? GameLogic::player()->position().y > m_panicHeight
                             : m_parentBoat && m_parentBoat->sharkAlarm();
    // Clips change when the mood does; otherwise the idle would start over every tick.
    if (alarmed == m_animControl->alertMode()) return;
    alarmed ? m_animControl->PlayIdleAlert(true) : m_animControl->PlayIdleNormal();
}

void AISharkFinner::CheckAttack() {
    if (m_animControl->state() != AnimControl::State::idle || !m_animControl->alertMode()) return;
    if (m_noAttackTime > 0 || !SharkCanBeAttacked()) return;
    // He swings at where the shark will be in a quarter of a second: one coming at 8 units a
    // second is taken to be 2 units nearer.
    const Vector3 soon = GameLogic::player()->position() + GameLogic::player()->velocity() * kLookAheadSeconds;
    // Reach grows with the shark: size 2 and a scale of 1.5 make it 3.
    if (Distance(soon, m_transform->Position()) >= App::sharkStats()->sharkSize * m_attackRangeScale) return;
    // Cleared for each swing, so that it can hurt once.
    m_doneAttackDamage = false;
    m_animControl->PlayAttack(0);
}

void AISharkFinner::UpdateStun() {
    // Laser and hit stuns share this length.
    float length = m_laserStunTime;
    if (m_state == State::frozen) length = m_frozenTime;
    if (m_state == State::medusaStunned) length = m_medusaStunTime;

    if (m_stateTime > length) {
        EndStunLook(*this, m_state);
        // A freeze leaves the rate at 0 and a hit at 0.2, so it must be put back before the idle
        // plays.
        m_animControl->SetLocalRateScale(1);
        SetStateIdle();
    } else if ((m_state == State::laserStunned || m_state == State::hitStunned) && !m_animControl->playingPanicLoop()) {
        m_animControl->PlayPanicLoop();
    }
}

void AISharkFinner::UpdateFacing() {
    if (m_state != State::idle) return;
    float wanted = m_baseRot;
    // He also keeps turning towards the shark during a swing, when the clip isn't idle.
    if (m_animControl->state() != AnimControl::State::idle || m_animControl->alertMode()) {
        wanted = GameLogic::player()->position().x >= m_transform->Position().x ? 0 : 180;
    }
    // At 400 degrees a second a frame of 0.02 s turns him by at most 8 degrees.
    const float yaw = Util::MoveTowardsAngleDegreesWithDamping(m_transform->LocalEulerAngles().y, wanted,
                                                               Time::Delta() * kTurnSpeed, kTurnDampingDegrees);
    m_transform->SetLocalEulerAngles({0, yaw, 0});
}

void AISharkFinner::UpdateAnimation() {
    if (m_animControl->state() != AnimControl::State::attack) return;
    // Either sign ends the swing, hit or miss. The pause is drawn now, so it counts from the end
    // of the swing.
    if (!m_animControl->loopedThisFrame() && !m_animControl->isFinished()) return;
    m_animControl->PlayIdleAlert(false);
    m_noAttackTime = Random::Range(m_noAttackTimeMin, m_noAttackTimeMax);
}

void AISharkFinner::OnTriggerStay(Handle<Collider> other) {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    // The trigger reports again and again while the shark stays in it; m_doneAttackDamage lets one
    // report per swing through.
    if (!shark || other->GetGameObject()->Layer() != GameLogic::layerIndexPlayer || m_doneAttackDamage) return;
    if (m_animControl->state() != AnimControl::State::attack) return;
    // The first half of the clip does no harm: at 0.4 nothing happens, at 0.6 the blow lands. A
    // shark that is in the trigger from the start is hit once the half is passed.
    if (m_animControl->GetCurrentAnimNormalizedTime() <= kHarmlessShareOfSwing) return;

    shark->OnAttackDamage(m_playerDamage, GetGameObject(), Tarvo::Player::DamageBlood::small, true);
    EmitAtChopper();
    // Just the sideways offset counts, so the push is level and equally strong at any distance. A
    // shark 3 to the left is pushed along (-1, 0, 0) times m_joltSpeed.
    shark->ApplyJolt(Normalized(kRight * (shark->position().x - m_transform->Position().x)) * m_joltSpeed, 1);
    KillFeedback::PlayAt(SoundEffect::sfx_KnifeImpactFlesh, m_transform->Position());
    m_doneAttackDamage = true;
}

void AISharkFinner::EmitAtChopper() const {
    if (m_chopperTransform)
        ParticleManager::EmitBatchedParticle(ParticleID::bloodCloud, m_chopperTransform->Position());
}

void AISharkFinner::OnAnimEvent(const AnimControl::AnimEventData& event) {
    if (event.animEvent == AnimControl::AnimEvent::miscFX) EmitAtChopper();
    const auto sound = static_cast<SoundEffect>(ToInt(event.userData));
    // The user data counts as a sound for sound events alone. The knife on wood is left silent.
    if (event.animEvent == AnimControl::AnimEvent::sound && sound != SoundEffect::sfx_KnifeImpactWood) {
        KillFeedback::PlayAt(sound, m_transform->Position());
    }
}

void AISharkFinner::OnBitten(Handle<Eater>, Ref<KillAccumulator>) { SetStateDie(); }

void AISharkFinner::SetStateDie() {
    Enter(State::die);
    m_animControl->PlayDie(false);
    // Through CheckAlert the alarm reaches finners on the same boat even when the shark is out of
    // their range.
    if (m_parentBoat) m_parentBoat->SetSharkAlarm(m_sharkAlarmTime);
}

void AISharkFinner::OnLaserStun(float stunTime) {
    Enter(State::laserStunned);
    m_laserStunTime = stunTime;
    m_animControl->PlayPanicLoop();
}

void AISharkFinner::OnStunByHit(float stunTime) {
    Enter(State::hitStunned);
    m_laserStunTime = stunTime;
    m_animControl->SetLocalRateScale(kDazedAnimationRate);
    m_animControl->PlayIdle();
}

void AISharkFinner::OnFreeze(float freezeTime) {
    Enter(State::frozen);
    m_frozenTime = freezeTime;
    // Holds the pose while m_stateTime runs on, so UpdateStun can still end the freeze.
    m_animControl->SetLocalRateScale(0);
}

void AISharkFinner::OnMedusaStun(float stunTime) {
    Enter(State::medusaStunned);
    m_medusaStunTime = stunTime;
    m_animControl->SetLocalRateScale(0);
}

void AISharkFinner::OnVortexStun() {
    // Restarts m_stateTime, which Tick hands to PullIntoVortex as the time in the vortex.
    Enter(State::vortexStunned);
    CutLoose(m_rigidbody);
    Encounters::FreeDepth(*m_rigidbody);
    m_animControl->PlayDie(false);
}
