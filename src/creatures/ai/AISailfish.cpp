/*
 * Lets a fish stab the player with its damage point. CheckEvadeOrAttack first tests for a hit and
 * then starts the attack clip if one is about to happen; a hit clears m_allowAttack, and Tick sets
 * it again after m_timeToAttack.
 */
#include "creatures/ai/AISailfish.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "run/eating/Edible.h"
#include "run/state/GameLogic.h"

REGISTER(AISailfish) {
    FIELD(m_stabPredictionTime);
    FIELD(m_timeToAttack);
}

void AISailfish::Awake() {
    AIGenericFish::Awake();
    if (GameLogic::player()) m_cachedPlayerCollider = GameLogic::player()->m_cachedCollider;
    m_currentTimeToAttack = m_timeToAttack;
}

void AISailfish::Tick() {
    AIGenericFish::Tick();
    if (m_allowAttack) return;
    m_currentTimeToAttack -= Time::Delta();
    if (m_currentTimeToAttack > 0) return;
    m_allowAttack = true;
    m_currentTimeToAttack = m_timeToAttack;
}

void AISailfish::CheckEvadeOrAttack() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // CheckHit and IsAboutToStab use the player, collider and damage point unchecked, so they rely
    // on this test.
    if (!player || !m_cachedPlayerCollider || !m_damagePoint || !player->CanBeAttacked()) return;
    if (player->IsSailFishEater && m_edible && m_edible->isBeingSwallowed()) return;
    CheckHit();
    if (m_animControl->state() == AnimControl::State::swim && IsAboutToStab()) m_animControl->PlayAttack(0);
}

void AISailfish::CheckHit() {
    const AnimControl::State clip = m_animControl->state();
    // Touching the point hurts during the swim clip too, not just during the attack.
    if (!m_allowAttack || (clip != AnimControl::State::swim && clip != AnimControl::State::attack)) return;
    if (GameLogic::player()->animControl()->state() == AnimControl::State::hitReact) return;
    if (!m_cachedPlayerCollider->WorldBounds().Contains(m_damagePoint->Position())) return;
    HurtPlayer();
    m_allowAttack = false;
}

// Looks ahead by the prediction time: at 0.5 s, a gap of 4 closing at 8 a second shrinks to
// nothing. The collider's smallest half-size serves as the player's radius.
bool AISailfish::IsAboutToStab() const {
    const Tarvo::Player& player = *GameLogic::player();
    const Vector3 shark = player.position() + player.velocity() * m_stabPredictionTime;
    const Vector3 bill = m_damagePoint->Position() + m_rigidbody->Velocity() * m_stabPredictionTime;
    const Vector3 extents = m_cachedPlayerCollider->WorldBounds().extents;
    return Distance(shark, bill) <= m_damagePointRadius + std::min({extents.x, extents.y, extents.z});
}
