#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/PackedMesh.h"

namespace engine {
namespace {

// The most vertices that 16-bit indices can number.
constexpr size_t kShortIndexVertices = 65536;

// The locations in common.glsl.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kExtra };

struct PackedVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 uvAndSway;
    uint32_t color;
    uint32_t paintsAndGlow;
};
// The driver's copy takes each pair of neighbours in one piece.
static_assert(offsetof(PackedVertex, normal) == offsetof(PackedVertex, position) + sizeof(Vector3));
static_assert(offsetof(PackedVertex, paintsAndGlow) == offsetof(PackedVertex, color) + sizeof(uint32_t));

template <class T>
T ValueOr(const std::vector<T>& values, size_t index, T fallback) {
    return values.empty() ? fallback : values[index];
}

PackedVertex Pack(const MeshData& geometry, size_t index) {
    const Color paints = ValueOr(geometry.paints, index, Color32());
    return {geometry.positions[index], ValueOr(geometry.normals, index, kBack),
            Vector3(ValueOr(geometry.uvs, index, kZero2), ValueOr(geometry.sways, index, 0.0f)),
            ValueOr(geometry.colors, index, Color32(Color::kWhite)).packed,
            Color(paints.r, paints.g, paints.b, ValueOr(geometry.glows, index, 0.0f)).Packed()};
}

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Bytes are read as shares of their largest value; shorts as they are.
void PointAt(Attribute attribute, int size, GLenum type, int stride, const void* first) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE || type == GL_BYTE, stride, first);
}

// Where each part of a vertex lies in the driver's copy, whose parts are those of a `PackedVertex` less those that
// nothing reads. The driver then reads the constants that `Bind` gives in their place: zero for the texture
// coordinates and sway, as the copy would have held them, and nothing for positions and normals, which posed draws
// bring along.
struct Layout {
    bool positions;  // and normals
    bool uvs;        // and sway

    size_t UvsAt() const { return positions ? 2 * sizeof(Vector3) : 0; }
    size_t ColorAt() const { return UvsAt() + (uvs ? sizeof(Vector3) : 0); }
    size_t Stride() const { return ColorAt() + 2 * sizeof(uint32_t); }
};

void UploadVertices(const MeshData& geometry, const Layout& layout) {
    std::vector<std::byte> bytes(geometry.positions.size() * layout.Stride());
    for (size_t index = 0; index < geometry.positions.size(); ++index) {
        const PackedVertex vertex = Pack(geometry, index);
        std::byte* at = &bytes[index * layout.Stride()];
        if (layout.positions) std::memcpy(at, &vertex.position, 2 * sizeof(Vector3));
        if (layout.uvs) std::memcpy(at + layout.UvsAt(), &vertex.uvAndSway, sizeof(Vector3));
        std::memcpy(at + layout.ColorAt(), &vertex.color, 2 * sizeof(uint32_t));
    }
    glBufferData(GL_ARRAY_BUFFER, std::span(bytes).size_bytes(), bytes.data(), GL_STATIC_DRAW);
}

std::span<const uint32_t> QuadIndices(size_t quads) {
    constexpr std::array<uint32_t, 6> kCorners{0, 1, 2, 0, 2, 3};
    static std::vector<uint32_t> indices;
    for (size_t quad = indices.size() / kCorners.size(); quad < quads; ++quad) {
        for (uint32_t corner : kCorners) indices.push_back(static_cast<uint32_t>(quad) * 4 + corner);
    }
    return std::span(indices).first(quads * kCorners.size());
}

// Geometry that changes each frame goes to the driver with each draw, into a buffer that all of them share. Read from
// main memory instead, it had the software driver make the sky's and the clouds' vertex code again in the frames after
// their first, some 20 ms each inside the draw, as code that its cache on disk never held, so that no warm-up could
// make it ahead; drawn from a buffer, one code serves every frame, and the cache keeps it.
int DrawFlat(const DrawCall& call) {
    const std::span<const uint32_t> indices =
        call.indices.empty() ? QuadIndices(call.vertices.size() / 4) : call.indices;
    if (call.vertices.empty() || indices.empty()) return 0;
    static GlName shared;
    if (!shared.IsAlive()) shared = GlName(GlName::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, shared.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.vertices.size_bytes()), call.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    constexpr int kStride = sizeof(FlatVertex);
    PointAt(kPosition, 3, GL_FLOAT, kStride, BufferOffset(offsetof(FlatVertex, position)));
    PointAt(kUv, 2, GL_FLOAT, kStride, BufferOffset(offsetof(FlatVertex, uv)));
    PointAt(kColor, 4, GL_FLOAT, kStride, BufferOffset(offsetof(FlatVertex, color)));
    PointAt(kExtra, 4, GL_FLOAT, kStride, BufferOffset(offsetof(FlatVertex, extra)));
    glDisableVertexAttribArray(kNormal);
    glVertexAttrib3f(kNormal, 0, 0, -1);
    glDrawRangeElements(GL_TRIANGLES, 0, call.vertices.size() - 1, indices.size(), GL_UNSIGNED_INT, indices.data());
    return static_cast<int>(indices.size() / 3);
}

// Ground has one copy, in main memory, and is drawn from there: the software driver would hold about twice as much
// again for a buffer of it.
int DrawPacked(const PackedMesh& mesh) {
    using Vertex = PackedMesh::Vertex;
    const Vertex& first = mesh.vertices.front();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    PointAt(kPosition, 3, GL_SHORT, sizeof(Vertex), &first.position);
    PointAt(kNormal, 3, GL_BYTE, sizeof(Vertex), &first.normal);
    PointAt(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.color);
    glDisableVertexAttribArray(kUv);
    glVertexAttrib3f(kUv, 0, 0, 0);
    glDisableVertexAttribArray(kExtra);
    glVertexAttrib4f(kExtra, 0, 0, 0, 0);
    glDrawRangeElements(GL_TRIANGLES, 0, mesh.vertices.size() - 1, mesh.indices.size(), GL_UNSIGNED_SHORT,
                        mesh.indices.data());
    return static_cast<int>(mesh.indices.size() / 3);
}

int DrawMesh(const DrawCall& call) {
    if (call.mesh->TriangleCount() == 0) return 0;
    if (const PackedMesh* packed = call.mesh->Packed()) return DrawPacked(*packed);
    const Mesh& mesh = *call.mesh;
    const GpuMesh& gpu = mesh.Gpu(!call.posed.empty());
    gpu.Bind();
    if (!call.posed.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        PointAt(kPosition, 3, GL_FLOAT, sizeof(PosedVertex), &call.posed.front().position);
        PointAt(kNormal, 3, GL_FLOAT, sizeof(PosedVertex), &call.posed.front().normal);
    }
    if (!call.indices.empty()) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glDrawRangeElements(GL_TRIANGLES, 0, mesh.VertexCount() - 1, call.indices.size(), GL_UNSIGNED_INT,
                            call.indices.data());
        return static_cast<int>(call.indices.size() / 3);
    }
    const auto subMesh = static_cast<size_t>(call.subMesh);
    const auto& starts = mesh.SubMeshStarts();
    const size_t begin = subMesh == 0 ? 0 : starts[subMesh - 1];
    const size_t end = subMesh < starts.size() ? starts[subMesh] : mesh.IndexCount();
    const auto indexSize = static_cast<size_t>(gpu.IndexSize());
    glDrawRangeElements(GL_TRIANGLES, 0, mesh.VertexCount() - 1, end - begin,
                        indexSize == sizeof(uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                        BufferOffset(begin * indexSize));
    return static_cast<int>((end - begin) / 3);
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& geometry, bool withPositions)
    : m_positions(withPositions), m_uvs(!geometry.uvs.empty() || !geometry.sways.empty()) {
    Bind();
    UploadVertices(geometry, {m_positions, m_uvs});
    if (geometry.positions.size() <= kShortIndexVertices) {
        const std::vector<uint16_t> shortIndices(geometry.indices.begin(), geometry.indices.end());
        m_indexSize = sizeof(uint16_t);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(shortIndices).size_bytes(), shortIndices.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(geometry.indices).size_bytes(), geometry.indices.data(),
                     GL_STATIC_DRAW);
    }
}

void GpuMesh::Bind() const {
    const Layout layout{m_positions, m_uvs};
    const auto stride = static_cast<int>(layout.Stride());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Id());
    if (m_positions) {
        PointAt(kPosition, 3, GL_FLOAT, stride, BufferOffset(0));
        PointAt(kNormal, 3, GL_FLOAT, stride, BufferOffset(sizeof(Vector3)));
    } else {
        glDisableVertexAttribArray(kPosition);
        glDisableVertexAttribArray(kNormal);
    }
    if (m_uvs) {
        PointAt(kUv, 3, GL_FLOAT, stride, BufferOffset(layout.UvsAt()));
    } else {
        glDisableVertexAttribArray(kUv);
        glVertexAttrib3f(kUv, 0, 0, 0);
    }
    PointAt(kColor, 4, GL_UNSIGNED_BYTE, stride, BufferOffset(layout.ColorAt()));
    PointAt(kExtra, 4, GL_UNSIGNED_BYTE, stride, BufferOffset(layout.ColorAt() + sizeof(uint32_t)));
}

int DrawTriangles(const DrawCall& call) { return call.mesh ? DrawMesh(call) : DrawFlat(call); }

}  // namespace engine
