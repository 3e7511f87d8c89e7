#include "engine/physics/MeshCollider.h"

#include <mutex>

#include "engine/core/Register.h"
#include "engine/physics/dynamics/Shape.h"
#include "engine/physics/dynamics/TriangleMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// A tree being built for one scale, from a copy of the geometry, so that the mesh may change or go meanwhile. The
/// first to ask builds it, on whichever thread; the others wait for that.
struct MeshCollider::Baking {
    Baking(const MeshData& geometry, Vector3 size)
        : scale(size), positions(geometry.positions), indices(geometry.indices) {}

    void Build() {
        std::call_once(once, [this] {
            try {
                result = std::make_shared<dynamics::TriangleMesh>(positions, indices, scale);
            } catch (...) {  // `WorldShape` tries again and reports it
            }
            positions = {};
            indices = {};
        });
    }

    const Vector3 scale;
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
    std::once_flag once;
    std::shared_ptr<const dynamics::TriangleMesh> result;
};

REGISTER(MeshCollider) { OPTIONAL_FIELD_AS(m_mesh, "mesh"); }

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_baked.reset();
    m_baking.reset();
    ShapeChanged();
}

const MeshData& MeshCollider::Geometry() const {
    const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    const Ref<Mesh> mesh = m_mesh || !renderer ? m_mesh : renderer->SharedMesh();
    static const MeshData kNothing;
    return mesh ? mesh->Geometry() : kNothing;  // the renderer or this collider keeps the mesh
}

dynamics::Shape MeshCollider::WorldShape(const Transform& transform) const {
    const Vector3 scale = transform.LossyScale();
    if (m_baking && Approximately(scale, m_baking->scale)) {
        m_baking->Build();
        if (m_baking->result) {
            m_baked = m_baking->result;
            m_bakedScale = m_baking->scale;
        }
    }
    m_baking.reset();
    if (!m_baked || !Approximately(scale, m_bakedScale)) {
        const MeshData& geometry = Geometry();
        m_baked = std::make_shared<dynamics::TriangleMesh>(geometry.positions, geometry.indices, scale);
        m_bakedScale = scale;
    }
    return {{transform.Position(), transform.Rotation(), kZero3, 0}, m_baked};
}

std::function<void()> MeshCollider::ReadyAhead(const Transform& transform) const {
    const Vector3 scale = transform.LossyScale();
    if (m_baked && Approximately(scale, m_bakedScale)) return {};
    if (!m_baking || !Approximately(scale, m_baking->scale)) m_baking = std::make_shared<Baking>(Geometry(), scale);
    return [baking = m_baking] { baking->Build(); };
}

}  // namespace engine
