#include "foundation/loading/SceneManagerExtensions.h"

#include <filesystem>

#include "foundation/logging/Debug.h"

namespace Tarvo {
namespace SceneManagerExtensions {
namespace {

std::string NameOf(const std::string& scenePath) { return std::filesystem::path(scenePath).stem(); }

}  // namespace

Task<OneOf<Handle<Scene>, ErrorMessage>> LoadFromNameWithErrorAsync(std::string sceneName, LoadMode mode, bool setAsActive) {
    const std::string failure = "There was an error loading scene: " + sceneName;
    Task<Handle<Scene>> operation;
    try {
        operation = Scenes::LoadAsync(sceneName, mode);
    } catch (const std::exception& error) {
        co_return ErrorMessage(error);
    }
    if (!operation) co_return ErrorMessage(failure + ". AsyncOperation was null.");

    const Handle<Scene> scene = co_await operation;
    const bool isValid = static_cast<bool>(scene);
    if (isValid && setAsActive) Scenes::SetActive(scene);
    co_await Yield();
    if (isValid) co_return scene;
    co_return ErrorMessage(failure + ". Loaded scene is not valid.");
}

Task<Optional<Handle<Scene>>> LoadFromNameAsync(std::string sceneName, LoadMode mode, bool setAsActive) {
    const auto result = co_await LoadFromNameWithErrorAsync(sceneName, mode, setAsActive);
    if (result.HasSecond()) Debug::LogError(result.UnsafeGetSecond().Message());
    co_return OnOfTwoExtensions::GetFirstOptional(result);
}

Task<Handle<Scene>> UnsafeLoadFromNameAsync(std::string sceneName, LoadMode mode, bool setAsActive) {
    co_return (co_await LoadFromNameWithErrorAsync(sceneName, mode, setAsActive)).UnsafeGetFirst();
}

Task<bool> UnloadFromNameAsync(std::string sceneName) {
    if (!Scenes::Find(sceneName)) co_return true;
    const Task<> operation = Scenes::UnloadAsync(sceneName);
    if (!operation) co_return false;
    co_await operation;
    co_return true;
}

bool ExistsFromPath(const std::string& scenePath) { return Scenes::Exists(NameOf(scenePath)); }

Task<OneOf<Handle<Scene>, ErrorMessage>> LoadFromPathWithErrorAsync(const std::string& scenePath, LoadMode mode, bool setAsActive) {
    return LoadFromNameWithErrorAsync(NameOf(scenePath), mode, setAsActive);
}

Task<Optional<Handle<Scene>>> LoadFromPathAsync(const std::string& scenePath, LoadMode mode, bool setAsActive) {
    return LoadFromNameAsync(NameOf(scenePath), mode, setAsActive);
}

Task<bool> UnloadFromPathAsync(const std::string& scenePath) { return UnloadFromNameAsync(NameOf(scenePath)); }

}  // namespace SceneManagerExtensions

LazySequence<std::pair<Handle<Scene>, std::vector<Handle<GameObject>>>> SceneExtensions::GetAllScenesRootGameObjects() {
    for (size_t index = 0; index < Scenes::Loaded().size(); ++index) {
        const Handle<Scene> scene = Scenes::Loaded()[index];
        co_yield std::pair(scene, scene->RootObjects());
    }
}

LazySequence<Handle<GameObject>> SceneExtensions::GetAllScenesRootGameObjectsFlat() {
    for (const auto& [scene, roots] : GetAllScenesRootGameObjects()) {
        for (const Handle<GameObject>& root : roots) co_yield root;
    }
}

}  // namespace Tarvo
