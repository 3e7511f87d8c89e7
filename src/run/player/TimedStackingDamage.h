#pragma once

#include "foundation/Prelude.h"

/// Sums the damage over time of several attackers. Each has one entry, which a new attack of its own replaces.
class TimedStackingDamage : public Component {
public:
    struct DamageOverTimeInfo {
        std::string AttackerId;
        float DamagePerSecond = 0;
        float TimeAttackEnds = 0;
    };

    void AddAttack(const std::string& attacker, float damagePerSecond, float duration);
    bool IsUnderAttack() const { return !m_attackStack.empty(); }
    void ClearAllAttacks() { m_attackStack.clear(); }

    float DamagePerSecond = 0;

private:
    Routine SumAttacks();

    std::vector<DamageOverTimeInfo> m_attackStack;

    REGISTERED(TimedStackingDamage, Component);
};
