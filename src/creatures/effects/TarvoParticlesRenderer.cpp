/*
 * Cuts a mesh of squares into strips along x and draws only the squares whose strip may be in
 * view. TakeSquares does the slow part once: it finds each square's strip, the box round each
 * strip and a copy of each square's indices. Submit then tests the few boxes against the camera
 * and gathers the indices of the strips that passed.
 */
#include "creatures/effects/TarvoParticlesRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"

REGISTER(TarvoParticlesRenderer) {}

namespace {

constexpr size_t kCornersASquare = 4;
constexpr size_t kIndicesASquare = 6;

}  // namespace

void TarvoParticlesRenderer::TakeSquares(Reach reach) {
    m_reach = reach;
    m_strips.clear();
    m_stripOfSquare.clear();
    m_corners.clear();
    m_indicesTaken = 0;
    const Ref<Mesh>& mesh = SharedMesh();
    // The lists were emptied above, so each early return leaves m_corners empty, and Submit then
    // draws the mesh whole.
    if (!mesh || mesh->SubMeshCount() > 1) return;
    const MeshData& geometry = mesh->Geometry();
    const size_t squares = geometry.indices.size() / kIndicesASquare;
    if (squares == 0 || geometry.positions.size() != squares * kCornersASquare ||
        geometry.indices.size() != squares * kIndicesASquare) {
        return;
    }
    // Strips count from the leftmost corner, so no square's centre gives a negative number, which
    // the cast to size_t could not hold. With lowest at -100, a centre at -83 gives 17 / 8, which
    // is strip 2.
    float lowest = geometry.positions.front().x;
    for (const Vector3& corner : geometry.positions) lowest = std::min(lowest, corner.x);
    // A strip stays unset until its first square comes. Growing a default box instead would
    // stretch it towards the origin.
    std::vector<std::optional<Bounds>> strips;
    for (size_t square = 0; square < squares; ++square) {
        Bounds around(geometry.positions[square * kCornersASquare], kZero3);
        for (size_t corner = 1; corner < kCornersASquare; ++corner) {
            around.Encapsulate(geometry.positions[square * kCornersASquare + corner]);
        }
        const auto strip = static_cast<size_t>(std::floor((around.center.x - lowest) / kStripWidth));
        if (strip >= strips.size()) strips.resize(strip + 1);
        if (strips[strip]) {
            strips[strip]->Encapsulate(around);
        } else {
            strips[strip] = around;
        }
        m_stripOfSquare.push_back(static_cast<uint32_t>(strip));
        auto& corners = m_corners.emplace_back();
        std::copy_n(geometry.indices.begin() + static_cast<std::ptrdiff_t>(square * kIndicesASquare), kIndicesASquare,
                    corners.begin());
    }
    // A strip without squares gets a default box. That does no harm, as no entry of
    // m_stripOfSquare points to it.
    for (const std::optional<Bounds>& strip : strips) m_strips.push_back(strip.value_or(Bounds()));
    m_indicesTaken = geometry.indices.size();
}

void TarvoParticlesRenderer::Submit(DrawList& list) {
    const Ref<Mesh>& mesh = SharedMesh();
    if (!mesh) return;
    if (m_corners.empty() || mesh->IndexCount() != m_indicesTaken) return MeshRenderer::Submit(list);
    const Matrix4 toWorld = GetTransform()->LocalToWorld();
    const Viewpoint& view = list.View();
    const Frustum frustum(view.projection * view.view);
    m_stripSeen.assign(m_strips.size(), 0);
    for (size_t strip = 0; strip < m_strips.size(); ++strip) {
        const Bounds placed = m_strips[strip].Transformed(toWorld);
        // The reach is in world units, so it is added after the box has been transformed and not
        // before.
        const Vector3 low = placed.Min() - Vector3(m_reach.sideways, m_reach.down, 0);
        const Vector3 high = placed.Max() + Vector3(m_reach.sideways, m_reach.up, 0);
        m_stripSeen[strip] = frustum.Intersects(Bounds::FromMinMax(low, high));
    }
    m_shown.clear();
    for (size_t square = 0; square < m_corners.size(); ++square) {
        if (m_stripSeen[m_stripOfSquare[square]])
            m_shown.insert(m_shown.end(), m_corners[square].begin(), m_corners[square].end());
    }
    if (m_shown.empty()) return;
    list.Add({.material = &ShownMaterial(0), .toWorld = toWorld, .mesh = mesh.Get(), .indices = m_shown});
}
