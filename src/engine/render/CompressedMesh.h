#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/Bytes.h"

namespace engine {

struct MeshData;

/// A mesh's geometry compressed without loss, to about a third of its size, with what a mesh must know of it before it
/// is drawn: its bounds, its counts and where its material slots begin. Models wait so, made ahead for a later load,
/// and so do those of the sharks that the menus line up, of which the player sees one or two.
struct CompressedMesh {
    /// The per-vertex lists, then the bind poses and the indices, in the order of `MeshData`.
    static constexpr size_t kLists = 10;

    Bytes bytes;                          // lzf, all the lists one after another
    std::array<size_t, kLists> counts{};  // of each list's elements
    std::vector<uint32_t> subMeshStarts;
    Bounds bounds;
    std::vector<Bounds> boneBounds;

    /// Safe on any thread. Throws as `Mesh::Validate` for geometry that a mesh would refuse; `name` is the mesh's.
    static CompressedMesh Compress(MeshData geometry, std::string_view name);
    /// The geometry again, the same to the bit.
    MeshData Decompressed() const;

    size_t VertexCount() const { return counts[0]; }
    size_t IndexCount() const { return counts[kLists - 1]; }
    bool HasBones() const;
    bool Sways() const;
};

}  // namespace engine
