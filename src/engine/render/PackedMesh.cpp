/*
 * Turns mesh geometry into small integers and back. Pack measures the box round the vertices, then
 * stores each position as whole steps from its middle; Unpacked and ToLocal undo this with the
 * same middle and step, so those two must stay paired with the vertices they were made for.
 */
#include "engine/render/PackedMesh.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr float kMostSteps = 32767;

// Clamping first keeps the product within a signed byte: 0.5 becomes 63.5, is stored as 64 and
// unpacks as about 0.504.
int8_t ToSignedByte(float value) { return static_cast<int8_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 127)); }

}  // namespace

PackedMesh PackedMesh::Pack(const MeshData& geometry) {
    const size_t count = geometry.positions.size();
    if (count > kMostVertices) {
        throw ArgumentError(fmt::format("{} vertices are too many to pack; {} at most", count, kMostVertices));
    }
    PackedMesh packed;
    // The box below starts from the first vertex, so there must be one.
    if (count == 0) return packed;
    Vector3 low = geometry.positions.front(), high = low;
    for (const Vector3& position : geometry.positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    packed.bounds = Bounds::FromMinMax(low, high);
    packed.middle = packed.bounds.center;
    const float reach = std::max({packed.bounds.extents.x, packed.bounds.extents.y, packed.bounds.extents.z});
    // One step serves all three axes, set by the longest: a reach of 10 gives about 0.0003. When
    // all vertices coincide the reach is 0, and 1 avoids dividing by zero.
    packed.step = reach > 0 ? reach / kMostSteps : 1;

    packed.vertices.reserve(count);
    for (size_t index = 0; index < count; ++index) {
        Vertex vertex;
        const Vector3 steps = glm::round((geometry.positions[index] - packed.middle) / packed.step);
        for (int axis = 0; axis < 3; ++axis) {
            vertex.position[axis] = static_cast<int16_t>(std::clamp(steps[axis], -kMostSteps, kMostSteps));
        }
        const Vector3 normal = geometry.normals.empty() ? kBack : geometry.normals[index];
        for (int axis = 0; axis < 3; ++axis) vertex.normal[axis] = ToSignedByte(normal[axis]);
        const uint32_t color = geometry.colors.empty() ? Color32(Color::kWhite).packed : geometry.colors[index].packed;
        // The shift binds before the mask, so channel 2 takes bits 16 to 23.
        for (int channel = 0; channel < 4; ++channel) vertex.color[channel] = color >> 8 * channel & 255;
        packed.vertices.push_back(vertex);
    }
    // Indices below the vertex limit fit 16 bits, the highest being 65535.
    packed.indices.assign(geometry.indices.begin(), geometry.indices.end());
    return packed;
}

MeshData PackedMesh::Unpacked() const {
    MeshData geometry;
    for (const Vertex& vertex : vertices) {
        const auto [x, y, z] = vertex.position;
        geometry.positions.push_back(middle + Vector3(x, y, z) * step);
        const auto [nx, ny, nz] = vertex.normal;
        geometry.normals.push_back(Vector3(nx, ny, nz) / 127.0f);
        const auto [r, g, b, a] = vertex.color;
        geometry.colors.push_back(Color::FromBytes(r, g, b, a));
    }
    geometry.indices.assign(indices.begin(), indices.end());
    return geometry;
}

// The scaling applies first, then the move, as in Unpacked.
Matrix4 PackedMesh::ToLocal() const { return glm::scale(glm::translate(Matrix4(1), middle), Vector3(step)); }

PackedMesh PackedMesh::Shell() const {
    PackedMesh shell;
    shell.bounds = bounds;
    shell.middle = middle;
    shell.step = step;
    return shell;
}

}  // namespace engine
