#pragma once

#include "foundation/slicing/FrameSlicedTask.h"
#include "run/spawning/SpawnerGrid.h"
#include "run/spawning/SpawnerSet.h"

namespace Tarvo {
class ITimer;
class LiveEventSession;
}  // namespace Tarvo

namespace Tarvo::Spawning {

/// One pass over the grid cells round the camera, in slices of a frame's budget. It wakes the spawners inside the
/// activation bounds, keeps awake those inside the keep-alive bounds, and ends by sending the others to sleep.
class UpdateSpawnerActivatingFrameSlicedTask final : public FrameSlicedTask {
public:
    /// `aliveSpawners` belongs to the task's owner, and outlasts it.
    UpdateSpawnerActivatingFrameSlicedTask(Ref<SpawnerGrid> grid, SpawnerSet& aliveSpawners);

    /// Before each pass.
    void Init(float maxMillisecondsPerTick, int checkFrameID);
    /// Before each tick, since the camera moves on during a pass.
    void SetCameraBounds(const FastBounds2D& keepAliveBounds, const FastBounds2D& activateBounds);

private:
    void OnStart() override;
    void OnTick() override;
    void Check(const Handle<Spawner>& spawner);
    bool IsWithinLiveEventWindow(const Spawner& spawner) const;
    void FinishPass();

    const Ref<SpawnerGrid> _grid;
    SpawnerSet& _aliveSpawners;
    SpawnerSet _aliveSpawnersToCheck;  // those that this pass has not found yet
    Ref<ITimer> _timer;
    Ref<LiveEventSession> _liveEventSession;
    FastBounds2D _keepAliveBounds;
    FastBounds2D _activateBounds;
    SpawnerGrid::CellRange _cells;
    int _spawnerX = 0;  // the next cell
    int _spawnerY = 0;
    int _checkFrameID = 0;
    float _maxMillisecondsPerTick = 0;
};

}  // namespace Tarvo::Spawning
