#include "engine/render/Renderer.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kRoomToSway = 1.25f;

std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

/// One for each enabled renderer: the room that scenery stays in, once it has been measured.
std::vector<std::optional<Bounds>>& SceneryRooms() {
    static std::vector<std::optional<Bounds>> rooms;
    return rooms;
}

}  // namespace

REGISTER(Renderer) {
    FIELD_AS(m_materials, "materials");
    FIELD_AS(m_ownMaterials, "ownMaterials");
    FIELD(sortingOrder);
    FIELD(isScenery);
}

const Ref<Material>& Renderer::SharedAt(size_t slot) const {
    if (slot < m_materials.size() && m_materials[slot]) return m_materials[slot];
    if (!m_defaultMaterial) m_defaultMaterial = Material::Default(DefaultShader());
    return m_defaultMaterial;
}

const Ref<Material>& Renderer::ShownAt(size_t slot) const {
    return slot < m_ownMaterials.size() && m_ownMaterials[slot] ? m_ownMaterials[slot] : SharedAt(slot);
}

Ref<Material> Renderer::OwnAt(size_t slot) {
    Ref<Material> material = ShownAt(slot);
    if (material->m_copiedFor != InstanceId()) {
        material = material->Copy();
        material->m_copiedFor = InstanceId();
    }
    m_ownMaterials.resize(MaterialCount());
    return m_ownMaterials[slot] = material;
}

int Renderer::MaterialCount() const {
    return static_cast<int>(m_ownMaterials.empty() ? std::max<size_t>(m_materials.size(), 1) : m_ownMaterials.size());
}

const Material& Renderer::ShownMaterial(int slot) const { return *ShownAt(slot); }

Ref<Material> Renderer::SharedMaterial() const { return SharedAt(0); }

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
    std::vector<Ref<Material>> materials{SharedAt(0)};
    for (size_t slot = 1; slot < m_materials.size(); ++slot) materials.push_back(SharedAt(slot));
    return materials;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (m_materials.empty()) m_materials.emplace_back();
    m_materials.front() = std::move(material);
    DropOwnMaterial();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    m_materials = std::move(materials);
    m_ownMaterials.clear();
}

Ref<Material> Renderer::OwnMaterial() { return OwnAt(0); }

std::vector<Ref<Material>> Renderer::OwnMaterials() {
    for (int slot = 0; slot < MaterialCount(); ++slot) OwnAt(slot);
    return m_ownMaterials;
}

void Renderer::SetOwnMaterial(Ref<Material> material) {
    m_ownMaterials.resize(MaterialCount());
    m_ownMaterials.front() = std::move(material);
}

void Renderer::SetOwnMaterials(std::vector<Ref<Material>> materials) { m_ownMaterials = std::move(materials); }

void Renderer::DropOwnMaterial() {
    if (!m_ownMaterials.empty()) m_ownMaterials.front() = nullptr;
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [this](const Handle<Camera>& camera) {
               return IsSeenBy(*camera, camera->CalculateFrustum());
           });
}

bool Renderer::IsSeenBy(const Camera& camera, const Frustum& frustum) const {
    return camera.SeesLayer(GetGameObject()->Layer()) && frustum.Intersects(WorldBounds());
}

const std::vector<Renderer*>& Renderer::AllEnabled() { return EnabledRenderers(); }

bool Renderer::IsDistantScenery(size_t index, const Frustum& frustum) {
    std::optional<Bounds>& room = SceneryRooms()[index];
    if (!room && EnabledRenderers()[index]->isScenery) {
        room = EnabledRenderers()[index]->WorldBounds();
        room->extents *= kRoomToSway;
    }
    return room && !frustum.Intersects(*room);
}

bool Renderer::IsKnownScenery(size_t index) { return SceneryRooms()[index].has_value(); }

void Renderer::OnEnable() {
    SceneryRooms().emplace_back();
    m_listIndex = static_cast<int>(EnabledRenderers().size());
    EnabledRenderers().push_back(this);
}

void Renderer::OnDisable() {
    if (m_listIndex < 0) return;
    std::vector<Renderer*>& renderers = EnabledRenderers();
    SceneryRooms()[m_listIndex] = SceneryRooms().back();
    SceneryRooms().pop_back();
    renderers.back()->m_listIndex = m_listIndex;
    renderers[std::exchange(m_listIndex, -1)] = renderers.back();
    renderers.pop_back();
}

}  // namespace engine
