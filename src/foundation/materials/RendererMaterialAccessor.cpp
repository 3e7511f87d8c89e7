/*
 * Remembers whether a renderer's own material was requested or set through this accessor, so that
 * it can be dropped before another replaces it or on disposal. `_materialUsed` carries that from
 * the getters and setters to `TryDestroyCurrentMaterial`. Methods that touch the renderer check
 * its handle first, since it may be gone by then.
 */
#include "foundation/materials/RendererMaterialAccessor.h"

#include "foundation/materials/DefaultMaterialsHelper.h"

namespace Tarvo {

// The handle member is declared first and so initialised first; the shared material must be read
// through it, because the parameter has been moved from.
RendererMaterialAccessor::RendererMaterialAccessor(Handle<engine::Renderer> renderer)
    : m_renderer(std::move(renderer)), _sharedMaterial(m_renderer ? m_renderer->SharedMaterial() : nullptr) {}

std::vector<Ref<RendererMaterialAccessor>> RendererMaterialAccessor::Generate(
    const std::vector<Handle<engine::Renderer>>& renderers) {
    std::vector<Ref<RendererMaterialAccessor>> accessors;
    for (const auto& renderer : renderers) accessors.push_back(New<RendererMaterialAccessor>(renderer));
    return accessors;
}

void RendererMaterialAccessor::Generate(const std::vector<Handle<engine::Renderer>>& renderers,
                                        std::vector<Ref<RendererMaterialAccessor>>& accessors) {
    accessors = Generate(renderers);
}

Ref<Material> RendererMaterialAccessor::GetMaterial() {
    if (!m_renderer) return DefaultMaterialsHelper::CreateDummyMaterial();
    _materialUsed = true;
    return m_renderer->OwnMaterial();
}

void RendererMaterialAccessor::GetMaterials(std::vector<Ref<Material>>& materials) {
    materials.clear();
    if (!m_renderer) return;
    _materialUsed = true;
    materials = m_renderer->OwnMaterials();
}

void RendererMaterialAccessor::SetMaterial(Ref<Material> material) {
    if (!m_renderer) return;
    // Must come before the flag is raised again, so that it drops the earlier material and not the
    // new one.
    TryDestroyCurrentMaterial();
    _materialUsed = true;
    m_renderer->SetOwnMaterial(std::move(material));
}

Ref<Material> RendererMaterialAccessor::GetSharedMaterial() const {
    return m_renderer ? m_renderer->SharedMaterial() : DefaultMaterialsHelper::CreateDummyMaterial();
}

void RendererMaterialAccessor::SetSharedMaterial(Ref<Material> material) {
    if (!m_renderer) return;
    TryDestroyCurrentMaterial();
    // Compared with what is shown, which may be a copy that someone else asked for.
    if (material != &m_renderer->ShownMaterial()) m_renderer->SetSharedMaterial(std::move(material));
}

void RendererMaterialAccessor::TryDestroyCurrentMaterial() {
    // The exchange lowers the flag even when the renderer is gone, so a second call does nothing.
    // While the flag is down, a copy that other code asked for is left alone.
    if (std::exchange(_materialUsed, false) && m_renderer) m_renderer->DropOwnMaterial();
}

}  // namespace Tarvo
