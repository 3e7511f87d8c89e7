/*
 * Switches an ability's effect objects on and off, and registers the fields that abilities have in
 * common. The three public switches share one helper and differ only in the list they hand to it.
 */
#include "run/abilities/AbilityControl.h"

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"

namespace Tarvo {

namespace {

void ShowEffects(const std::vector<Handle<GameObject>>& effects, bool show) {
    for (const Handle<GameObject>& effect : effects) {
        effect->SetActive(show);
        // An effect without a particle system on the object itself is only activated or
        // deactivated.
        if (const auto particles = effect->GetComponent<ParticleSystem>()) show ? particles->Play() : particles->Stop();
    }
}

}  // namespace

REGISTER(AbilityControl) {
    FIELD(m_visualEffects);
    FIELD(m_eyesEffects);
    FIELD(m_skillEffects);
    FIELD(EyesEnabled);
    FIELD_AS(m_attacksPlayer, "AttacksPlayer");
    FIELD(m_maxFoodNeededToActivate);
}

void AbilityControl::EnableVisualEffect(bool value) { ShowEffects(m_visualEffects, value); }
void AbilityControl::EnableEyesEffects(bool value) { ShowEffects(m_eyesEffects, value); }
void AbilityControl::EnablSpecialEffect(bool value) { ShowEffects(m_skillEffects, value); }

}  // namespace Tarvo
