#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class Camera;
class Transform;

/// Draws a mesh that follows bones, which are ordinary transforms: one for each of the mesh's bind poses, any number
/// of them. Vertices are posed on the processor, which is faster than a software driver's vertex shader.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    const std::vector<Handle<Transform>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Handle<Transform>> bones) { m_bones = std::move(bones); }

    /// The vertices in the world, as the bones now stand.
    const std::vector<PosedVertex>& Pose();
    /// Boxes of screen pixels, from the lower left corner, round the vertices that each bone moves most as the camera
    /// shows them now, in a few cells of its own: together they follow the outline far more closely than `PartBoxes`
    /// do, at the cost of a pose.
    std::vector<Rect> ScreenBoxesOfBones(const Camera& camera);

    Bounds WorldBounds() const override;
    std::vector<PartBox> PartBoxes() const override;
    void Submit(DrawList& list) override;

private:
    bool IsSkinned() const;
    Matrix4 BoneToWorld(size_t bone) const;

    std::vector<Handle<Transform>> m_bones;
    std::vector<PosedVertex> m_posed;

    REGISTERED(SkinnedMeshRenderer, MeshRenderer);
};

}  // namespace engine
