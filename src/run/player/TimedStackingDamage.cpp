/*
 * Keeps a list of timed attacks, one entry per attacker, and lets a routine total them each frame
 * into `DamagePerSecond`. The first entry starts the routine, which ends itself once the list has
 * run empty.
 */
#include "run/player/TimedStackingDamage.h"

#include <algorithm>

#include "engine/core/Register.h"

REGISTER(TimedStackingDamage) {}

void TimedStackingDamage::AddAttack(const std::string& attacker, float damagePerSecond, float duration) {
    const DamageOverTimeInfo attack{attacker, damagePerSecond, Time::Now() + duration};
    const auto earlier = std::ranges::find(m_attackStack, attacker, &DamageOverTimeInfo::AttackerId);
    if (earlier != m_attackStack.end()) {
        *earlier = attack;
        return;
    }
    m_attackStack.push_back(attack);
    if (m_attackStack.size() == 1) StartRoutine(SumAttacks());
}

Routine TimedStackingDamage::SumAttacks() {
    while (true) {
        std::erase_if(m_attackStack,
                      [](const DamageOverTimeInfo& attack) { return attack.TimeAttackEnds < Time::Now(); });
        // Reset before the empty check, so the total is back at 0 when the routine ends.
        DamagePerSecond = 0;
        for (const DamageOverTimeInfo& attack : m_attackStack) DamagePerSecond += attack.DamagePerSecond;
        if (m_attackStack.empty()) co_return;
        co_await NextFrame();
    }
}
