#include "shop/storesdk/VantorDispatcher.h"

#include <atomic>
#include <mutex>

#include "engine/core/Register.h"

namespace Morvane {
namespace {

/// Two lists that change places, so that an action can queue another and a quiet frame takes no lock.
class ActionQueue {
public:
    void Add(std::function<void()> action) {
        const std::lock_guard lock(m_mutex);
        backlog.push_back(std::move(action));
        queued = true;
    }

    void Run() {
        if (!queued) return;
        {
            const std::lock_guard lock(m_mutex);
            backlog.swap(actions);
            queued = false;
        }
        for (const auto& action : actions) Guarded("an action queued for the main thread", action);
        actions.clear();
    }

private:
    std::mutex m_mutex;
    std::atomic<bool> queued = false;
    std::vector<std::function<void()>> backlog;
    std::vector<std::function<void()>> actions;
};

// Never freed: another thread may still queue while the program exits.
ActionQueue& coreQueue = *new ActionQueue;
ActionQueue& storeQueue = *new ActionQueue;
Event<bool> actionsAppPause;

template <class Dispatcher>
void CreateOnce(const char* objectName) {
    static Handle<Dispatcher> instance;
    if (instance) return;
    instance = GameObject::Create(objectName)->AddComponent<Dispatcher>();
    KeepAcrossScenes(instance);
}

}  // namespace

REGISTER(VantorDispatcher) {}

void VantorDispatcher::Initialize() { CreateOnce<VantorDispatcher>("VantorDispatcher"); }

void VantorDispatcher::RunOnMainThread(std::function<void()> action) { coreQueue.Add(std::move(action)); }

void VantorDispatcher::SubscribeToOnApplicationPause(Action<bool> callback) { actionsAppPause += std::move(callback); }

void VantorDispatcher::UnsubscribeFromOnApplicationPause(const Action<bool>& callback) { actionsAppPause -= callback; }

void VantorDispatcher::Update() { coreQueue.Run(); }

void VantorDispatcher::OnApplicationPause(bool paused) { actionsAppPause(paused); }

namespace StoreSdk {

REGISTER_AS(VantorDispatcher, "StoreSdkDispatcher") {}

void VantorDispatcher::Initialize() { CreateOnce<VantorDispatcher>("Dispatcher"); }

void VantorDispatcher::RunOnMainThread(std::function<void()> action) { storeQueue.Add(std::move(action)); }

void VantorDispatcher::Update() { storeQueue.Run(); }

}  // namespace StoreSdk
}  // namespace Morvane
