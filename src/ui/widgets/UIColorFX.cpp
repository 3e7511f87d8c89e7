/*
 * Gives images and labels private copies of reference materials and writes the colour settings
 * into them. Setters raise one of two flags, and Update answers them in a fixed order: first the
 * copies are made and handed out, then the values are written. Because many graphics share one
 * copy, one write recolours them together. Taking the effect off means clearing the copies from
 * the graphics that still wear them.
 */
#include "ui/widgets/UIColorFX.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER(UIColorFX::Setup) {
    FIELD(colorMultiply);
    FIELD(colorAdd);
    FIELD(alpha);
    FIELD(brightness);
    FIELD(saturation);
    FIELD(contrast);
}

REGISTER(UIColorFX) {
    FIELD(m_applyToFonts);
    FIELD(m_applyToImages);
    FIELD(m_colorMultiply);
    FIELD(m_colorAdd);
    FIELD(m_colorRampEnabled);
    OPTIONAL_FIELD(m_colorRamp);
    FIELD(m_alpha);
    FIELD(m_brightness);
    FIELD(m_saturation);
    FIELD(m_contrast);
    FIELD(m_lateMultiply);
}

void UIColorFX::OnEnable() {
    m_dirty = m_materialDirty = true;
    // Updating at once gives the graphics their look on enabling, without waiting for the next
    // frame.
    Update();
}

void UIColorFX::Update() {
    // Materials come first, since UpdateValues skips the ones that do not exist yet. Clearing each
    // flag before the work lets a request raised during it survive to the next frame.
    if (std::exchange(m_materialDirty, false)) ApplyMaterials();
    if (std::exchange(m_dirty, false)) UpdateValues();
}

void UIColorFX::SetColorRampEnabled(bool enabled) {
    // The comparison needs the old value, so it has to come before Store overwrites the field.
    if (enabled != m_colorRampEnabled) DestroyMaterials();
    Store(m_colorRampEnabled, enabled);
}

void UIColorFX::Apply(const std::optional<Setup>& setup) {
    // An empty setup leaves the present look as it is. A filled one replaces six values but not
    // the colour ramp or the late multiply.
    if (!setup) return;
    m_colorMultiply = setup->colorMultiply;
    m_colorAdd = setup->colorAdd;
    m_alpha = setup->alpha;
    m_brightness = setup->brightness;
    m_saturation = setup->saturation;
    m_contrast = setup->contrast;
    SetDirty();
}

void UIColorFX::Reset() {
    m_brightness = m_saturation = m_contrast = 0;
    SetDirty();
}

// Copying keeps the writes of UpdateMaterial out of the loaded material, which others may share.
// The load result is used unchecked, so path plus suffix must name an existing material. For an
// object called Badge, the ramp copy is named MT_UIColorFX_Badge_Ramp.
Ref<Material> UIColorFX::CopyMaterial(const std::string& path, const char* suffix) const {
    const Ref<Material> material = Resources::Load<Material>(path + suffix)->Copy();
    material->SetName("MT_UIColorFX_" + Name() + suffix);
    return material;
}

void UIColorFX::ApplyMaterials() {
    if (m_applyToImages) {
        // Existing copies are reused, so a repeated call only hands them to graphics that arrived
        // since, with the values already in them.
        if (!m_imageMaterial) m_imageMaterial = CopyMaterial(IMAGE_REFERENCE_MATERIAL_PATH);
        if (m_colorRampEnabled && !m_imageMaterialWithRamp) {
            m_imageMaterialWithRamp = CopyMaterial(IMAGE_REFERENCE_MATERIAL_PATH, COLOR_RAMP_MATERIAL_SUFFIX);
        }
        for (const auto& image : GetComponentsInChildren<Image>()) {
            const bool ramped = m_colorRampEnabled && image->GetGameObject() == GetGameObject();
            image->SetMaterial(ramped ? m_imageMaterialWithRamp : m_imageMaterial);
        }
    }
    if (m_applyToFonts) {
        if (!m_fontMaterial) m_fontMaterial = CopyMaterial(TEXT_REFERENCE_MATERIAL_PATH);
        for (const auto& label : GetComponentsInChildren<Label>()) {
            // Rich text labels keep the material they have and are not recoloured.
            if (!label->IsRichText()) label->SetMaterial(m_fontMaterial);
        }
    }
}

void UIColorFX::UpdateValues() {
    if (m_applyToImages) {
        UpdateMaterial(m_imageMaterial);
        if (m_colorRampEnabled) UpdateMaterial(m_imageMaterialWithRamp);
        UpdateMaterial(m_imageMaterialReplacement);
    }
    if (m_applyToFonts) {
        UpdateMaterial(m_fontMaterial);
        UpdateMaterial(m_fontMaterialReplacement);
    }
}

void UIColorFX::UpdateMaterial(const Ref<Material>& material) const {
    if (!material) return;
    material->SetColor("_ColorMultiply", m_colorMultiply);
    material->SetColor("_ColorAdd", m_colorAdd);
    // The ramp properties are written to the ramp copy alone. The null check above keeps an empty
    // material from matching an empty ramp slot here.
    if (material == m_imageMaterialWithRamp) {
        material->SetFloat("_ColorRampEnabled", m_colorRampEnabled ? 1 : 0);
        if (m_colorRampEnabled) material->SetTexture("_ColorRampTex", m_colorRamp);
    }
    material->SetFloat("_Alpha", m_alpha);
    material->SetFloat("_BrightnessAmount", m_brightness);
    material->SetFloat("_SaturationAmount", m_saturation);
    material->SetFloat("_ContrastAmount", m_contrast);
    material->SetFloat("_LateMultiply", m_lateMultiply ? 1 : 0);
}

void UIColorFX::DestroyMaterials() {
    // Inactive children are searched too, as they may have been given a copy while they were
    // active.
    for (const auto& graphic : GetComponentsInChildren<Graphic>(Inactive::Include)) {
        const Ref<Material>& worn = graphic->GetMaterial();
        // A graphic that has since been given some other material keeps it.
        if (worn && (worn == m_imageMaterial || worn == m_imageMaterialWithRamp || worn == m_fontMaterial))
            graphic->SetMaterial(nullptr);
    }
    // The replacements are forgotten as well and must be set again after this. Neither flag is
    // raised here, so nothing is remade until the materials are marked dirty.
    m_imageMaterial = m_imageMaterialWithRamp = m_imageMaterialReplacement = nullptr;
    m_fontMaterial = m_fontMaterialReplacement = nullptr;
}
