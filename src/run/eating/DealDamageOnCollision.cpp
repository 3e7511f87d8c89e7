/*
 * Turns a physical collision into damage for the body that carries this component.
 * OnCollisionEnter looks up the same component on the other side, applies the cooldown, the player
 * rules and the size comparison, and hands the result to OnDealtDamage, which raises the event and
 * tells the player if he was the one who hit.
 */
#include "run/eating/DealDamageOnCollision.h"

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "foundation/utilities/Util.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

// Tries the object that was hit first, then searches down from the root of its prefab, so the
// component may sit on another part of the same creature.
Handle<DealDamageOnCollision> FindOtherSide(const Collision& collision) {
    if (auto own = collision.gameObject->GetComponent<DealDamageOnCollision>()) return own;
    const Handle<Transform> root = Util::GetRootPrefab(collision.transform);
    return root ? root->GetComponentInChildren<DealDamageOnCollision>() : nullptr;
}

}  // namespace

REGISTER(DealDamageOnCollision) {
    FIELD(m_size);
    FIELD(m_noDamageFromPlayer);
    FIELD(m_overrideDamageDealtToOthers);
    FIELD(m_takeDamageCooldownDuration);
    FIELD(m_minSharkICanTakeDamage);
}

void DealDamageOnCollision::OnCollisionEnter(const Collision& collision) {
    if (Time::Now() <= m_takeDamageCooldownTime) return;
    const Handle<DealDamageOnCollision> other = FindOtherSide(collision);
    if (!other) return;

    const Handle<Tarvo::Player>& player = GameLogic::player();
    const bool isPlayer = other->CompareTag("Player");
    if (isPlayer && player) {
        // Comes before the rank and size tests, so the player gets this call even if this body
        // then takes no damage.
        player->OnAttackDamage(0, nullptr, Tarvo::Player::DamageBlood::none, true);
        if (player->SharkType < m_minSharkICanTakeDamage) return;
    }
    if (m_noDamageFromPlayer && (isPlayer || other->CompareTag("BabyShark"))) return;

    // A body of size 2 hit by one of size 5 takes 3. Equal sizes give 0, which is raised to 1
    // below, and a smaller opponent gives a negative number and does nothing. A nonzero override
    // replaces the difference.
    const int damage =
        other->m_overrideDamageDealtToOthers ? other->m_overrideDamageDealtToOthers : other->m_size - m_size;
    if (damage < 0) return;
    // Only a hit that counts starts the cooldown; collisions turned away above leave it as it was.
    m_takeDamageCooldownTime = Time::Now() + m_takeDamageCooldownDuration;
    OnDealtDamage(std::max(damage, 1), other->GetGameObject());
}

void DealDamageOnCollision::OnDealtDamage(int damage, const Handle<GameObject>& eater) {
    // With no listener on the event, the player is not told of the hit either.
    if (!DealtDamage) return;
    DealtDamage(damage, eater);
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (player && eater == player->GetGameObject()) player->OnAttackOther();
}
