#pragma once

#include "engine/core/Color.h"
#include "engine/render/ShaderValues.h"
#include "foundation/Prelude.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace Tarvo {
class RendererMaterialAccessor;
}

/// Blends the shark body's materials: a cross-fade to another skin, a blend towards the glow texture that the material
/// already holds and back, and the cloak's fade. The three run side by side; the skin and the glow share one clock.
class ChangeSkin : public Component {
public:
    ChangeSkin();
    ~ChangeSkin() override;

    void StartMaterialInterpolation(Ref<Texture> from, Ref<Texture> to);
    void StartAlphaInterpolation(float from, float to);
    /// Forwards to the glow texture, or with `inverse` back from it.
    void StartBlendTextures(bool inverse);
    /// No glow blend runs and the last one ended at `value` (1 forwards, 0 backwards).
    bool BlendTextureFinished(float value) const;
    bool BlendTextureFinished() const;

    // Each applies to every material of the renderer.
    void SetFloatToMaterial(PropertyId property, float value);
    void SetIntToMaterial(PropertyId property, int value);
    void SetColorToMaterial(PropertyId property, Color value);
    /// Sets the texture that the skin blends into.
    void SetTextureToMaterial(Ref<Texture> texture);
    void EnableFeature(PropertyId keyword, bool on);

    static const PropertyId BlendedTex;

    Handle<Renderer> m_renderer;
    float m_minAlpha = 0.25f;
    Ref<Texture> m_matFrom;
    Ref<Texture> m_matTo;
    float m_materialInterpolationDuration = 2;  // seconds, of the cross-fade and of the glow blend
    float m_currentMaterialInterpolationTime = 0;
    bool m_doMaterialInterpolation = false;
    bool m_playTextureBlend = false;
    float m_alphaFrom = 0;
    float m_alphaTo = 0;
    float m_alphaInterpolationDuration = 2;  // seconds
    float m_currentAlphaInterpolationTime = 0;
    bool m_doAlphaInterpolation = false;
    bool m_playInverse = false;
    float m_blendTextureFactor = 0;
    Ref<Tarvo::RendererMaterialAccessor> m_rendererMaterialAccessor;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateMaterialInterpolation();
    void UpdateAlphaInterpolation();
    void UpdateTextureBlend();
    template <class Apply>
    void ForEachMaterial(Apply apply);

    REGISTERED(ChangeSkin, Component);
};
