#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Workers.h"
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
    /// Of ground that waits (see `PrepareAhead`), begins to mesh again on spare cores what it let go of, so that the
    /// frame that first draws it need not. Only the main thread may call it.
    void MakeReady() const;

    /// Starts building the ground of these terrain files on spare cores, and keeps it for good: every object that names
    /// one of them later shares the meshes, the collider's mesh and the map, and meshes nothing. For ground that a run
    /// may show at any moment, or, at normal priority, for ground that a screen will soon wait for. Only the main
    /// thread may call it, as the two below. The ground of the files that are also `waiting`, which a run shows only
    /// now and then, lets go of its meshes at each change of scene, and meshes them again when they are next drawn.
    static void PrepareAhead(const std::vector<std::string>& paths, Workers::Priority priority = Workers::Priority::Low,
                             const std::vector<std::string>& waiting = {});
    /// Waits for a terrain file asked for ahead, or builds it now if no thread has begun it yet.
    static void FinishPreparing(std::string_view path);

protected:
    /// Of ground kept for good, holds the meshes near what the cameras see.
    void LateUpdate() override;

private:
    Ref<TerrainMap> m_map;

    REGISTERED(Terrain, Component);
};

}  // namespace engine
