#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// Lets bodies that bump into each other hurt each other: the larger damages the smaller by the difference in size.
class DealDamageOnCollision : public Component {
public:
    int Size() const { return m_size; }
    bool NoDamageFromPlayer() const { return m_noDamageFromPlayer; }
    int OverrideDamageDealtToOthers() const { return m_overrideDamageDealtToOthers; }
    void OnDealtDamage(int damage, const Handle<GameObject>& eater);

    /// This body took so much damage from that object.
    Event<int, Handle<GameObject>> DealtDamage;

    int m_size = 0;
    bool m_noDamageFromPlayer = false;
    int m_overrideDamageDealtToOthers = 0;
    float m_takeDamageCooldownDuration = 1;
    SharkType m_minSharkICanTakeDamage = SharkType::reef;

private:
    void OnCollisionEnter(const Collision& collision) override;

    float m_takeDamageCooldownTime = 0;

    REGISTERED(DealDamageOnCollision, Component);
};
