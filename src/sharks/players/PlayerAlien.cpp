/*
 * Runs a second mouth alongside the normal bite. StartTarvo finds its parts and leaves its
 * collider off; RequestAlienMouthAttackAnim plays the attack clip and turns the collider on.
 * Requests come from a predicted bite or from touching a submarine, and both paths ask only while
 * the special ability is alienMouth. UpdateAnimation polls the clip and turns the collider off
 * once it has ended, so the collider follows the attack without a timer.
 */
#include "sharks/players/PlayerAlien.h"

#include "app/sound/SoundEffect.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/vehicles/AISub.h"
#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "run/eating/Eater.h"
#include "run/player/PlayerFeedback.h"

REGISTER(PlayerAlien) {}

void PlayerAlien::StartTarvo() {
    Player::StartTarvo();
    const Handle<Transform> mouth = m_transform->FindDescendant("alien-shark-mouth");
    if (!mouth) throw ArgumentError("The alien shark has no second mouth");
    FixChild(mouth, m_shakePointParentName);
    m_alienMouthPoint = mouth->FindDescendant("AlienMouthPoint");
    m_alienMouthCollider = m_alienMouthPoint->GetComponent<Collider>();
    m_alienMouthCollider->SetEnabled(false);
    const Handle<Transform> overridePoint = mouth->FindDescendant("bone-mouth-upper");
    m_alienMouthAnim = mouth->GetComponentInChildren<Animation>();
    // Looked up at start so that a model without this clip fails here and not at the first attack.
    m_alienMouthAnimState = m_alienMouthAnim->State(m_alienMouthAnimNameAttack);
    if (!m_alienMouthAnimState) throw ArgumentError("The alien shark's second mouth has no attack clip");
    m_eater->Init(m_alienMouthPoint, m_swallowPoint, m_shakePoint, true, true, overridePoint, {});
}

void PlayerAlien::RequestAlienMouthAttackAnim() {
    // A bite and a submarine contact can both ask during one attack; the later request is dropped,
    // so the clip does not restart and the sound does not play twice.
    if (m_alienMouthAnim->IsPlaying(m_alienMouthAnimNameAttack)) return;
    m_alienMouthAnim->Play(m_alienMouthAnimNameAttack);
    Tarvo::PlayerFeedback::PlayAt(SoundEffect::sfx_AlienEat, position());
    m_alienMouthCollider->SetEnabled(true);
}

void PlayerAlien::UpdateAnimation() {
    Player::UpdateAnimation();
    if (!m_alienMouthAnim->IsPlaying(m_alienMouthAnimNameAttack) && m_alienMouthCollider->Enabled()) {
        m_alienMouthCollider->SetEnabled(false);
    }
}

// The alien never bites as on land, and its second mouth follows the first.
void PlayerAlien::CheckStartBiteAttempt() {
    if (isInCinematic() || !m_sharkCanMove || !PredictsBite()) return;
    m_animControl->PlayAttack(0);
    m_animControl->SetLocalRateScale(m_biteAnimationSpeed);
    if (m_specialAbility == SpecialAbility::alienMouth) RequestAlienMouthAttackAnim();
}

void PlayerAlien::OnTriggerEnter(Handle<Collider> other) {
    Player::OnTriggerEnter(other);
    if (!other || m_specialAbility != SpecialAbility::alienMouth) return;
    // The component is looked for on the root, so touching a collider on a child of the submarine
    // counts as well.
    if (other->GetTransform()->Root()->GetComponent<AISub>()) RequestAlienMouthAttackAnim();
}
