/*
 * Moves a shot by interpolating from its origin to its target over a flight time fixed at launch.
 * Each physics step either flies or, once movement has ended, carries out the reaction on arrival.
 */
#include "creatures/ai/AIAccurateProjectile.h"

#include "engine/core/Register.h"

REGISTER(AIAccurateProjectile) { FIELD(m_projectileSpeed); }

void AIAccurateProjectile::Init(Vector3 origin, const Handle<Transform>& target, float damage, bool spawnedByPlayer) {
    m_target = target;
    Launch(origin, target ? target->Position() : origin, damage, spawnedByPlayer);
}

void AIAccurateProjectile::Init(Vector3 origin, Vector3 targetPoint, float damage, bool spawnedByPlayer) {
    m_freeShot = true;
    Launch(origin, ToVector3(ToVector2(targetPoint)), damage, spawnedByPlayer);
}

void AIAccurateProjectile::Launch(Vector3 origin, Vector3 end, float damage, bool spawnedByPlayer) {
    Projectile::Init(kZero3, damage, spawnedByPlayer);
    m_origin = origin;
    m_targetPos = end;
    // A target 40 units away at speed 20 gives 2 seconds; after 0.5 seconds the shot is a quarter
    // of the way along.
    m_timeToArrive = Distance(origin, end) / m_projectileSpeed;
    m_initialized = true;
}

void AIAccurateProjectile::ShowText(Vector3 position) { std::exchange(OnShowText, nullptr)(position); }

void AIAccurateProjectile::FixedUpdate() {
    if (!m_initialized) return;
    Update();
    m_timeIncrement += Time::Delta();
    if (m_isMoving) Fly();
    // Not an else: a shot that stops moving in this step also arrives in it.
    if (!m_isMoving) Arrive();
}

void AIAccurateProjectile::Fly() {
    if (m_target) {
        // The end follows a moving target. If the target disappears, the last position stays and
        // m_wasTarget lets the shot finish its flight.
        m_targetPos = m_target->Position();
        m_wasTarget = true;
    }
    if (!m_freeShot && !m_wasTarget) {
        m_isMoving = false;
        return;
    }
    // A zero flight time, when origin and end coincide, goes straight to the end instead of
    // dividing by zero.
    GetTransform()->SetPosition(Lerp(m_origin, m_targetPos, m_timeToArrive > 0 ? m_timeIncrement / m_timeToArrive : 1));
    m_isMoving = m_timeIncrement <= m_timeToArrive;
}

void AIAccurateProjectile::Arrive() {
    if (m_reaction == Reaction::explode) {
        Explode(!m_spawnedByPlayer, m_spawnedByPlayer);
        return;
    }
    if (m_reaction == Reaction::stick || m_reaction == Reaction::stickAndStun) {
        m_currentSticktime += Time::Delta();
        // A stuck shot stays until the steps since arrival add up to m_stunTime.
        if (m_currentSticktime < m_stunTime) return;
    }
    DestroyProjectile();
}
