#include "engine/render/MeshRenderer.h"

#include "engine/core/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/PackedMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// A shoal of small fish would be mostly ink, and cost twice the vertices.
constexpr float kSmallestOutlined = 0.1f;
const PropertyId kOutline = "_Outline";

/// Only what has bones is outlined, which sets the actors off from the scenery.
bool WantsOutline(const DrawCall& call) {
    const Material& material = *call.material;
    return !call.posed.empty() && material.GetFloat(kOutline) > 0 &&
           material.EffectiveState().blend == BlendMode::Opaque;
}

/// The longer side of a box as a share of the picture's height.
float ShareOfPicture(const Viewpoint& view, const Bounds& box) {
    const float distance = view.orthographic ? 1 : Distance(view.position, box.center);
    return std::max(box.extents.x, box.extents.y) * view.projection[1][1] / distance;
}

void AddOutline(DrawList& list, DrawCall call) {
    static const Ref<Material> ink = Material::Default("Standard/Outline");
    call.overrides = std::exchange(call.material, ink.Get());
    list.Add(call);
}

}  // namespace

REGISTER(MeshRenderer) { OPTIONAL_FIELD_AS(m_mesh, "mesh"); }

Ref<Mesh> MeshRenderer::OwnMesh() {
    if (!m_mesh || m_mesh != m_ownMesh) m_mesh = m_ownMesh = New<Mesh>(m_mesh ? m_mesh->Geometry() : MeshData());
    return m_mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    return (m_mesh ? m_mesh->LocalBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

std::vector<Renderer::PartBox> MeshRenderer::PartBoxes() const {
    return {{m_mesh ? m_mesh->LocalBounds() : Bounds(), GetTransform()->LocalToWorld()}};
}

void MeshRenderer::Submit(DrawList& list) {
    if (!m_mesh) return;
    const Matrix4 toWorld = GetTransform()->LocalToWorld();
    const PackedMesh* packed = m_mesh->Packed();
    SubmitSubMeshes(list, {.toWorld = packed ? toWorld * packed->ToLocal() : toWorld});
}

// Spare materials draw the last sub-mesh again, and spare sub-meshes take the last material.
void MeshRenderer::SubmitSubMeshes(DrawList& list, DrawCall call) const {
    call.mesh = m_mesh.Get();
    for (int slot = 0; slot < std::max(MaterialCount(), m_mesh->SubMeshCount()); ++slot) {
        call.subMesh = std::min(slot, m_mesh->SubMeshCount() - 1);
        call.material = &ShownMaterial(std::min(slot, MaterialCount() - 1));
        list.Add(call);
        if (WantsOutline(call) && ShareOfPicture(list.View(), WorldBounds()) > kSmallestOutlined) {
            AddOutline(list, call);
        }
    }
}

}  // namespace engine
