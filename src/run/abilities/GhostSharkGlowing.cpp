/*
 * Switches a Fresnel effect on and off with the component and pulses its strength every frame.
 * Update carries the phase and its clock from frame to frame through StepGlowPulse, then writes
 * the result to each renderer's own material.
 */
#include "run/abilities/GhostSharkGlowing.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "run/abilities/CrossWallsAbility.h"
#include "run/abilities/GlowPulse.h"

namespace Tarvo {

REGISTER(GhostSharkGlowing) {
    FIELD(m_renderer);
    FIELD(m_minIntensity);
    FIELD(m_maxIntensity);
    FIELD(m_glowMaxTime);
}

namespace {
const PropertyId kFresnelIntensity(GhostSharkGlowing::FRESNEL_INTENSITY);
const PropertyId kEnableFresnel(GhostSharkGlowing::ENABLE_FRESNEL);
const PropertyId kFresnelKeyword("FRESNEL_ON");
}  // namespace

int GhostSharkGlowing::FresnelIntensity() { return kFresnelIntensity.Index(); }
int GhostSharkGlowing::EnableFresnel() { return kEnableFresnel.Index(); }

void GhostSharkGlowing::Start() {
    m_crossWallAbility = GetComponent<CrossWallsAbility>();
    SetFresnelActive(1);
    m_currentIntensity = m_minIntensity;
    SetFresnelIntensity(m_minIntensity);
}

void GhostSharkGlowing::OnEnable() { SetFresnelActive(1); }
void GhostSharkGlowing::OnDisable() { SetFresnelActive(0); }

void GhostSharkGlowing::SetFresnelActive(int value) {
    for (const Handle<SkinnedMeshRenderer>& renderer : m_renderer) {
        if (!renderer) continue;
        const Ref<Material> material = renderer->OwnMaterial();
        material->SetInt(kEnableFresnel, value);
        // The shader is switched through both the integer property and the keyword, so the two
        // must change together. Only the value 1 turns the keyword on.
        value == 1 ? material->EnableKeyword(kFresnelKeyword) : material->DisableKeyword(kFresnelKeyword);
    }
}

void GhostSharkGlowing::SetFresnelIntensity(float value) {
    for (const Handle<SkinnedMeshRenderer>& renderer : m_renderer) {
        if (renderer) renderer->OwnMaterial()->SetFloat(kFresnelIntensity, value);
    }
}

void GhostSharkGlowing::Update() {
    // Returning before the step leaves phase and clock untouched, so after a wall the pulse goes
    // on from where it stopped.
    if ((m_crossWallAbility && m_crossWallAbility->IsCrossing) || m_renderer.empty()) return;
    int state = static_cast<int>(m_state);
    // With the defaults, 0.1 s into a rise of 0.2 s gives 1.33 + 3.67 * 0.5 = 3.165.
    m_currentIntensity = StepGlowPulse(state, m_glowCurrentTime, m_glowMaxTime, m_minIntensity, m_maxIntensity,
                                       m_currentIntensity, Time::Delta());
    m_state = static_cast<EGlowState>(state);
    SetFresnelIntensity(m_currentIntensity);
}

}  // namespace Tarvo
