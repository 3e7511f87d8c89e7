#include "engine/physics/MeshCollider.h"

#include "engine/core/Register.h"
#include "engine/physics/dynamics/Shape.h"
#include "engine/physics/dynamics/TriangleMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(MeshCollider) { OPTIONAL_FIELD_AS(m_mesh, "mesh"); }

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_baked.reset();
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
    return [this, scale, &geometry = Geometry()] {
        try {
            m_baked = std::make_shared<dynamics::TriangleMesh>(geometry.positions, geometry.indices, scale);
            m_bakedScale = scale;
        } catch (...) {  // `WorldShape` tries again and reports it
        }
    };
}

}  // namespace engine
