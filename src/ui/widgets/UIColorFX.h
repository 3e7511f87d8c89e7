/*
 * Holds the colour settings of a recolouring component and the materials that carry them. Setters
 * just store a value and mark it dirty; the next Update pushes it, so a change is not visible at
 * once. Values and materials have separate flags: one rewrites numbers in existing materials, the
 * other hands materials out to the graphics. Replacement materials supplied by a caller receive
 * the same values but are not put on any graphic here.
 */
#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

/// Recolours the images and plain labels at and below its object through private materials, leaving their own colours
/// alone. However many values change in a frame, they are pushed once.
class UIColorFX : public Component {
public:
    static constexpr const char* IMAGE_REFERENCE_MATERIAL_PATH = "UI/UIImageHolder";
    static constexpr const char* TEXT_REFERENCE_MATERIAL_PATH = "UI/UIFontHolder";
    // Appended to the image path, so the ramp material is loaded from UI/UIImageHolder_Ramp. There
    // is no such variant for text.
    static constexpr const char* COLOR_RAMP_MATERIAL_SUFFIX = "_Ramp";

    /// One look.
    struct Setup {
        // These defaults equal those of the component's own fields, so applying a default Setup
        // brings these six values back to their start.
        Color colorMultiply = Color::kWhite;
        Color colorAdd = Color::kClear;
        float alpha = 1;
        float brightness = 0;
        float saturation = 0;
        float contrast = 0;

        REGISTERED_STRUCT(Setup);
    };

    Color colorMultiply() const { return m_colorMultiply; }
    Color colorAdd() const { return m_colorAdd; }
    const Ref<Texture>& colorRamp() const { return m_colorRamp; }
    bool colorRampEnabled() const { return m_colorRampEnabled; }
    float alpha() const { return m_alpha; }
    float brightness() const { return m_brightness; }
    float saturation() const { return m_saturation; }
    float contrast() const { return m_contrast; }
    bool lateMultiply() const { return m_lateMultiply; }
    // The material getters return null until the material has been made or supplied, and again
    // after DestroyMaterials. They return references to the fields, so a kept reference sees later
    // changes.
    const Ref<Material>& imageMaterial() const { return m_imageMaterial; }
    const Ref<Material>& imageMaterialWithRamp() const { return m_imageMaterialWithRamp; }
    const Ref<Material>& fontMaterial() const { return m_fontMaterial; }
    const Ref<Material>& imageMaterialReplacement() const { return m_imageMaterialReplacement; }
    const Ref<Material>& fontMaterialReplacement() const { return m_fontMaterialReplacement; }

    void SetColorMultiply(Color color) { Store(m_colorMultiply, color); }
    void SetColorAdd(Color color) { Store(m_colorAdd, color); }
    void SetColorRamp(Ref<Texture> ramp) { Store(m_colorRamp, ramp); }
    /// A change drops the materials; call `SetMaterialDirty` to have them made again.
    void SetColorRampEnabled(bool enabled);
    void SetAlpha(float alpha) { Store(m_alpha, alpha); }
    void SetBrightness(float brightness) { Store(m_brightness, brightness); }
    /// -1 gives grey.
    void SetSaturation(float saturation) { Store(m_saturation, saturation); }
    void SetContrast(float contrast) { Store(m_contrast, contrast); }
    void SetLateMultiply(bool late) { Store(m_lateMultiply, late); }
    // A replacement gets its values only while its kind, images or fonts, is switched on, and it
    // is held until DestroyMaterials.
    void SetImageMaterialReplacement(Ref<Material> material) { Store(m_imageMaterialReplacement, material); }
    void SetFontMaterialReplacement(Ref<Material> material) { Store(m_fontMaterialReplacement, material); }

    void SetDirty() { m_dirty = true; }
    // Needed when graphics are to receive materials; for changed numbers SetDirty is enough.
    void SetMaterialDirty() { m_materialDirty = true; }
    void Apply(const std::optional<Setup>& setup);
    /// Brightness, saturation and contrast go back to 0.
    void Reset();

    // When these are called by hand, ApplyMaterials has to precede UpdateValues, which skips
    // missing materials.
    void DestroyMaterials();
    void ApplyMaterials();
    void UpdateValues();
    void UpdateMaterial(const Ref<Material>& material) const;

private:
    void OnEnable() override;
    void Update() override;
    // A new child does not wear the shared material yet. The values need no new push, because an
    // existing copy already holds them.
    void OnChildrenChanged() override { SetMaterialDirty(); }
    // Graphics can outlive this component, so they are released from its private copies first.
    void OnDestroy() override { DestroyMaterials(); }
    Ref<Material> CopyMaterial(const std::string& path, const char* suffix = "") const;

    // T is deduced from both arguments, so field and value must have exactly the same type. The
    // value is not compared with the old one: storing an equal value still causes a push.
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        SetDirty();
    }

    bool m_applyToFonts = false;
    bool m_applyToImages = true;
    Color m_colorMultiply = Color::kWhite;
    Color m_colorAdd = Color::kClear;
    bool m_colorRampEnabled = false;
    Ref<Texture> m_colorRamp;
    float m_alpha = 1;
    float m_brightness = 0;
    float m_saturation = 0;
    float m_contrast = 0;
    bool m_lateMultiply = false;
    Ref<Material> m_imageMaterial;
    Ref<Material> m_imageMaterialWithRamp;  // for the object's own image only
    Ref<Material> m_fontMaterial;
    Ref<Material> m_imageMaterialReplacement;  // these two come from outside and get the same values
    Ref<Material> m_fontMaterialReplacement;
    bool m_dirty = true;
    bool m_materialDirty = true;

    REGISTERED(UIColorFX, Component);
};
