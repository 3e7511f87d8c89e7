#pragma once

#include "engine/render/gl/GlName.h"

namespace engine {

struct DrawCall;
struct MeshData;
struct PackedMesh;

/// The driver's copy of a mesh.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& geometry);
    explicit GpuMesh(const PackedMesh& geometry);

    bool IsAlive() const { return m_vertices.IsAlive(); }
    bool IsPacked() const { return m_isPacked; }
    size_t VertexCount() const { return m_vertexCount; }
    size_t IndexCount() const { return m_indexCount; }
    /// Points the vertex attributes and the indices at this mesh.
    void Bind() const;

private:
    GlName m_vertices{GlName::Kind::Buffer};
    GlName m_indices{GlName::Kind::Buffer};
    bool m_isPacked = false;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;
};

/// Draws a call's geometry with the program and state in use. Returns the number of triangles.
int DrawTriangles(const DrawCall& call);

}  // namespace engine
