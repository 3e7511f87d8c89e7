#pragma once

#include "foundation/Prelude.h"

namespace Morvane {

/// Lets any thread queue work for the main thread's next update, and passes on the application's pauses. An action
/// that throws is logged, and the rest still run.
class VantorDispatcher : public Component {
public:
    /// Start-up calls it before the first scene. Until then nothing that is queued runs.
    static void Initialize();
    static void RunOnMainThread(std::function<void()> action);

    static void SubscribeToOnApplicationPause(Action<bool> callback);
    static void UnsubscribeFromOnApplicationPause(const Action<bool>& callback);

private:
    void Update() override;
    void OnApplicationPause(bool paused) override;

    REGISTERED(VantorDispatcher, Component);
};

namespace StoreSdk {

/// The store SDK's own dispatcher. Nothing orders its work against that of the other.
class VantorDispatcher : public Component {
public:
    static void Initialize();
    static void RunOnMainThread(std::function<void()> action);

private:
    void Update() override;

    REGISTERED(VantorDispatcher, Component);
};

}  // namespace StoreSdk
}  // namespace Morvane
