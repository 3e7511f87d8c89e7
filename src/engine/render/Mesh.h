#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

struct CompressedMesh;
class GpuMesh;
struct PackedMesh;

/// The bones that move one vertex. The weights add up to 1, largest first.
struct BoneWeight {
    std::array<uint16_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// Triangles and their vertices. Every per-vertex list but `positions` is either empty or as long as `positions`.
/// A triangle (a, b, c) faces the way of Cross(b - a, c - a): it is clockwise when seen from the front.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color32> colors;  // white when empty
    std::vector<Vector2> uvs;     // (0, 0) is a texture's lower left corner
    std::vector<float> glows;     // 0 is lit, 1 shines by itself
    std::vector<float> sways;     // how far the current moves this vertex of a plant, in world units
    // The shares of "_ColorR", "_ColorG" and "_ColorB" in red, green and blue, on materials that set them; alpha is
    // unused. In bytes, as the driver is given them.
    std::vector<Color32> paints;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4> bindPoses;  // for each bone: from the mesh's space into the bone's, at rest
    std::vector<uint32_t> indices;
    std::vector<uint32_t> subMeshStarts;  // where in `indices` the second and later material slots begin

    /// Replaces the normals by smooth ones.
    void RecalculateNormals();
    /// Throws when the lists differ in length or an index is out of range; `name` is the mesh's, for the message.
    void Validate(std::string_view name) const;
    /// The bounds of the vertices, and for each bone a box in the bone's space round the vertices that it moves most,
    /// of a negative size if none.
    std::pair<Bounds, std::vector<Bounds>> Measure() const;
};

/// Packed geometry that the meshes which share it may let go of, and that makes all of theirs again at once.
class PackedSource {
public:
    virtual ~PackedSource() = default;
    /// Hands each of its meshes that has let go of its geometry the same again (`Mesh::SetPacked`). Only the main
    /// thread calls it.
    virtual void MakeAgain() = 0;
};

/// Geometry that renderers share. It lives in main memory and goes to the graphics driver when it is first drawn.
/// Packed geometry stays in main memory alone and is drawn from there; it has no `Geometry()`. Compressed geometry
/// is decompressed when it is first asked for, or drawn.
///
/// A mesh that knows how to make its geometry again (`SetSource`) lets go of it once the driver has a copy, since the
/// software driver keeps that copy in main memory too: all of it but where its material slots begin, or, for a mesh
/// with bones, all but what posing it takes (`PoseData()`). Asking for `Geometry()` then makes it again, and keeps it
/// from then on; a driver's copy that is lost is made again from it too. Only the main thread may ask for the
/// geometry of such a mesh.
class Mesh : public Asset {
public:
    Mesh();
    explicit Mesh(MeshData geometry);
    explicit Mesh(PackedMesh packed);
    /// Packed geometry that is let go of from the start, as by `LetGoOfPacked`: `shell` is that of geometry with
    /// `indexCount` indices, which `source` makes when it is first needed.
    Mesh(PackedMesh shell, size_t indexCount, std::shared_ptr<PackedSource> source);
    explicit Mesh(CompressedMesh compressed);
    ~Mesh() override;

    const MeshData& Geometry() const;
    /// A copy of the geometry, for work that reads it once, such as a picture painted of the mesh: one that is
    /// compressed stays so, and one that has let go of its geometry makes it anew and goes on without it.
    MeshData GeometryCopy() const;
    /// The geometry, to be changed now; call it anew for each later change. The mesh forgets its source.
    MeshData& Edit();
    void Clear() { Edit() = {}; }

    /// Makes the same geometry as the mesh holds now, each time that it is called.
    void SetSource(std::function<MeshData()> source);
    /// False while the mesh has let go of its geometry, which the driver then holds alone, and while it is compressed.
    bool HoldsGeometry() const { return !m_released && !m_compressed; }
    /// True from its making until its geometry is first needed, of a mesh made compressed.
    bool IsCompressed() const { return m_compressed != nullptr; }
    /// Whether the vertices are moved by bones; known also while the geometry is let go of or compressed.
    bool HasBones() const;
    /// Of a mesh with bones, the positions, normals, bone weights and bind poses, which it keeps throughout once it
    /// has them. Only the main thread may ask for those of a compressed mesh.
    const MeshData& PoseData() const;

    /// Null unless the mesh was made packed. Packed geometry that was let go of is made again first.
    const PackedMesh* Packed() const;
    /// Lets go of the packed geometry, all but its bounds, its triangle count and where it lies, until `source` makes
    /// it again. Only the main thread may use these three.
    void LetGoOfPacked(std::shared_ptr<PackedSource> source);
    /// The packed geometry again, the same as was let go of.
    void SetPacked(PackedMesh packed);
    /// False while packed geometry is let go of.
    bool HoldsPacked() const { return m_packed && !m_packedSource; }
    size_t TriangleCount() const;
    size_t VertexCount() const;
    size_t IndexCount() const;

    const Bounds& LocalBounds() const;
    /// For each bone, a box in the bone's space round the vertices that it moves most; a negative size if none.
    const std::vector<Bounds>& BoneBounds() const;
    int SubMeshCount() const { return static_cast<int>(m_geometry.subMeshStarts.size()) + 1; }
    /// Where in the indices the second and later material slots begin; known also while the geometry is let go of or
    /// compressed.
    const std::vector<uint32_t>& SubMeshStarts() const { return m_geometry.subMeshStarts; }
    /// Throws when the lists differ in length or an index is out of range.
    void Validate() const;

    /// A square of side 1 round the origin, facing -z.
    static Ref<Mesh> Quad();

    /// The driver's copy, made when first needed. `posed` when the draw brings its own positions and normals, which
    /// the copy then need not hold; a later draw that is not posed makes it again, whole.
    GpuMesh& Gpu(bool posed = false) const;

private:
    void Measure() const;
    void Release() const;
    void Restore() const;
    void Decompress() const;

    mutable MeshData m_geometry;  // while released, only what `SubMeshStarts` and `PoseData` read; while compressed,
                                  // the former
    mutable std::unique_ptr<const CompressedMesh> m_compressed;
    std::unique_ptr<const PackedMesh> m_packed;    // while let go of, without its vertices and indices
    std::shared_ptr<PackedSource> m_packedSource;  // while let go of
    size_t m_packedIndexCount = 0;
    std::function<MeshData()> m_source;
    mutable bool m_released = false;
    mutable bool m_kept = false;       // asked for since it was last made again: never let go of again
    mutable size_t m_vertexCount = 0;  // while released
    mutable size_t m_indexCount = 0;
    mutable bool m_measured = false;
    mutable Bounds m_bounds;
    mutable std::vector<Bounds> m_boneBounds;
    mutable std::unique_ptr<GpuMesh> m_gpu;

    REGISTERED(Mesh, Asset);
};

}  // namespace engine
