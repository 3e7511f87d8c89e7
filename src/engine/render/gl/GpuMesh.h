#pragma once

#include "engine/render/gl/GlName.h"

namespace engine {

struct DrawCall;
struct MeshData;

/// The driver's copy of a mesh.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& geometry);

    bool IsAlive() const { return m_vertices.IsAlive(); }
    /// Points the vertex attributes and the indices at this mesh.
    void Bind() const;

private:
    GlName m_vertices{GlName::Kind::Buffer};
    GlName m_indices{GlName::Kind::Buffer};
};

/// Draws a call's geometry with the program and state in use. Returns the number of triangles.
int DrawTriangles(const DrawCall& call);

}  // namespace engine
