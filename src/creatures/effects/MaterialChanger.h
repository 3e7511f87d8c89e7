#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// Swaps all materials of an object's model for another set, and back.
class MaterialChanger : public Object {
public:
    void Init(const Handle<GameObject>& go, std::vector<Ref<Material>> targetMaterials);
    void SetTargetMaterial();
    void SetOriginalMaterial();
    void Dispose();

private:
    std::vector<Handle<Renderer>> m_renderers;
    std::vector<std::vector<Ref<Material>>> m_rendererMaterials;
    std::vector<Ref<Material>> m_targetMaterialArray;
};
