#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

/// Owns the materials that status effects share, and drives the global shader time (the template
/// "Managers/ShaderManager").
class ShaderManager : public Component {
public:
    /// These four go through `App::ms_shaderManager`. All users share one copy of each.
    static Ref<Material> rockMaterial();
    static Ref<Material> goldMaterial();
    static Ref<Material> gemMaterial();
    static Ref<Material> igniteMaterial();

    /// The transparent twin of a shader; nothing, and an error in the log, when it has none.
    static Ref<Shader> GetAlphaVariant(const Ref<Shader>& shader);
    static bool IsAlphaVariant(const Ref<Material>& material);

private:
    void Update() override;

    Ref<Material> m_goldMaterial, m_gemMaterial, m_igniteMaterial, m_rockMaterial;
    Ref<Material> m_goldMaterialInstance, m_gemMaterialInstance, m_igniteMaterialInstance, m_rockMaterialInstance;
    float m_unitTime = 0;

    REGISTERED(ShaderManager, Component);
};
