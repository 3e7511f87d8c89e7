#include "engine/render/CompressedMesh.h"

#include <cstring>
#include <type_traits>

#include "engine/platform/Compression.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr size_t kSways = 5, kBoneWeights = 7;

/// Calls `visit` with each list that the bytes hold, in their order.
template <class Geometry, class Visit>
void ForEachList(Geometry& mesh, Visit visit) {
    visit(mesh.positions);
    visit(mesh.normals);
    visit(mesh.colors);
    visit(mesh.uvs);
    visit(mesh.glows);
    visit(mesh.sways);
    visit(mesh.paints);
    visit(mesh.boneWeights);
    visit(mesh.bindPoses);
    visit(mesh.indices);
}

// The math types' copies are not trivial in name, but they copy their bytes, as the work cache relies on too.
template <class T>
size_t SizeOf(const std::vector<T>& list) {
    static_assert(std::is_standard_layout_v<T>);
    return list.size() * sizeof(T);
}

}  // namespace

CompressedMesh CompressedMesh::Compress(MeshData geometry, std::string_view name) {
    geometry.Validate(name);
    CompressedMesh compressed;
    std::tie(compressed.bounds, compressed.boneBounds) = geometry.Measure();
    compressed.subMeshStarts = std::move(geometry.subMeshStarts);
    size_t size = 0;
    ForEachList(geometry, [&](const auto& values) { size += SizeOf(values); });
    Bytes whole;
    whole.reserve(size);
    size_t list = 0;
    ForEachList(geometry, [&](auto& values) {
        compressed.counts[list++] = values.size();
        if (!values.empty()) whole.append(reinterpret_cast<const char*>(values.data()), SizeOf(values));
        values = {};  // so that the geometry is not held twice over meanwhile
    });
    compressed.bytes = Compression::LzfCompress(whole);
    compressed.bytes.shrink_to_fit();  // the compressor leaves room to spare
    return compressed;
}

MeshData CompressedMesh::Decompressed() const {
    MeshData geometry;
    size_t list = 0, size = 0;
    ForEachList(geometry, [&](auto& values) {
        values.resize(counts[list++]);
        size += SizeOf(values);
    });
    std::vector<uint8_t> whole(size);
    Compression::LzfDecompressInto(bytes, whole);
    size_t at = 0;
    ForEachList(geometry, [&](auto& values) {
        if (!values.empty()) std::memcpy(values.data(), whole.data() + at, SizeOf(values));
        at += SizeOf(values);
    });
    geometry.subMeshStarts = subMeshStarts;
    return geometry;
}

bool CompressedMesh::HasBones() const { return counts[kBoneWeights] > 0; }

bool CompressedMesh::Sways() const { return counts[kSways] > 0; }

}  // namespace engine
