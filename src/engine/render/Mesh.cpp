/*
 * Keeps a mesh's geometry as plain lists, compressed or packed, and changes its form as callers
 * need. The first call that needs the lists of a compressed mesh decompresses them for good. Once
 * Gpu has uploaded a mesh that has a source, the lists can be let go of, and that source makes
 * them again when they are read or uploaded anew. Bounds are measured before an upload, while the
 * positions are still there. Much of this happens in const methods, so even a read can change what
 * the mesh holds.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/core/Timeline.h"
#include "engine/render/CompressedMesh.h"
#include "engine/render/PackedMesh.h"
#include "engine/render/gl/GpuMesh.h"

namespace engine {
namespace {

/// Grows round points; its size is negative until it has one.
struct BoxBuilder {
    // Starts inside out, so that the first point sets both corners.
    Vector3 min{kFloatMax};
    Vector3 max{-kFloatMax};

    void Add(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds Result() const { return min.x <= max.x ? Bounds::FromMinMax(min, max) : Bounds(kZero3, -kOne3); }
};

}  // namespace

REGISTER(Mesh) {}

// Each cross product is twice as long as its triangle's area, so large triangles weigh more in a
// shared vertex's normal. A vertex that no triangle uses gets kUp, which avoids dividing by zero.
// An index out of range throws from at() before the normals are touched.
void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), kZero3);
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span corners(&indices[first], 3);
        const Vector3 origin = positions.at(corners[0]);
        const Vector3 areaNormal = Cross(positions.at(corners[1]) - origin, positions.at(corners[2]) - origin);
        for (uint32_t corner : corners) normals[corner] += areaNormal;
    }
    // Not Normalized(): the sums of small triangles are shorter than its threshold.
    for (Vector3& normal : normals) normal = SqrMagnitude(normal) > 0 ? normal / Magnitude(normal) : kUp;
}

void MeshData::Validate(std::string_view name) const {
    const auto require = [name](bool holds, std::string_view problem) {
        if (!holds) throw StateError(fmt::format("The mesh '{}' has {}", name, problem));
    };
    const size_t count = positions.size();
    for (size_t size :
         {normals.size(), colors.size(), uvs.size(), glows.size(), sways.size(), paints.size(), boneWeights.size()}) {
        require(size == 0 || size == count, "vertex lists of different lengths");
    }
    require(indices.size() % 3 == 0, "an unfinished triangle");
    // The test for empty must come first, since the maximum of an empty range is undefined.
    require(indices.empty() || std::ranges::max(indices) < count, "an index beyond its vertices");
    require(std::ranges::is_sorted(subMeshStarts), "sub-meshes out of order");
    require(subMeshStarts.empty() || subMeshStarts.back() <= indices.size(), "a sub-mesh beyond its end");
    for (const BoneWeight& weight : boneWeights) {
        // Checks every bone that the weight names, whatever its share, because Measure uses them
        // as indices unchecked.
        require(std::ranges::max(weight.bones) < bindPoses.size(), "a weight for a bone without a bind pose");
    }
}

// Needs geometry that has passed Validate. Each vertex counts only towards its first bone, in that
// bone's own space. A bone that is first for no vertex gets the negative box, so the list still
// has one entry for each bind pose.
std::pair<Bounds, std::vector<Bounds>> MeshData::Measure() const {
    BoxBuilder whole;
    std::vector<BoxBuilder> bones(bindPoses.size());
    for (size_t index = 0; index < positions.size(); ++index) {
        const Vector3 position = positions[index];
        whole.Add(position);
        if (boneWeights.empty()) continue;
        const uint16_t bone = boneWeights[index].bones[0];
        bones[bone].Add(MultiplyPoint(bindPoses[bone], position));
    }
    std::vector<Bounds> boneBounds;
    for (const BoxBuilder& box : bones) boneBounds.push_back(box.Result());
    return {positions.empty() ? Bounds() : whole.Result(), std::move(boneBounds)};
}

Mesh::Mesh() = default;
Mesh::Mesh(MeshData geometry) : m_geometry(std::move(geometry)) {}

Mesh::Mesh(PackedMesh packed) : m_packed(std::make_unique<const PackedMesh>(std::move(packed))) {
    m_bounds = m_packed->bounds;
    m_measured = true;
}

// The shell brings the bounds and the count is given apart, so both can be asked for before the
// source has made the geometry.
Mesh::Mesh(PackedMesh shell, size_t indexCount, std::shared_ptr<PackedSource> source) : Mesh(std::move(shell)) {
    if (!m_packed->vertices.empty() || !m_packed->indices.empty())
        throw ArgumentError("A mesh that starts let go of holds no geometry");
    m_packedIndexCount = indexCount;
    m_packedSource = std::move(source);
}

Mesh::Mesh(CompressedMesh compressed) : m_compressed(std::make_unique<const CompressedMesh>(std::move(compressed))) {
    m_geometry.subMeshStarts = m_compressed->subMeshStarts;
    m_bounds = m_compressed->bounds;
    m_boneBounds = m_compressed->boneBounds;
    m_measured = true;
}

Mesh::~Mesh() = default;

const MeshData& Mesh::Geometry() const {
    Decompress();
    if (m_released) {
        Restore();
        // Stops Gpu from releasing the lists again, since a caller has shown that it reads them
        // after an upload.
        m_kept = true;
    }
    return m_geometry;
}

// Leaves the mesh in the form it is in, neither decompressing nor restoring it.
MeshData Mesh::GeometryCopy() const {
    if (m_compressed) return m_compressed->Decompressed();
    return m_released ? m_source() : m_geometry;
}

// Restoring must come before the source is dropped. With no source, Gpu can't release the edited
// lists, which nothing could make again. The bounds and the GPU copy are dropped at the call
// itself, so call it anew for changes made after either has been asked for again.
MeshData& Mesh::Edit() {
    Decompress();
    if (m_released) Restore();
    m_source = nullptr;
    m_measured = false;
    m_gpu.reset();
    m_packed.reset();
    return m_geometry;
}

void Mesh::SetSource(std::function<MeshData()> source) { m_source = std::move(source); }

bool Mesh::HasBones() const { return m_compressed ? m_compressed->HasBones() : !m_geometry.boneWeights.empty(); }

// Does not restore a released mesh: Release keeps the positions, normals, weights and bind poses
// of a mesh with bones, but its other vertex lists and indices are empty by then.
const MeshData& Mesh::PoseData() const {
    Decompress();
    return m_geometry;
}

const PackedMesh* Mesh::Packed() const {
    if (m_packedSource) {
        // Held by a copy, because SetPacked clears the member while MakeAgain is still running. A
        // member still set afterwards means that the source did not deliver.
        const std::shared_ptr<PackedSource> source = m_packedSource;
        source->MakeAgain();
        if (m_packedSource) throw StateError(fmt::format("The mesh '{}' was not made again", Name()));
    }
    return m_packed.get();
}

void Mesh::LetGoOfPacked(std::shared_ptr<PackedSource> source) {
    if (!HoldsPacked()) return;
    // Noted before the shell takes over, so that TriangleCount can answer without making the
    // geometry again: 36 indices are 12 triangles.
    m_packedIndexCount = m_packed->indices.size();
    m_packed = std::make_unique<const PackedMesh>(m_packed->Shell());
    m_packedSource = std::move(source);
}

void Mesh::SetPacked(PackedMesh packed) {
    m_packed = std::make_unique<const PackedMesh>(std::move(packed));
    m_packedSource = nullptr;
    m_bounds = m_packed->bounds;
    m_measured = true;
}

size_t Mesh::TriangleCount() const {
    if (m_packed) return (m_packedSource ? m_packedIndexCount : m_packed->indices.size()) / 3;
    return IndexCount() / 3;
}

size_t Mesh::VertexCount() const {
    if (m_compressed) return m_compressed->VertexCount();
    return m_released ? m_vertexCount : m_geometry.positions.size();
}

size_t Mesh::IndexCount() const {
    if (m_compressed) return m_compressed->IndexCount();
    return m_released ? m_indexCount : m_geometry.indices.size();
}

// Call it only with a source set, since Restore has nothing else to build from. The counts are
// noted before the lists go, and a mesh with bones keeps what posing it on the CPU needs.
void Mesh::Release() const {
    m_vertexCount = m_geometry.positions.size();
    m_indexCount = m_geometry.indices.size();
    MeshData kept{.subMeshStarts = std::move(m_geometry.subMeshStarts)};
    if (HasBones()) {
        kept.positions = std::move(m_geometry.positions);
        kept.normals = std::move(m_geometry.normals);
        kept.boneWeights = std::move(m_geometry.boneWeights);
        kept.bindPoses = std::move(m_geometry.bindPoses);
    }
    m_geometry = std::move(kept);
    m_released = true;
}

void Mesh::Restore() const {
    m_geometry = m_source();
    m_released = false;
}

void Mesh::Decompress() const {
    if (!m_compressed) return;
    m_geometry = m_compressed->Decompressed();
    m_compressed.reset();
}

const Bounds& Mesh::LocalBounds() const {
    Measure();
    return m_bounds;
}

const std::vector<Bounds>& Mesh::BoneBounds() const {
    Measure();
    return m_boneBounds;
}

void Mesh::Validate() const {
    Decompress();
    m_geometry.Validate(Name());
}

// If validation throws, the mesh stays unmeasured, and the next call checks it again.
void Mesh::Measure() const {
    if (m_measured) return;
    Validate();
    std::tie(m_bounds, m_boneBounds) = m_geometry.Measure();
    m_measured = true;
}

Ref<Mesh> Mesh::Quad() {
    static const Ref<Mesh> quad =
        New<Mesh>(MeshData{.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                           .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                           .indices = {0, 1, 2, 0, 2, 3}});
    return quad;
}

GpuMesh& Mesh::Gpu(bool posed) const {
    Measure();
    // A buffer made for posed drawing lacks positions, so a later plain draw builds a full one; a
    // full one serves both.
    if (!m_gpu || !m_gpu->IsAlive() || !(posed || m_gpu->HoldsPositions())) {
        const Timeline::Span part(Timeline::Kind::Upload, "mesh");
        Decompress();
        if (m_released) Restore();
        m_gpu = std::make_unique<GpuMesh>(m_geometry, !posed);
        // Releases only what the source can bring back and nobody has read since an earlier
        // release. Positions must also remain somewhere, in the buffer or in the lists kept for
        // bones.
        if (m_source && !m_kept && (m_gpu->HoldsPositions() || HasBones())) Release();
    }
    return *m_gpu;
}

}  // namespace engine
