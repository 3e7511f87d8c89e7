#pragma once

#include <future>
#include <memory>

#include "engine/models/terrain/Ground.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

/// One layer of ground, kept for the chunks that have not been meshed yet. Worker threads share it.
class GroundSource : public Asset {
public:
    std::shared_ptr<const models::Ground> ground;

    REGISTERED(GroundSource, Asset);
};

/// A square of a large terrain. A run sees only a few of them, so each is meshed on a worker thread once a camera comes
/// near it, and is ready by the time it comes into sight.
class GroundChunk : public MeshRenderer {
public:
    /// How far outside a camera's view a chunk begins to be meshed.
    static constexpr float kLookAhead = 40;

    ~GroundChunk() override;

    void SetSource(Ref<GroundSource> source, const Vector2Int& firstCell);

    /// Until it is meshed, the chunk's room with the look-ahead round it.
    Bounds WorldBounds() const override;
    bool IsSeenBy(const Camera& camera, const Frustum& frustum) const override;
    void Submit(DrawList& list) override;

private:
    Bounds RoomInWorld() const;

    Ref<GroundSource> m_source;
    int m_column = 0;  // of its first cell
    int m_row = 0;
    mutable std::future<PackedMesh> m_meshing;

    REGISTERED(GroundChunk, MeshRenderer);
};

}  // namespace engine
