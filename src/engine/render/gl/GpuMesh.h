#pragma once

#include "engine/render/gl/GlName.h"

namespace engine {

struct DrawCall;
struct MeshData;

/// The driver's copy of a mesh. The software driver keeps it in main memory, so a mesh whose vertices 16 bits can
/// number has its indices in 16 bits there, half the room of the 32 that `MeshData` keeps. A mesh with neither
/// texture coordinates nor sway leaves room for neither, and one that is only drawn posed, as skinned creatures are,
/// holds no positions or normals there.
class GpuMesh {
public:
    GpuMesh(const MeshData& geometry, bool withPositions);

    bool IsAlive() const { return m_vertices.IsAlive(); }
    /// Points the vertex attributes and the indices at this mesh.
    void Bind() const;
    /// With positions and normals, which draws that are not posed need.
    bool HoldsPositions() const { return m_positions; }
    /// The bytes of each index in the driver's copy: 2 or 4.
    int IndexSize() const { return m_indexSize; }

private:
    GlName m_vertices{GlName::Kind::Buffer};
    GlName m_indices{GlName::Kind::Buffer};
    int m_indexSize = 4;
    bool m_positions;  // and normals
    bool m_uvs;        // and sway
};

/// Draws a call's geometry with the program and state in use. Returns the number of triangles.
int DrawTriangles(const DrawCall& call);

}  // namespace engine
