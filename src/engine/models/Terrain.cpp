#include "engine/models/Terrain.h"

#include "engine/core/Register.h"
#include "engine/models/terrain/TerrainMap.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(TerrainMap) {}

REGISTER(Terrain) { FIELD(m_map); }

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

void Terrain::SetMap(Ref<TerrainMap> map) { m_map = std::move(map); }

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
