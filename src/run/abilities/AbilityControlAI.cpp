/*
 * Runs a creature's ability as an endless routine: wait, look for a target, switch on for a random
 * time, switch off, cool down. Enabling the component starts the routine; disabling it stops the
 * routine and switches the ability off.
 */
#include "run/abilities/AbilityControlAI.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "run/abilities/AbilityControl.h"

namespace Tarvo {

namespace {
constexpr float kFirstDowntime = 4;
constexpr float kSearchInterval = 0.5f;
}  // namespace

REGISTER(AbilityControlAI) {
    FIELD(m_durationSecondsMin);
    FIELD(m_durationSecondsMax);
    FIELD(m_cooldownSecondsMin);
    FIELD(m_cooldownSecondsMax);
    FIELD(m_ability);
    FIELD(m_targetCheckRadius);
    FIELD(m_targetCheckForward);
}

void AbilityControlAI::OnEnable() { StartRoutine(CR_ToggleAbility(kFirstDowntime)); }

void AbilityControlAI::OnDisable() {
    StopAllRoutines();
    if (m_ability) m_ability->SetAbility(false);
}

void AbilityControlAI::RestartCycle(float downtime) {
    // Stopping the old routine first keeps two cycles from switching the same ability against each
    // other.
    OnDisable();
    StartRoutine(CR_ToggleAbility(downtime));
}

Routine AbilityControlAI::CR_ToggleAbility(float downtime) {
    co_await Seconds(downtime);
    while (true) {
        // Both times are drawn afresh for each cycle, before the search for a target begins.
        const float duration = Random::Range(m_durationSecondsMin, m_durationSecondsMax);
        const float cooldown = Random::Range(m_cooldownSecondsMin, m_cooldownSecondsMax);
        while (!CheckTargetInFront()) co_await Seconds(kSearchInterval);
        // The target matters only up to here: once on, the ability lasts its full duration even if
        // the target leaves.
        m_ability->SetAbility(true);
        co_await Seconds(duration);
        m_ability->SetAbility(false);
        co_await Seconds(cooldown);
    }
}

Vector3 AbilityControlAI::GetSpaceInFrontOfMouth() const {
    return GetTransform()->Position() + GetTransform()->Right() * m_targetCheckForward;
}

bool AbilityControlAI::CheckTargetInFront() const {
    return Physics::CheckSphere(GetSpaceInFrontOfMouth(), m_targetCheckRadius, AbilityControl::kStunnableLayers);
}

}  // namespace Tarvo
