#include "shop/storesdk/VantorHelper.h"

#include "engine/core/Register.h"

namespace Morvane::VantorHelper {
namespace {

Routine RunThenDestroy(Handle<GameObject> host, Routine routine) {
    KeepAcrossScenes(host);
    co_await std::move(routine);
    Destroy(host);
}

RoutineHandle StartOn(const Handle<GameObject>& host, Routine routine) {
    return host->AddComponent<UtilBehavior>()->StartRoutine(RunThenDestroy(host, std::move(routine)));
}

}  // namespace

REGISTER(UtilBehavior) {}

RoutineHandle StartRoutineOnNewHost(std::string name, Routine routine) {
    return StartOn(GameObject::Create(std::move(name)), std::move(routine));
}

Handle<GameObject> RunRoutineOnNewHost(std::string name, Routine routine) {
    const Handle<GameObject> host = GameObject::Create(std::move(name));
    StartOn(host, std::move(routine));
    return host;
}

}  // namespace Morvane::VantorHelper
