#include "engine/models/terrain/GroundChunk.h"

#include "engine/core/Register.h"
#include "engine/resources/Preparation.h"

namespace engine {

REGISTER(GroundSource) {}

REGISTER(GroundChunk) {
    FIELD(m_source);
    FIELD(m_column);
    FIELD(m_row);
}

void GroundChunk::SetSource(Ref<GroundSource> source, const Vector2Int& firstCell) {
    m_source = std::move(source);
    m_column = firstCell.x;
    m_row = firstCell.y;
}

Bounds GroundChunk::WorldBounds() const {
    if (SharedMesh()) return MeshRenderer::WorldBounds();
    return m_source->ground.ChunkBounds({m_column, m_row}).Transformed(GetTransform()->LocalToWorld());
}

void GroundChunk::Submit(DrawList& list) {
    if (!SharedMesh()) {
        Preparation::Note(Preparation::Work::MeshingGround, fmt::format("the chunk from cell {}, {}", m_column, m_row));
        SetSharedMesh(New<Mesh>(m_source->ground.BuildChunkMesh({m_column, m_row})));
    }
    MeshRenderer::Submit(list);
}

}  // namespace engine
