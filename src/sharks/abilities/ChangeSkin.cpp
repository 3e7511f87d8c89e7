/*
 * Runs timed blends on the shark's materials by writing shader values each frame. The Start
 * methods set a clock and a flag; Update then moves each flagged blend on and clears its flag at
 * the end. The cross-fade and the glow blend write the same blend value from the same clock, so
 * starting either resets that clock for both, whereas the cloak's fade has its own. Every material
 * write goes through ForEachMaterial, which does nothing until Awake has made the accessor.
 */
#include "sharks/abilities/ChangeSkin.h"

#include <algorithm>

#include "app/utilities/Pools.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/materials/RendererMaterialAccessor.h"

namespace {

const PropertyId kBlendValue("_BlendValue");
const PropertyId kEnableBlending("_EnableBlending");
const PropertyId kCloakingIntensity("_CloakingIntensity");
const PropertyId kEnableCloaking("_EnableCloaking");
const PropertyId kBlendKeyword("BLEND_TEXTURES");
const PropertyId kCloakingKeyword("CLOAKING_ON");

}  // namespace

const PropertyId ChangeSkin::BlendedTex("_BlendedTex");

REGISTER(ChangeSkin) {
    OPTIONAL_FIELD(m_renderer);
    FIELD(m_minAlpha);
    FIELD(m_materialInterpolationDuration);
    FIELD(m_alphaInterpolationDuration);
}

// Constructor and destructor are defined here because the header only declares
// RendererMaterialAccessor, which the Ref member refers to.
ChangeSkin::ChangeSkin() = default;
ChangeSkin::~ChangeSkin() = default;

void ChangeSkin::Awake() { m_rendererMaterialAccessor = New<Tarvo::RendererMaterialAccessor>(m_renderer); }

void ChangeSkin::OnDestroy() {
    if (m_rendererMaterialAccessor) m_rendererMaterialAccessor->Dispose();
}

void ChangeSkin::Update() {
    UpdateMaterialInterpolation();
    UpdateAlphaInterpolation();
    UpdateTextureBlend();
}

void ChangeSkin::UpdateMaterialInterpolation() {
    if (!m_doMaterialInterpolation) return;
    // Capping the time at the duration makes the last step write exactly 1. With a duration of 2
    // s, 0.5 s gives 0.25. The duration must be above zero, since it divides.
    m_currentMaterialInterpolationTime =
        std::min(m_currentMaterialInterpolationTime + Time::Delta(), m_materialInterpolationDuration);
    SetFloatToMaterial(kBlendValue, m_currentMaterialInterpolationTime / m_materialInterpolationDuration);
    if (m_currentMaterialInterpolationTime < m_materialInterpolationDuration) return;
    m_doMaterialInterpolation = false;
    // The target becomes the main texture before the blend value drops to 0; otherwise the old
    // skin would show again.
    ForEachMaterial([this](Material& material) { material.SetMainTexture(m_matTo); });
    SetFloatToMaterial(kBlendValue, 0);
    EnableFeature(kBlendKeyword, false);
    SetIntToMaterial(kEnableBlending, 0);
}

void ChangeSkin::UpdateAlphaInterpolation() {
    if (!m_doAlphaInterpolation) return;
    m_currentAlphaInterpolationTime =
        std::min(m_currentAlphaInterpolationTime + Time::Delta(), m_alphaInterpolationDuration);
    const float share = std::clamp(m_currentAlphaInterpolationTime / m_alphaInterpolationDuration, 0.0f, 1.0f);
    // From 1 to 0 over 2 s, the share after 0.5 s is 0.25 and the intensity 0.75.
    SetFloatToMaterial(kCloakingIntensity, m_alphaFrom + (m_alphaTo - m_alphaFrom) * share);
    if (m_currentAlphaInterpolationTime < m_alphaInterpolationDuration) return;
    m_doAlphaInterpolation = false;
    // At any other end value the cloaking feature stays on, so that the material goes on showing
    // that intensity.
    if (m_alphaTo != 0) return;
    EnableFeature(kCloakingKeyword, false);
    SetIntToMaterial(kEnableCloaking, 0);
}

void ChangeSkin::UpdateTextureBlend() {
    if (!m_playTextureBlend) return;
    const float duration = m_materialInterpolationDuration;
    // Backwards, the clock runs down to 0 instead of up to the duration. The factor is written
    // only when an end is reached.
    if (m_playInverse) {
        m_currentMaterialInterpolationTime = std::max(m_currentMaterialInterpolationTime - Time::Delta(), 0.0f);
        SetFloatToMaterial(kBlendValue, m_currentMaterialInterpolationTime / duration);
        if (m_currentMaterialInterpolationTime > 0) return;
        m_blendTextureFactor = 0;
    } else {
        m_currentMaterialInterpolationTime = std::min(m_currentMaterialInterpolationTime + Time::Delta(), duration);
        SetFloatToMaterial(kBlendValue, m_currentMaterialInterpolationTime / duration);
        if (m_currentMaterialInterpolationTime < duration) return;
        m_blendTextureFactor = 1;
    }
    m_playTextureBlend = false;
}

void ChangeSkin::StartMaterialInterpolation(Ref<Texture> from, Ref<Texture> to) {
    EnableFeature(kBlendKeyword, true);
    SetIntToMaterial(kEnableBlending, 1);
    m_currentMaterialInterpolationTime = 0;
    // The old skin is only stored; what fades out is the main texture that the materials already
    // have.
    m_matFrom = std::move(from);
    m_matTo = std::move(to);
    SetTextureToMaterial(m_matTo);
    m_doMaterialInterpolation = true;
}

void ChangeSkin::StartAlphaInterpolation(float from, float to) {
    EnableFeature(kCloakingKeyword, true);
    SetIntToMaterial(kEnableCloaking, 1);
    m_currentAlphaInterpolationTime = 0;
    m_alphaFrom = from;
    m_alphaTo = to;
    m_doAlphaInterpolation = true;
}

// The blend starts from its full end even if the opposite one was only half done. The blend
// texture and the blend feature are left as they are.
void ChangeSkin::StartBlendTextures(bool inverse) {
    m_playInverse = inverse;
    m_playTextureBlend = true;
    m_currentMaterialInterpolationTime = inverse ? m_materialInterpolationDuration : 0;
}

bool ChangeSkin::BlendTextureFinished(float value) const {
    // The exact comparison works because the factor is only ever set to 0 or 1. Before the first
    // blend it is 0, so asking for 0 gives true and asking for 1 gives false.
    return !m_playTextureBlend && m_blendTextureFactor == value;
}

bool ChangeSkin::BlendTextureFinished() const { return !m_playTextureBlend; }

template <class Apply>
void ChangeSkin::ForEachMaterial(Apply apply) {
    if (!m_rendererMaterialAccessor) return;
    // The materials are fetched anew on each call, into a list borrowed from a pool.
    Tarvo::Pooled materials = Tarvo::Pools::Instance().MaterialsList.GetPooled();
    m_rendererMaterialAccessor->GetMaterials(*materials.Value);
    for (const Ref<Material>& material : *materials.Value) apply(*material);
}

void ChangeSkin::SetFloatToMaterial(PropertyId property, float value) {
    ForEachMaterial([&](Material& material) { material.SetFloat(property, value); });
}

void ChangeSkin::SetIntToMaterial(PropertyId property, int value) {
    ForEachMaterial([&](Material& material) { material.SetInt(property, value); });
}

void ChangeSkin::SetColorToMaterial(PropertyId property, Color value) {
    ForEachMaterial([&](Material& material) { material.SetColor(property, value); });
}

void ChangeSkin::SetTextureToMaterial(Ref<Texture> texture) {
    // This writes the blend slot and not the main texture, so the present skin stays in place
    // until the cross-fade ends.
    ForEachMaterial([&](Material& material) { material.SetTexture(BlendedTex, texture); });
}

void ChangeSkin::EnableFeature(PropertyId keyword, bool on) {
    ForEachMaterial(
        [&](Material& material) { on ? material.EnableKeyword(keyword) : material.DisableKeyword(keyword); });
}
