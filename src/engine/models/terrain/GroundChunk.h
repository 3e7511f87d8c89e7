#pragma once

#include "engine/models/terrain/Ground.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

/// One layer of ground, kept for the chunks that have not been meshed yet.
class GroundSource : public Asset {
public:
    models::Ground ground;

    REGISTERED(GroundSource, Asset);
};

/// A square of a large terrain. Its mesh is made when it is first drawn, since a run sees only a few of them.
class GroundChunk : public MeshRenderer {
public:
    void SetSource(Ref<GroundSource> source, const Vector2Int& firstCell);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Ref<GroundSource> m_source;
    int m_column = 0;  // of its first cell
    int m_row = 0;

    REGISTERED(GroundChunk, MeshRenderer);
};

}  // namespace engine
