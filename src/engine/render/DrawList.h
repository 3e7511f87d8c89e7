#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
class Mesh;
class ShaderValues;
class Texture;

/// A vertex of geometry that is made anew as it changes: particles, trails, text. Shaders read its members as
/// a_position, a_uv, a_color and a_extra.
struct FlatVertex {
    Vector3 position{0};
    Vector2 uv{0};
    Color color{1, 1, 1, 1};
    Vector4 extra{0};
};

/// The corners of a unit square in the order that makes a quad facing -z.
inline constexpr std::array<Vector2, 4> kQuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

/// A vertex of a skinned mesh in its present pose.
struct PosedVertex {
    Vector3 position{0};
    Vector3 normal{0};
};

/// Some triangles with one material: either `mesh`, or `vertices` and `indices`. Nothing is copied, so all that it
/// points to must stay as it is until the renderer is next asked to submit.
struct DrawCall {
    const Material* material = nullptr;
    const Texture* texture = nullptr;         // replaces the material's "_MainTex"
    const ShaderValues* overrides = nullptr;  // replace the material's values
    Matrix4 toWorld{1};

    const Mesh* mesh = nullptr;
    int subMesh = 0;
    std::span<const PosedVertex> posed;  // replaces the mesh's positions and normals
    bool mirrored = false;               // the posed vertices were turned inside out by a negative scale

    std::span<const FlatVertex> vertices;
    // When empty, every four vertices are a quad (0 1 2, 0 2 3). With a mesh that is not packed: the triangles of it to
    // draw, in place of its sub-mesh's.
    std::span<const uint32_t> indices;

    std::optional<Rect> scissor;  // pixels from the target's lower left corner
};

/// Where a picture is taken from. For the overlay pass, world units are screen pixels.
struct Viewpoint {
    Matrix4 view{1};
    Matrix4 projection{1};
    Vector3 position{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    Rect pixelRect;
    bool orthographic = false;
};

/// Collects what renderers want drawn for one camera. Calls are then sorted: opaque ones first, by queue; the others
/// by their renderer's sorting order, then queue, then distance. Calls that tie keep the order they were added in.
class DrawList {
public:
    explicit DrawList(const Viewpoint& viewpoint) : m_viewpoint(viewpoint) {}

    const Viewpoint& View() const { return m_viewpoint; }
    void Add(const DrawCall& call) { m_calls.push_back(call); }
    const std::vector<DrawCall>& Calls() const { return m_calls; }

private:
    Viewpoint m_viewpoint;
    std::vector<DrawCall> m_calls;
};

}  // namespace engine
