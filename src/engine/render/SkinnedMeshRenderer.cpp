#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Register.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// Four floats that the compiler keeps in one register; glm's types are worked on one float at a time.
using Lanes = float __attribute__((vector_size(16)));
using Columns = std::array<Lanes, 4>;

Vector3 FirstThree(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }

Columns ToColumns(const Matrix4& matrix) {
    Columns columns;
    std::memcpy(&columns, &matrix[0].x, sizeof(columns));
    return columns;
}

Columns Blend(const std::vector<Columns>& skin, const BoneWeight& weight) {
    Columns blended{};
    for (size_t slot = 0; slot < weight.bones.size() && weight.weights[slot] > 0; ++slot) {
        const Columns& bone = skin[weight.bones[slot]];
        for (size_t column = 0; column < bone.size(); ++column) blended[column] += bone[column] * weight.weights[slot];
    }
    return blended;
}

Lanes Turn(const Columns& matrix, Vector3 vector) {
    return matrix[0] * vector.x + matrix[1] * vector.y + matrix[2] * vector.z;
}

}  // namespace

REGISTER(SkinnedMeshRenderer) { FIELD_AS(m_bones, "bones"); }

bool SkinnedMeshRenderer::IsSkinned() const { return SharedMesh() && SharedMesh()->HasBones(); }

// A bone that is missing, or was destroyed, stays at rest.
Matrix4 SkinnedMeshRenderer::BoneToWorld(size_t bone) const {
    if (bone < m_bones.size() && m_bones[bone]) return m_bones[bone]->LocalToWorld();
    return GetTransform()->LocalToWorld() * Inverse(SharedMesh()->PoseData().bindPoses[bone]);
}

const std::vector<PosedVertex>& SkinnedMeshRenderer::Pose() {
    if (!IsSkinned()) {
        m_posed.clear();
        return m_posed;
    }
    const MeshData& geometry = SharedMesh()->PoseData();
    static std::vector<Columns> skin;
    skin.resize(SharedMesh()->BoneBounds().size());
    for (size_t bone = 0; bone < skin.size(); ++bone) {
        skin[bone] = ToColumns(BoneToWorld(bone) * geometry.bindPoses[bone]);
    }
    m_posed.resize(geometry.positions.size());
    for (size_t index = 0; index < m_posed.size(); ++index) {
        const Columns matrix = Blend(skin, geometry.boneWeights[index]);
        m_posed[index] = {FirstThree(Turn(matrix, geometry.positions[index]) + matrix[3]),
                          FirstThree(Turn(matrix, geometry.normals.empty() ? kBack : geometry.normals[index]))};
    }
    return m_posed;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!IsSkinned()) return MeshRenderer::WorldBounds();
    const std::vector<Bounds>& boxes = SharedMesh()->BoneBounds();
    std::optional<Bounds> whole;
    for (size_t bone = 0; bone < boxes.size(); ++bone) {
        if (boxes[bone].extents.x < 0) continue;
        const Bounds box = boxes[bone].Transformed(BoneToWorld(bone));
        if (!whole) whole = box;
        whole->Encapsulate(box);
    }
    return *whole;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!IsSkinned()) return MeshRenderer::Submit(list);
    SubmitSubMeshes(list, {.posed = Pose(), .mirrored = glm::determinant(glm::mat3(BoneToWorld(0))) < 0});
}

}  // namespace engine
