/*
 * Spreads the cost of spawning over frames in two ways. The workload manager holds queued actions
 * and runs them each tick until its time budget is spent. The activation task walks the grid cells
 * around the camera, wakes spawners that have come near and asks those left behind to sleep. A
 * pass needs its limits and camera bounds set before OnStart, then resumes where it stopped on
 * each OnTick until FinishPass ends it.
 */
#include "app/boot/App.h"
#include "foundation/timing/Timers.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnersWorkloadManager.h"
#include "run/spawning/UpdateSpawnerActivatingFrameSlicedTask.h"
#include "run/state/GameLogic.h"

namespace Tarvo::Spawning {

SpawnersWorkloadManager& SpawnersWorkloadManager::Instance() {
    // Never deleted, so it remains usable by objects that are destroyed late.
    static auto* const instance = new SpawnersWorkloadManager();
    return *instance;
}

void SpawnersWorkloadManager::Schedule(Action<> action, bool prioritize) {
    (prioritize ? _priorityQueue : _queue).push_back(std::move(action));
}

void SpawnersWorkloadManager::Tick() {
    _frameStopwatch.Restart();
    // The budget is looked at between actions, so one long action can overrun it.
    while (PendingTasks() > 0 && _frameStopwatch.ElapsedSeconds() * 1000 <= MillisecondsBudget) {
        // Chosen anew for every action, so urgent work that an action adds overtakes the ordinary
        // queue at once.
        std::deque<Action<>>& queue = _priorityQueue.empty() ? _queue : _priorityQueue;
        const Action<> action = std::move(queue.front());
        // Taken off before it runs, since the action may schedule more work itself.
        queue.pop_front();
        action();
    }
}

using ActivationTask = UpdateSpawnerActivatingFrameSlicedTask;

ActivationTask::UpdateSpawnerActivatingFrameSlicedTask(Ref<SpawnerGrid> grid, SpawnerSet& aliveSpawners)
    : _grid(std::move(grid)), _aliveSpawners(aliveSpawners), _timer(New<StopwatchTimer>()) {}

void ActivationTask::Init(float maxMillisecondsPerTick, int checkFrameID) {
    _maxMillisecondsPerTick = maxMillisecondsPerTick;
    _checkFrameID = checkFrameID;
}

void ActivationTask::SetCameraBounds(const FastBounds2D& keepAliveBounds, const FastBounds2D& activateBounds) {
    _keepAliveBounds = keepAliveBounds;
    _activateBounds = activateBounds;
}

void ActivationTask::OnStart() {
    const std::optional<SpawnerGrid::CellRange> cells = _grid->CellsAround(_keepAliveBounds);
    // With no cells in range the pass is over before it begins, and the alive set stays as it is.
    if (!cells) {
        SetCompleted();
        return;
    }
    _cells = *cells;
    _spawnerX = _cells.x0;
    _spawnerY = _cells.y0;
    _liveEventSession = App::gameLogic() ? App::gameLogic()->LiveEventSession() : nullptr;
    // Starts as a copy of the alive set. Check removes those still near, so what remains at the
    // end has been left behind.
    _aliveSpawnersToCheck = _aliveSpawners;
}

// Handles at least one whole cell per call, row by row. For columns 2 to 4, the step past 4
// returns to 2 in the next row, and the position is kept between calls.
void ActivationTask::OnTick() {
    _timer->Restart();
    while (_spawnerY <= _cells.y1) {
        for (const Handle<Spawner>& spawner : _grid->At(_spawnerX, _spawnerY)) Check(spawner);
        if (++_spawnerX > _cells.x1) {
            _spawnerX = _cells.x0;
            ++_spawnerY;
        }
        if (_timer->Time().TotalMilliseconds() >= _maxMillisecondsPerTick) break;
    }
    if (_spawnerY > _cells.y1) FinishPass();
}

void ActivationTask::Check(const Handle<Spawner>& spawner) {
    // The same spawner can be listed in several cells. The pass number lets it be handled once per
    // pass.
    if (!spawner || spawner->checkID() == _checkFrameID) return;
    spawner->SetCheckID(_checkFrameID);
    const Spawner::State state = spawner->state();
    if (state == Spawner::State::dead) return;

    // One that is held back must be seen off screen before it wakes, or its objects would appear in plain view.
    if (!spawner->CanSpawn() || !IsWithinLiveEventWindow(*spawner)) {
        spawner->SetWaitUntilOffScreen(true);
        return;
    }
    if (!spawner->bounds().Intersects(_keepAliveBounds)) return;

    _aliveSpawners.insert(spawner);
    _aliveSpawnersToCheck.erase(spawner);
    spawner->KeepAliveTick();
    // One that is already awake needs only the keep-alive mark.
    if (spawner->Enabled()) return;

    // Being within the outer bounds but not the inner ones proves it is out of view, which lifts
    // the hold for its next approach.
    if (!spawner->bounds().Intersects(_activateBounds)) {
        spawner->SetWaitUntilOffScreen(false);
    } else if ((state == Spawner::State::waiting || state == Spawner::State::sleeping) &&
               !spawner->WaitUntilOffScreen()) {
        spawner->OnActivated();
    }
}

bool ActivationTask::IsWithinLiveEventWindow(const Spawner& spawner) const {
    // The time window counts only during an active session, and both of its ends are inclusive.
    if (!_liveEventSession || !_liveEventSession->IsActive()) return true;
    const float time = _liveEventSession->ActiveTime();
    return time >= spawner.m_minLiveEventSessionActiveTime && time <= spawner.m_maxLiveEventSessionActiveTime;
}

void ActivationTask::FinishPass() {
    // Empties the member before the loop, so no handles linger until the next pass. The sleep
    // itself happens in each spawner's own Update.
    for (const Handle<Spawner>& spawner : std::exchange(_aliveSpawnersToCheck, {})) {
        _aliveSpawners.erase(spawner);
        if (spawner) spawner->DespawnNextTick();
    }
    SetCompleted();
}

}  // namespace Tarvo::Spawning
