/*
 * Hands out shared copies of four status-effect materials, looks up alpha shaders by name, and
 * advances a global shader clock each frame. The material getters reach one instance through App
 * and fill its copy slots on first use, so App must hold a shader manager by then.
 */
#include "creatures/effects/ShaderManager.h"

#include "app/boot/App.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "foundation/logging/ZQ.h"

namespace {

constexpr float kUnitTimePerSecond = 0.01f;
constexpr const char* kAlphaSuffix = "_Alpha";

Ref<Material> SharedCopy(const Ref<Material>& original, Ref<Material>& copy) {
    // The copy is written back through the reference, so later calls return the same material.
    // With no original set, the result is null and nothing is stored.
    if (!copy && original) copy = original->Copy();
    return copy;
}

}  // namespace

REGISTER(ShaderManager) {
    OPTIONAL_FIELD(m_goldMaterial);
    OPTIONAL_FIELD(m_gemMaterial);
    OPTIONAL_FIELD(m_igniteMaterial);
    OPTIONAL_FIELD(m_rockMaterial);
}

Ref<Material> ShaderManager::rockMaterial() {
    return SharedCopy(App::shaderManager()->m_rockMaterial, App::shaderManager()->m_rockMaterialInstance);
}

Ref<Material> ShaderManager::goldMaterial() {
    return SharedCopy(App::shaderManager()->m_goldMaterial, App::shaderManager()->m_goldMaterialInstance);
}

Ref<Material> ShaderManager::gemMaterial() {
    return SharedCopy(App::shaderManager()->m_gemMaterial, App::shaderManager()->m_gemMaterialInstance);
}

Ref<Material> ShaderManager::igniteMaterial() {
    return SharedCopy(App::shaderManager()->m_igniteMaterial, App::shaderManager()->m_igniteMaterialInstance);
}

Ref<Shader> ShaderManager::GetAlphaVariant(const Ref<Shader>& shader) {
    const Ref<Shader> variant = Shader::Find(shader->Name() + kAlphaSuffix);
    if (!variant) ZQ::Shaders.Error(Concat("No Alpha variant found for: ", shader->Name()));
    return variant;
}

bool ShaderManager::IsAlphaVariant(const Ref<Material>& material) {
    if (!material) return false;
    return material->HasProperty("_Alpha") || material->GetShader()->Name().find(kAlphaSuffix) != std::string::npos;
}

void ShaderManager::Update() {
    static const PropertyId UnitTime("_UnitTime");
    m_unitTime += Time::Delta() * kUnitTimePerSecond;
    // Subtracting 1 instead of resetting keeps the overshoot: 1.0002 goes on as 0.0002. At 0.01 a
    // second, a full turn takes 100 seconds.
    if (m_unitTime > 1) m_unitTime -= 1;
    Shader::Globals().SetFloat(UnitTime, m_unitTime);
}
