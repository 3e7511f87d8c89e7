/*
 * Turns a successful attack into a timed latch that drains the shark. OnDamagedPlayer marks the
 * fish as hanging, UpdateAnimation waits for the attack clip to end and enters idle, and
 * UpdateIdle then follows the target and deals damage until LetGo returns the fish to wandering.
 * While m_hanging is set the fish cannot be bitten, frozen or laser stunned, so leaving the latch
 * must clear it. Two subclasses add a cry to the lunge, and one may ignore the shark.
 */
#include "creatures/ai/LatchingBiter.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/MovementControl.h"
#include "engine/core/Register.h"
#include "foundation/utilities/UtilScene.h"
#include "run/effects/ParticleManager.h"
#include "run/state/GameLogic.h"

REGISTER(LatchingBiter) {
    FIELD(m_hangOnTime);
    FIELD(m_totalDrainDamage);
    FIELD(m_struggleEscapeSpeedUpRate);
}

REGISTER(AIBabySeal) { FIELD(m_ignoreBabySeal); }

REGISTER(AITurkeyFish) {}

namespace {
constexpr float kLatchedSpeed = 100;
}

void LatchingBiter::Start() {
    AIGenericFish::Start();
    m_mouthPoint = Util::FindSubObjectTransform(m_transform, "MouthPoint");
    // The total is spread over the full latch: 20 damage in 3 seconds is about 6.7 a second.
    // m_hangOnTime must therefore not be 0.
    m_damageDrainRate = m_totalDrainDamage / m_hangOnTime;
}

void LatchingBiter::OnDamagedPlayer() {
    AIGenericFish::OnDamagedPlayer();
    // A bite during m_donutFloat still does its damage but does not lead to a latch.
    m_hanging = !GameLogic::player()->m_donutFloat;
    ParticleManager::EmitBatchedParticle(ParticleManager::ID::bloodCloud, m_mouthPoint->Position());
}

void LatchingBiter::UpdateAnimation() {
    const AnimControl::State clip = m_animControl->state();
    // Only the idle and attack clips are handled here; the rest goes to the base class.
    if (clip != AnimControl::State::idle && clip != AnimControl::State::attack) {
        AIGenericFish::UpdateAnimation();
        return;
    }
    // MoveTowardsPoint multiplies by this scale, so a value left from swimming would carry over
    // into the attack and latch.
    m_movementControl->m_movementSpeedScaleModifier = 1;
    // In the idle state the end of the latch is decided by UpdateIdle, not by the clip.
    if (!m_animControl->isFinished() || m_state == State::idle) return;
    if (m_state != State::chase) {
        // Something cut the attack short; left in its last frame, the fish would never notice anything again.
        m_hanging = false;
        m_animControl->PlaySwim(0);
        return;
    }
    // This has to come before m_hanging is read, since a hit settled here decides between latch
    // and wander.
    if (!m_damageOnAnimEvents) CheckInflictAttackDamage();
    if (m_hanging) {
        SetStateIdle();
    } else {
        m_animControl->PlaySwim(0);
        SetStateWander();
    }
}

void LatchingBiter::SetStateIdle() {
    AIGenericFish::SetStateIdle();
    // The high speed lets the fish stay on a moving target. It is set after the base call so that
    // it has the last word.
    m_movementControl->SetMovementSpeed(kLatchedSpeed);
    m_animControl->PlayIdle();
    m_hangOnTimer = m_hangOnTime;
}

void LatchingBiter::UpdateIdle() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const bool struggles = player && player->struggleFactor() >= 1;
    // Struggling makes the timer run at 1 + 2 = 3 times the normal rate by default, so a 3 second
    // latch lasts 1 second. The drain rate does not rise, so the shark loses about a third of the
    // total.
    m_hangOnTimer -= Time::Delta() * (struggles ? 1 + m_struggleEscapeSpeedUpRate : 1);
    if (m_hangOnTimer <= 0 || !m_targetObject) {
        LetGo();
        return;
    }
    m_movementControl->MoveTowardsPoint(AttackPoint(), true, m_attackBackwards);
    // A shark that cannot be attacked is not drained, but the latch holds and its timer runs on.
    if (!m_targetIsPlayer || !player->CanBeAttacked()) return;
    // Damage is scaled by the frame time, and the last argument is true only for the first drain
    // of a latch.
    player->OnAttackDamage(m_damageDrainRate * Time::Delta(), GetGameObject(), Tarvo::Player::DamageBlood::none,
                           m_bitesGiven == 0);
    ++m_bitesGiven;
}

void LatchingBiter::LetGo() {
    m_animControl->PlaySwim(0);
    m_hanging = false;
    m_evadeDisableTimer = m_evadeLockTime;
    SetStateWander();
    // The count starts again so that the next latch has a first drain of its own.
    m_bitesGiven = 0;
}

void AIBabySeal::Start() {
    LatchingBiter::Start();
    // The pet is looked up once, at the start. Setting m_ignoreBabySeal skips the lookup, so the
    // usual reaction stays.
    if (!m_ignoreBabySeal && GameLogic::player() && GameLogic::player()->hasBabySealPet) {
        m_playerReaction = PlayerReaction::ignore;
    }
}

void AIBabySeal::OnStartLungeAttack() {
    App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_SealCry1, Position());
}

void AITurkeyFish::OnStartLungeAttack() {
    App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_TurkeyGobble, Position());
}
