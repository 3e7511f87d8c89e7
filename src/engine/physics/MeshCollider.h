#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;
struct MeshData;

namespace dynamics {
class TriangleMesh;
}

/// One-sided triangles, for terrain and other scenery: rays and bodies pass through from behind, and two meshes never
/// meet. Moving one is cheap; scaling one rebuilds it. Without a mesh it takes that of its object's MeshRenderer.
class MeshCollider final : public Collider {
public:
    const Ref<Mesh>& SharedMesh() const { return m_mesh; }
    /// Set it again after editing the mesh.
    void SetSharedMesh(Ref<Mesh> mesh);

private:
    dynamics::Shape WorldShape(const Transform& transform) const override;
    std::function<void()> ReadyAhead(const Transform& transform) const override;
    const MeshData& Geometry() const;

    struct Baking;

    Ref<Mesh> m_mesh;

    mutable std::shared_ptr<const dynamics::TriangleMesh> m_baked;
    mutable Vector3 m_bakedScale{};
    mutable std::shared_ptr<Baking> m_baking;  // handed to worker threads; the tree for the scale it names

    REGISTERED(MeshCollider, Collider);
};

}  // namespace engine
