#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Data.h"

namespace engine {

/// A shader with its values: the look of a surface. It starts with the shader's defaults and render state.
/// In content: `{shader: Standard, values: {_Color: "#ffc312", FRESNEL_ON: 1}}`, in place or as a resource.
class Material : public Asset, public ShaderValues {
public:
    /// Uses "Standard".
    Material();
    explicit Material(Ref<Shader> shader);
    /// Throws when there is no such shader.
    explicit Material(std::string_view shaderName);

    /// The one shared material with that shader's defaults.
    static Ref<Material> Default(std::string_view shaderName = "Standard");
    Ref<Material> Copy() const;

    const Ref<Shader>& GetShader() const { return m_shader; }
    /// Keeps the values, and takes the new shader's render state.
    void SetShader(Ref<Shader> shader);

    /// "_Color"
    Color MainColor() const;
    void SetMainColor(Color color);
    /// "_MainTex", with its scale and offset in "_MainTex_ST"
    Ref<Texture> MainTexture() const;
    void SetMainTexture(Ref<Texture> texture);
    Vector2 MainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);

    /// The state to draw with: an opaque material whose "_Alpha" is below 1 or that is cloaked is blended.
    RenderState EffectiveState() const;

    void OnFieldsRead() override;

    RenderState state;

private:
    friend class Renderer;

    /// What content says, until it has been applied.
    struct Authored {
        Data name, shader, values, state;
    };

    Authored m_authored;
    Ref<Shader> m_shader;
    uint64_t m_copiedFor = 0;  // the renderer whose private copy this is

    REGISTERED(Material, Asset);
};

}  // namespace engine
