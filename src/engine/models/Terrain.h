#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class TerrainMap;

/// Answers questions about the ground that the template key `terrain` built on this object (docs/content/terrain.md).
/// Points are in the world, and their z does not matter.
class Terrain : public Component {
public:
    Terrain();
    ~Terrain() override;

    bool IsSolid(const Vector3& point) const { return Depth(point) > 0; }
    /// How far inside the rock a point lies; negative in the open. It levels off six cells from the surface.
    float Depth(const Vector3& point) const;
    /// False for an unknown region.
    bool IsInRegion(std::string_view region, const Vector3& point) const;

    /// The box in the world that the ground spans.
    Rect Extent() const;

    void SetMap(Ref<TerrainMap> map);

private:
    Ref<TerrainMap> m_map;

    REGISTERED(Terrain, Component);
};

}  // namespace engine
