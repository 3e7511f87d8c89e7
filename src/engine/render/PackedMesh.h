#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace engine {

struct MeshData;

/// Lit, still geometry in the least room that still draws it the same: positions, normals and colours, and no more.
/// Ground is made of millions of vertices that the software driver keeps in main memory, so each is 14 bytes here
/// against 44 in a `MeshData`'s upload, and its indices are 16 bits.
struct PackedMesh {
    static constexpr size_t kMostVertices = 65536;

    struct Vertex {
        std::array<int16_t, 3> position;  // in steps of `step` from `middle`
        std::array<int8_t, 3> normal;     // a unit vector, times 127
        uint8_t unused = 0;
        std::array<uint8_t, 4> color;  // red, green, blue and alpha, times 255
    };
    static_assert(sizeof(Vertex) == 14);

    // Said outright: the math types' copies are not marked noexcept, so without these a growing list of packed
    // meshes would copy every one of them, and hold the ground twice over for a moment.
    PackedMesh() = default;
    PackedMesh(PackedMesh&&) noexcept = default;
    PackedMesh& operator=(PackedMesh&&) noexcept = default;
    PackedMesh(const PackedMesh&) = default;
    PackedMesh& operator=(const PackedMesh&) = default;

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    Bounds bounds;  // of the vertices, in the mesh's own space
    Vector3 middle{0};
    float step = 1;

    /// Keeps the positions, normals and colours (white when it has none). Throws when it has more than
    /// `kMostVertices`.
    static PackedMesh Pack(const MeshData& geometry);
    /// Positions in the mesh's own space, to within half a step.
    MeshData Unpacked() const;
    /// From the packed positions to the mesh's own space.
    Matrix4 ToLocal() const;
    /// The bounds, middle and step alone, without vertices or indices: what a mesh keeps while it has let go of them.
    PackedMesh Shell() const;
    bool IsEmpty() const { return indices.empty(); }
};
static_assert(std::is_nothrow_move_constructible_v<PackedMesh>);

}  // namespace engine
