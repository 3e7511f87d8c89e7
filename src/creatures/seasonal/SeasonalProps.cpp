/*
 * Drives two props: a horn that swaps two models, and a pot animation that follows the shark's
 * boost. Activate and Deactivate each queue the other after a random wait, so the horn keeps
 * cycling once Start has queued the first call.
 */
#include "creatures/seasonal/SeasonalProps.h"

#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/scene/DelayedCalls.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(PartyHorn) {
    FIELD(m_inactiveModel);
    FIELD(m_activeModel);
    FIELD(m_inactiveTime);
    FIELD(m_activeTime);
    MESSAGE(Activate);
    MESSAGE(Deactivate);
}

REGISTER(PotOfGoldAnimations) {}

void PartyHorn::Start() {
    m_activeModel->SetActive(false);
    DelayedCalls::Add(this, {this, &PartyHorn::Activate}, m_inactiveTime.GetRandom(), 0);
}

void PartyHorn::Activate() {
    m_inactiveModel->SetActive(false);
    m_activeModel->SetActive(true);
    DelayedCalls::Add(this, {this, &PartyHorn::Deactivate}, m_activeTime.GetRandom(), 0);
}

void PartyHorn::Deactivate() {
    m_inactiveModel->SetActive(true);
    m_activeModel->SetActive(false);
    DelayedCalls::Add(this, {this, &PartyHorn::Activate}, m_inactiveTime.GetRandom(), 0);
}

void PotOfGoldAnimations::Start() { m_anim = GetComponentInChildren<Animator>(); }

void PotOfGoldAnimations::Update() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // During a blend nothing is changed, so the flag and the animator move only from a settled
    // state.
    if (!player || !m_anim || m_anim->IsInTransition()) return;
    const bool boosting = player->isBoosting();
    // m_isBoosting holds what was last asked of the animator, not the shark's present state. A
    // boost that ends before Idle is reached starts no burst.
    if (boosting && !m_isBoosting && m_anim->CurrentState().IsName("Idle")) {
        m_isBoosting = true;
        m_anim->SetBool("Burst", true);
    } else if (!boosting && m_isBoosting && m_anim->CurrentState().IsName("Burst")) {
        m_isBoosting = false;
        m_anim->SetBool("Burst", false);
    }
}
