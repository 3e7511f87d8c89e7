/*
 * Meshes a square of ground in the background as a camera comes near. IsSeenBy starts the work
 * once the widened room enters the view, and Submit takes the result, so it is the visibility test
 * that gives the worker its head start. Once a mesh is set, the plain MeshRenderer answers for
 * everything.
 */
#include "engine/models/terrain/GroundChunk.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/resources/Preparation.h"

namespace engine {

REGISTER(GroundSource) {}

REGISTER(GroundChunk) {
    FIELD(m_source);
    FIELD(m_column);
    FIELD(m_row);
}

GroundChunk::~GroundChunk() = default;  // waits for a mesh still being made

void GroundChunk::SetSource(Ref<GroundSource> source, const Vector2Int& firstCell) {
    m_source = std::move(source);
    m_column = firstCell.x;
    m_row = firstCell.y;
}

Bounds GroundChunk::RoomInWorld() const {
    return m_source->ground->ChunkBounds({m_column, m_row}).Transformed(GetTransform()->LocalToWorld());
}

Bounds GroundChunk::WorldBounds() const {
    if (SharedMesh()) return MeshRenderer::WorldBounds();
    Bounds room = RoomInWorld();
    room.extents += Vector3(kLookAhead, kLookAhead, 0);
    return room;
}

bool GroundChunk::IsSeenBy(const Camera& camera, const Frustum& frustum) const {
    if (SharedMesh()) return MeshRenderer::IsSeenBy(camera, frustum);
    if (!camera.SeesLayer(GetGameObject()->Layer()) || !frustum.Intersects(WorldBounds())) return false;
    // The future stays valid until Submit takes its result, so repeated calls start no second
    // task. The lambda holds its own share of the ground and touches nothing of this object.
    if (!m_meshing.valid()) {
        m_meshing = std::async(std::launch::async, [ground = m_source->ground, first = Vector2Int(m_column, m_row)] {
            return PackedMesh::Pack(ground->BuildChunkMesh(first));
        });
    }
    // In the margin a chunk is only prepared, not drawn.
    return frustum.Intersects(RoomInWorld());
}

void GroundChunk::Submit(DrawList& list) {
    if (!SharedMesh()) {
        // Waiting zero seconds asks for the state without blocking.
        const bool isLate =
            !m_meshing.valid() || m_meshing.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        if (isLate) {
            Preparation::Note(Preparation::Work::MeshingGround,
                              fmt::format("the chunk from cell {}, {}", m_column, m_row));
        }
        const auto remesh = [ground = m_source->ground, first = Vector2Int(m_column, m_row)] {
            return PackedMesh::Pack(ground->BuildChunkMesh(first));
        };
        // Here get() does block until the worker is done; without a task, the mesh is made on the
        // spot.
        SetSharedMesh(New<Mesh>(m_meshing.valid() ? m_meshing.get() : remesh(), remesh));
        SharedMesh()->Upload();
    }
    MeshRenderer::Submit(list);
}

}  // namespace engine
