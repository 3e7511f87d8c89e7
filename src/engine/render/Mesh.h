#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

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
};

/// Geometry that renderers share. It lives in main memory and goes to the graphics driver when it is first drawn.
/// Packed geometry stays in main memory alone and is drawn from there; it has no `Geometry()`.
class Mesh : public Asset {
public:
    Mesh();
    explicit Mesh(MeshData geometry);
    explicit Mesh(PackedMesh packed);
    ~Mesh() override;

    const MeshData& Geometry() const { return m_geometry; }
    /// The geometry, to be changed now; call it anew for each later change.
    MeshData& Edit();
    void Clear() { Edit() = {}; }

    /// Null unless the mesh was made packed.
    const PackedMesh* Packed() const { return m_packed.get(); }
    size_t TriangleCount() const;

    const Bounds& LocalBounds() const;
    /// For each bone, a box in the bone's space round the vertices that it moves most; a negative size if none.
    const std::vector<Bounds>& BoneBounds() const;
    int SubMeshCount() const { return static_cast<int>(m_geometry.subMeshStarts.size()) + 1; }
    /// Throws when the lists differ in length or an index is out of range.
    void Validate() const;

    /// A square of side 1 round the origin, facing -z.
    static Ref<Mesh> Quad();

    /// The driver's copy, made when first needed. `posed` when the draw brings its own positions and normals, which
    /// the copy then need not hold; a later draw that is not posed makes it again, whole.
    GpuMesh& Gpu(bool posed = false) const;

private:
    void Measure() const;

    MeshData m_geometry;
    std::unique_ptr<const PackedMesh> m_packed;
    mutable bool m_measured = false;
    mutable Bounds m_bounds;
    mutable std::vector<Bounds> m_boneBounds;
    mutable std::unique_ptr<GpuMesh> m_gpu;

    REGISTERED(Mesh, Asset);
};

}  // namespace engine
