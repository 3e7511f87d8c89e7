/*
 * Supplies the glow and particles for the dash and replaces its start, entering the UpdateDash
 * state directly with timer and speed at zero. Renderer and effects are optional, and whatever is
 * not set is skipped.
 */
#include "sharks/abilities/LuminiteDashAbility.h"

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {
const PropertyId ID_EMISSION_VALUE = "_EmissionIntensity";

void Switch(const Handle<ParticleSystem>& effect, bool on) {
    if (effect) on ? effect->Play() : effect->Stop();
}
}  // namespace

REGISTER(LuminiteDashAbility) {
    OPTIONAL_FIELD(m_renderer);
    OPTIONAL_FIELD(m_dashParticle);
    OPTIONAL_FIELD(m_fastParticle);
    OPTIONAL_FIELD(m_shineParticle);
}

void LuminiteDashAbility::Awake() {
    DashAbility::Awake();
    if (m_renderer) m_material = m_renderer->OwnMaterial();
}

// The result is the state after the call and not the request: asking for a dash that CanStart
// refuses goes through TurnOff and returns IsOn. Asking for the present state changes nothing.
bool LuminiteDashAbility::SetAbility(bool turnOn) {
    if (turnOn == IsOn) return IsOn;
    if (!turnOn || !CanStart()) {
        TurnOff();
        return IsOn;
    }
    m_state = EState::UpdateDash;
    m_timer = 0;
    Speed = 0;
    AnnounceStart();
    ProcessMaterial(true);
    PlayDashVFX(true);
    return IsOn;
}

void LuminiteDashAbility::ProcessMaterial(bool on) {
    if (m_material) m_material->SetFloat(ID_EMISSION_VALUE, on ? kGlow : 0);
}

void LuminiteDashAbility::PlayDashVFX(bool on) {
    Switch(m_fastParticle, on);
    Switch(m_shineParticle, on);
}

void LuminiteDashAbility::PlayOnStartDashVFX() { Switch(m_dashParticle, true); }
