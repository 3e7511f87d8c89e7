#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct DrawCall;

/// Draws a mesh where its object stands, each sub-mesh with the material of the same slot.
class MeshRenderer : public Renderer {
public:
    const Ref<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { m_mesh = std::move(mesh); }
    /// A mesh that only this renderer has, for code to fill: at first a copy of the shared one, or an empty one.
    Ref<Mesh> OwnMesh();

    Bounds WorldBounds() const override;
    std::vector<PartBox> PartBoxes() const override;
    void Submit(DrawList& list) override;

protected:
    void SubmitSubMeshes(DrawList& list, DrawCall call) const;

private:
    Ref<Mesh> m_mesh;
    Ref<Mesh> m_ownMesh;

    REGISTERED(MeshRenderer, Renderer);
};

}  // namespace engine
