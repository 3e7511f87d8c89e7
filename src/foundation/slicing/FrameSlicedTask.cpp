#include "foundation/slicing/FrameSlicedTask.h"

#include "foundation/loading/SceneManagerExtensions.h"

namespace Tarvo {

void FrameSlicedTask::Tick() {
    if (m_completed) return;
    if (!std::exchange(m_running, true)) {
        OnStart();
        if (m_completed) return;
    }
    ++m_tickCount;
    OnTick();
}

void FrameSlicedTask::Reset() {
    m_running = m_completed = false;
    m_tickCount = 0;
    OnReset();
}

void FrameSlicedTask::SetCompleted() {
    m_running = false;
    m_completed = true;
}

void CalculateSceneGameObjectsFrameSlicedTask::OnStart() {
    _rootGameObjects.clear();
    for (auto entry : SceneExtensions::GetAllScenesRootGameObjects()) _rootGameObjects.push_back(std::move(entry));
}

void CalculateSceneGameObjectsFrameSlicedTask::OnTick() {
    if (_currentSceneIndex >= std::ssize(_rootGameObjects)) return SetCompleted();
    const auto& [scene, roots] = _rootGameObjects[_currentSceneIndex++];
    int count = 0;
    for (const Handle<GameObject>& root : roots) {
        if (!root) break;
        count += static_cast<int>(root->GetComponentsInChildren<Transform>(Inactive::Include).size());
    }
    m_result.emplace_back(scene, count);
}

void CalculateSceneGameObjectsFrameSlicedTask::OnReset() {
    _currentSceneIndex = 0;
    m_result.clear();
}

}  // namespace Tarvo
