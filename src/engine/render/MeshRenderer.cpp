#include "engine/render/MeshRenderer.h"

#include "engine/core/Register.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(MeshRenderer) { OPTIONAL_FIELD_AS(m_mesh, "mesh"); }

Ref<Mesh> MeshRenderer::OwnMesh() {
    if (!m_mesh || m_mesh != m_ownMesh) m_mesh = m_ownMesh = New<Mesh>(m_mesh ? m_mesh->Geometry() : MeshData());
    return m_mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    return (m_mesh ? m_mesh->LocalBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (m_mesh) SubmitSubMeshes(list, {.toWorld = GetTransform()->LocalToWorld()});
}

// Spare materials draw the last sub-mesh again, and spare sub-meshes take the last material.
void MeshRenderer::SubmitSubMeshes(DrawList& list, DrawCall call) const {
    call.mesh = m_mesh.Get();
    for (int slot = 0; slot < std::max(MaterialCount(), m_mesh->SubMeshCount()); ++slot) {
        call.subMesh = std::min(slot, m_mesh->SubMeshCount() - 1);
        call.material = &ShownMaterial(std::min(slot, MaterialCount() - 1));
        list.Add(call);
    }
}

}  // namespace engine
