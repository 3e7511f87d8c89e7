#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Scene;
}

namespace Tarvo {

/// A job that its owner advances by one step a call, until it declares itself complete; then the owner resets it.
class FrameSlicedTask : public Object {
public:
    bool Running() const { return m_running; }
    bool Completed() const { return m_completed; }
    int TickCount() const { return m_tickCount; }

    /// The first of a pass runs both `OnStart` and `OnTick`.
    void Tick();
    void Reset();

protected:
    virtual void OnStart() {}
    virtual void OnTick() {}
    virtual void OnReset() {}
    void SetCompleted();

private:
    bool m_running = false;
    bool m_completed = false;
    int m_tickCount = 0;
};

/// Counts the objects of each loaded scene, one scene a tick.
class CalculateSceneGameObjectsFrameSlicedTask final : public FrameSlicedTask {
public:
    const std::vector<std::pair<Handle<Scene>, int>>& Result() const { return m_result; }

private:
    void OnStart() override;
    void OnTick() override;
    void OnReset() override;

    int _currentSceneIndex = 0;
    std::vector<std::pair<Handle<Scene>, std::vector<Handle<GameObject>>>> _rootGameObjects;
    std::vector<std::pair<Handle<Scene>, int>> m_result;
};

}  // namespace Tarvo
