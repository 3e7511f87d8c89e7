/*
 * Answers questions about points in the world by taking them into the object's own space and
 * asking the map's depth grid and named regions there. Each late update also hands the camera
 * views to the map's `keepNear`, if it has one. A map must be set before `Depth`, `Extent` or
 * `IsInRegion` is called; only `LateUpdate` does without one.
 */
#include "engine/models/Terrain.h"

#include "engine/core/Register.h"
#include "engine/models/terrain/TerrainMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(TerrainMap) {}

REGISTER(Terrain) { FIELD(m_map); }

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

void Terrain::SetMap(Ref<TerrainMap> map) { m_map = std::move(map); }

void Terrain::LateUpdate() {
    if (!m_map || !m_map->keepNear) return;
    std::vector<Frustum> views;
    for (const Handle<Camera>& camera : Camera::All()) {
        // Cameras that skip this object's layer don't count; if none sees it, `keepNear` still
        // runs, with an empty list.
        if (camera->SeesLayer(GetGameObject()->Layer())) views.push_back(camera->CalculateFrustum());
    }
    m_map->keepNear(GetTransform()->LocalToWorld(), views);
}

float Terrain::Depth(const Vector3& point) const {
    return m_map->depths.Depth(Vector2(GetTransform()->InverseTransformPoint(point)));
}

Rect Terrain::Extent() const {
    const auto corner = [&](const Vector2Int& node) {
        return Vector2(GetTransform()->TransformPoint(Vector3(m_map->depths.NodePosition(node), 0)));
    };
    return Rect::FromMinMax(corner({0, 0}), corner(m_map->depths.Cells()));
}

bool Terrain::IsInRegion(std::string_view region, const Vector3& point) const {
    const auto found = m_map->regions.find(region);
    return found != m_map->regions.end() &&
           models::Contains(found->second, Vector2(GetTransform()->InverseTransformPoint(point)));
}

}  // namespace engine
