#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/models/geometry/Surface.h"
#include "engine/models/terrain/DepthField.h"
#include "engine/render/Mesh.h"
#include "engine/render/PackedMesh.h"

namespace engine::models {

/// Colours by height: (y, colour), from the top down.
using Strata = std::vector<std::pair<float, Vector4>>;

/// A stretch of ground in colours of its own, which fade out beyond its box.
struct GroundZone {
    Rect box;
    float fade = 20;
    Vector4 rock, sand;
};

struct GroundStyle {
    Strata rock, sand;
    std::vector<GroundZone> zones;
    float sandDepth = 0.9f;  // on level ground
    float z = 0;             // of the plane that the outlines lie in
    float front = 1.5f;      // how far the ground reaches towards the camera before it rounds off
    float back = 9;          // and how far away from it
    uint32_t seed = 0;
};

/// One layer of a terrain: the outlines of a field, extruded in depth, with a rounded rock face towards the camera and
/// sand on what faces up.
class Ground {
public:
    Ground() = default;
    Ground(DepthField field, GroundStyle style) : m_field(std::move(field)), m_style(std::move(style)) {}

    /// Of the one mesh that holds all the deep rock, in `Meshes::places`.
    static constexpr uint32_t kDeepRock = UINT32_MAX;

    struct Meshes {
        std::vector<PackedMesh> chunks;   // small enough to be culled
        std::vector<uint32_t> places;     // for each chunk, where `MeshChunk` makes it again; or `kDeepRock`
        std::vector<size_t> indexCounts;  // of each chunk's geometry, also of a shell
        std::vector<DepthField::Edge> surface;
    };
    /// Works on all cores, unless the work cache holds the meshes of the same ground from an earlier process.
    Meshes Build() const;
    /// As `Build`, but of each chunk other than the deep rock only its shell (`PackedMesh::Shell`), for ground whose
    /// chunks `MeshChunk` makes when they are needed. No more than a few chunks are held whole at any moment.
    Meshes BuildShells() const;
    /// One chunk of `Build`'s meshes again, the same to the byte, on the calling thread alone. Not for `kDeepRock`.
    PackedMesh MeshChunk(uint32_t place) const;

    /// The surface that `Build` gives, without the work of the meshes.
    std::vector<DepthField::Edge> TraceSurface() const;

    /// The surface as a band across the play plane, facing the water.
    MeshData BuildCollider(const std::vector<DepthField::Edge>& surface) const;

    /// Where the surface that passes through `point` lies at `z` behind the layer's plane.
    Vector3 SurfaceAt(const Vector2& point, float z) const;

    /// Where the rock face that looks at the camera lies over a point inside the rock.
    Vector3 FaceAt(const Vector2& point) const { return FaceVertex({point, m_field.Depth(point)}).position; }

    const DepthField& Depths() const { return m_field; }
    /// Keeps the depths in less room (`DepthField::Pack`), once the work that reads them most is done.
    void PackDepths() { m_field.Pack(); }
    const GroundStyle& Style() const { return m_style; }

private:
    struct Chunk;
    struct Scratch;

    Meshes BuildOrRead(bool shells) const;
    Meshes BuildAnew(bool shells) const;
    /// The key of these meshes, or their shells, in the work cache; empty when it is off.
    std::string CacheKey(bool shells) const;

    /// The least and the greatest depth in a chunk.
    std::pair<float, float> DepthRange(const Vector2Int& first) const;
    Chunk BuildChunk(const Vector2Int& first, Scratch& scratch) const;
    Vertex FaceVertex(const DepthField::CellCorner& corner) const;
    Vertex WallVertex(const Vector2& point, float z) const;
    Vector4 Zoned(Vector4 color, const Vector3& position, Vector4 GroundZone::* zoneColor) const;
    float SandLeft(const Vector2& point, const Vector2& outward, float depth) const;
    float PaleBed(const Vector2& point, float depthShare) const;
    Vector4 RockColor(const Vector3& position, float depthShare) const;

    DepthField m_field;
    GroundStyle m_style;
};

}  // namespace engine::models
