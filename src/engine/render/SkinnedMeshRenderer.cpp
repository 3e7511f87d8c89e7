/*
 * Poses a mesh that follows bones on the processor. Pose makes one matrix for each bone, blends
 * them for each vertex and leaves world positions and normals in m_posed, which the next call
 * overwrites. Submit and ScreenBoxesOfBones each pose afresh, whereas WorldBounds and PartBoxes
 * leave the vertices alone and only place the mesh's box for each bone with BoneToWorld. For a
 * mesh without bones, drawing and bounds fall back to MeshRenderer.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int kBoneCells = 2;            // across and up each bone's box on the screen
constexpr float kSmallestCell = 0.001f;  // pixels, for a bone whose vertices lie in a line

/// Four floats that the compiler keeps in one register; glm's types are worked on one float at a time.
using Lanes = float __attribute__((vector_size(16)));
using Columns = std::array<Lanes, 4>;

Vector3 FirstThree(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }

Columns ToColumns(const Matrix4& matrix) {
    Columns columns;
    // Copies 16 floats at once, which relies on the matrix lying column after column without gaps,
    // as glm's do.
    std::memcpy(&columns, &matrix[0].x, sizeof(columns));
    return columns;
}

// Stops at the first weight that is not above zero, so used slots must come first: of 0.7, 0.3, 0,
// 0 two bones are read, but of 0.7, 0, 0.3, 0 only one. Nothing is scaled afterwards, so the
// weights need to add up to 1.
Columns Blend(const std::vector<Columns>& skin, const BoneWeight& weight) {
    Columns blended{};
    for (size_t slot = 0; slot < weight.bones.size() && weight.weights[slot] > 0; ++slot) {
        const Columns& bone = skin[weight.bones[slot]];
        for (size_t column = 0; column < bone.size(); ++column) blended[column] += bone[column] * weight.weights[slot];
    }
    return blended;
}

// Leaves out the fourth column, the translation. Pose adds it for positions and not for normals,
// which are directions.
Lanes Turn(const Columns& matrix, Vector3 vector) {
    return matrix[0] * vector.x + matrix[1] * vector.y + matrix[2] * vector.z;
}

}  // namespace

REGISTER(SkinnedMeshRenderer) { FIELD_AS(m_bones, "bones"); }

bool SkinnedMeshRenderer::IsSkinned() const { return SharedMesh() && SharedMesh()->HasBones(); }

// A bone that is missing, or was destroyed, stays at rest.
Matrix4 SkinnedMeshRenderer::BoneToWorld(size_t bone) const {
    if (bone < m_bones.size() && m_bones[bone]) return m_bones[bone]->LocalToWorld();
    // Pose multiplies this by the same bind pose, which cancels the inverse and leaves the
    // object's own matrix: the vertices stay where the unposed mesh has them.
    return GetTransform()->LocalToWorld() * Inverse(SharedMesh()->PoseData().bindPoses[bone]);
}

const std::vector<PosedVertex>& SkinnedMeshRenderer::Pose() {
    if (!IsSkinned()) {
        m_posed.clear();
        return m_posed;
    }
    const MeshData& geometry = SharedMesh()->PoseData();
    // Shared by all renderers to save an allocation for each pose; its content means nothing
    // beyond this call.
    static std::vector<Columns> skin;
    skin.resize(SharedMesh()->BoneBounds().size());
    for (size_t bone = 0; bone < skin.size(); ++bone) {
        // Read from right to left: the bind pose takes a vertex from mesh space to the bone's, and
        // the bone's matrix takes it on to the world.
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

std::vector<Rect> SkinnedMeshRenderer::ScreenBoxesOfBones(const Camera& camera) {
    const std::vector<PosedVertex>& posed = Pose();
    // With no posed vertices there is at most one box, round the whole bounds.
    if (posed.empty()) {
        const std::optional<Rect> whole = camera.ScreenBoxOf(WorldBounds());
        return whole ? std::vector<Rect>{*whole} : std::vector<Rect>{};
    }
    const auto grow = [](std::optional<Rect>& box, Vector2 at) {
        box = box ? Rect::FromMinMax(glm::min(box->Min(), at), glm::max(box->Max(), at)) : Rect(at, kZero2);
    };
    // First each bone's box, then the boxes of its vertices in each cell of a grid over it, which leave out the water
    // between a fin and the body that one box would hold.
    const std::vector<BoneWeight>& weights = SharedMesh()->PoseData().boneWeights;
    std::vector<std::pair<uint16_t, Vector2>> points;
    std::vector<std::optional<Rect>> bones(SharedMesh()->BoneBounds().size());
    for (size_t index = 0; index < posed.size() && index < weights.size(); ++index) {
        const Vector3 point = camera.WorldToScreenPoint(posed[index].position);
        if (point.z < camera.nearClipPlane) continue;
        // The first slot is taken to hold the bone that moves the vertex most.
        const uint16_t bone = weights[index].bones[0];
        points.emplace_back(bone, ToVector2(point));
        grow(bones.at(bone), ToVector2(point));
    }
    std::vector<std::optional<Rect>> cells(bones.size() * kBoneCells * kBoneCells);
    for (const auto& [bone, at] : points) {
        const Rect& box = *bones[bone];
        // The vertex's place in its bone's box as a share of each side. The floor on the size
        // avoids dividing by zero when the box is flat, and the cap below 1 keeps the far edge in
        // the last cell: 0.999 x 2 is cut to 1, where 1 x 2 would give a cell that does not exist.
        const Vector2 through =
            glm::clamp((at - box.Min()) / glm::max(box.Size(), Vector2(kSmallestCell)), 0.0f, 0.999f);
        const glm::ivec2 cell(through * static_cast<float>(kBoneCells));
        // Each bone owns four cells in a row: bone 3 has 12 to 15, and its cell (1, 0) is (3 x 2 +
        // 0) x 2 + 1 = 13.
        grow(cells[(bone * kBoneCells + cell.y) * kBoneCells + cell.x], at);
    }
    std::vector<Rect> shown;
    for (const std::optional<Rect>& cell : cells) {
        if (cell) shown.push_back(*cell);
    }
    return shown;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!IsSkinned()) return MeshRenderer::WorldBounds();
    const std::vector<PartBox> parts = PartBoxes();
    if (parts.empty()) return MeshRenderer::WorldBounds();
    // Starts from the first part rather than an empty box, which could draw the world's origin
    // into the result.
    Bounds whole = parts.front().box.Transformed(parts.front().toWorld);
    for (const PartBox& part : parts) whole.Encapsulate(part.box.Transformed(part.toWorld));
    return whole;
}

std::vector<Renderer::PartBox> SkinnedMeshRenderer::PartBoxes() const {
    if (!IsSkinned()) return MeshRenderer::PartBoxes();
    const std::vector<Bounds>& boxes = SharedMesh()->BoneBounds();
    std::vector<PartBox> parts;
    for (size_t bone = 0; bone < boxes.size(); ++bone) {
        // Bones with a negative extent are skipped, so a place in this list is not a bone's
        // number.
        if (boxes[bone].extents.x >= 0) parts.push_back({boxes[bone], BoneToWorld(bone)});
    }
    return parts;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!IsSkinned()) return MeshRenderer::Submit(list);
    // A negative determinant means a mirroring, as a scale of (-1, 1, 1) gives. The first bone
    // answers for the whole mesh.
    SubmitSubMeshes(list, {.posed = Pose(), .mirrored = glm::determinant(glm::mat3(BoneToWorld(0))) < 0});
}

}  // namespace engine
