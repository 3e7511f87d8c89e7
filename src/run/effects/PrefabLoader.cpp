/*
 * Spreads the making and destroying of the listed prefabs over several frames, pausing whenever
 * the time slicer asks for it.
 */
#include "run/effects/PrefabLoader.h"

#include "engine/core/Register.h"
#include "foundation/slicing/TimeSlicing.h"

namespace {

constexpr Vector3 kOutOfSight{100, 0, 0};

/// Stops a copy from playing its part in the game.
void Quieten(const GameObject& copy) {
    for (const auto& component : copy.GetComponentsInChildren<Component>()) {
        if (!component.As<Transform>()) component->SetEnabled(false);
    }
}

}  // namespace

REGISTER(PrefabLoader) { FIELD(prefabs); }

Task<> PrefabLoader::PreloadAsync() {
    // The engaged optional marks the work as begun, so a second call returns at once even while
    // the first is still running.
    if (m_instances) co_return;
    m_instances.emplace();
    const auto slicer = Tarvo::TimeSlicingAwaiter::FromStarted(Tarvo::TimeSlicingConstants::TargetMsFor15Fps);

    for (const Handle<GameObject>& prefab : prefabs) {
        if (!prefab) continue;
        m_instances->push_back(Instantiate(prefab, kOutOfSight, kIdentity));
        // Must precede the wait below, or the copy could run for a frame.
        Quieten(*m_instances->back());
        co_await slicer->TryTimeSlice();
    }
    co_await Yield();

    for (const Handle<GameObject>& copy : *m_instances) {
        Destroy(copy);
        co_await slicer->TryTimeSlice();
    }
    co_await Yield();
    co_await Yield();
}
