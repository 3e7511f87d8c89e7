#pragma once

#include "engine/render/Renderer.h"
#include "foundation/Prelude.h"

namespace Tarvo {

/// Reads, tints and swaps one renderer's material, and stays harmless once the renderer is gone: readers then get a
/// throwaway material and writers do nothing. Its owner disposes it when it is destroyed.
class RendererMaterialAccessor : public Object {
public:
    explicit RendererMaterialAccessor(Handle<engine::Renderer> renderer);

    /// One accessor for each renderer, in their order.
    static std::vector<Ref<RendererMaterialAccessor>> Generate(const std::vector<Handle<engine::Renderer>>& renderers);
    static void Generate(const std::vector<Handle<engine::Renderer>>& renderers,
                         std::vector<Ref<RendererMaterialAccessor>>& accessors);

    const Handle<engine::Renderer>& Renderer() const { return m_renderer; }

    /// The renderer's private copy, for a tint or a fade.
    Ref<Material> GetMaterial();
    void GetMaterials(std::vector<Ref<Material>>& materials);
    void SetMaterial(Ref<Material> material);

    Ref<Material> GetSharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    /// Back to the shared material that the renderer had when this was made.
    void SetOriginalSharedMaterial() { SetSharedMaterial(_sharedMaterial); }

    void Dispose() { TryDestroyCurrentMaterial(); }

private:
    void TryDestroyCurrentMaterial();

    Handle<engine::Renderer> m_renderer;
    Ref<Material> _sharedMaterial;
    bool _materialUsed = false;
};

}  // namespace Tarvo
