/*
 * Drives the emission strength of a set of skin materials. Awake makes one material accessor per
 * renderer, Update advances the pulse while the blink is on and writes it to them all, and
 * OnDestroy disposes of them.
 */
#include "run/abilities/EmissionFading.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "run/abilities/GlowPulse.h"

REGISTER(EmissionFading) {
    FIELD(m_renderer);
    FIELD(m_minIntensity);
    FIELD(m_maxIntensity);
    FIELD(m_fadeMaxTime);
}

namespace {
const PropertyId kEmissionIntensity("_EmissionIntensity");
}

void EmissionFading::Awake() {
    for (const Handle<SkinnedMeshRenderer>& renderer : m_renderer) {
        m_rendererMaterialAccessors.push_back(New<Tarvo::RendererMaterialAccessor>(renderer));
    }
}

void EmissionFading::Start() {
    m_currentIntensity = m_minIntensity;
    m_emissionIntensityId = kEmissionIntensity.Index();
    SetFadeIntensity(0);
}

void EmissionFading::SetBlink(bool blink) {
    m_blink = blink;
    // Update does nothing once the blink is off, so the glow must be cleared here or the skin
    // would keep its last brightness. It goes to 0, not to m_minIntensity.
    if (!blink) SetFadeIntensity(0);
}

void EmissionFading::SetFadeIntensity(float value) {
    for (const Ref<Tarvo::RendererMaterialAccessor>& accessor : m_rendererMaterialAccessors) {
        accessor->GetMaterial()->SetFloat(kEmissionIntensity, value);
    }
}

void EmissionFading::Update() {
    if (!m_blink || m_renderer.empty()) return;
    int state = static_cast<int>(m_state);
    // The helper works on a plain int, so the state is converted before the call and stored again
    // after it.
    m_currentIntensity = Tarvo::StepGlowPulse(state, m_fadeCurrentTime, m_fadeMaxTime, m_minIntensity, m_maxIntensity,
                                              m_currentIntensity, Time::Delta());
    m_state = static_cast<EGlowState>(state);
    SetFadeIntensity(m_currentIntensity);
}

void EmissionFading::OnDestroy() {
    for (const Ref<Tarvo::RendererMaterialAccessor>& accessor : m_rendererMaterialAccessors) accessor->Dispose();
}
