/*
 * Saves the materials of the renderers below an object, then swaps them for a target set and back.
 * Init must come first, since both setters walk the lists it fills. Saved entry i belongs to
 * renderer i.
 */
#include "creatures/effects/MaterialChanger.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

bool KeepsItsLook(const Handle<Renderer>& renderer) {
    return renderer->GetComponent<ParticleSystem>() || renderer->Name() == "PowerUpShield" ||
           renderer->GetGameObject()->Layer() == Layers::NameToLayer("Impaler");
}

}  // namespace

void MaterialChanger::Init(const Handle<GameObject>& go, std::vector<Ref<Material>> targetMaterials) {
    m_renderers = go->GetComponentsInChildren<Renderer>();
    // Erasing after the saving loop would shift the renderers against their saved materials.
    std::erase_if(m_renderers, KeepsItsLook);
    m_rendererMaterials.clear();
    for (const auto& renderer : m_renderers) m_rendererMaterials.push_back(renderer->OwnMaterials());
    m_targetMaterialArray = std::move(targetMaterials);
}

void MaterialChanger::SetTargetMaterial() {
    for (const auto& renderer : m_renderers) {
        if (renderer) renderer->SetOwnMaterials(m_targetMaterialArray);
    }
}

void MaterialChanger::SetOriginalMaterial() {
    for (size_t i = 0; i < m_rendererMaterials.size(); ++i) {
        if (m_renderers[i]) m_renderers[i]->SetOwnMaterials(m_rendererMaterials[i]);
    }
}

// With the saved list empty, SetOriginalMaterial restores nothing until the next Init.
void MaterialChanger::Dispose() { m_rendererMaterials.clear(); }
