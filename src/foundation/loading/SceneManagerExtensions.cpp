/*
 * Loads and unloads scenes by name or path, and walks the root objects of the loaded ones. The
 * loading functions all lead to LoadFromNameWithErrorAsync and differ in how they report failure:
 * as an error value, as a log line with an empty result, or through UnsafeGetFirst. The path
 * versions reduce the path to a name first.
 */
#include "foundation/loading/SceneManagerExtensions.h"

#include <filesystem>

#include "foundation/logging/Debug.h"

namespace Tarvo {
namespace SceneManagerExtensions {
namespace {

// "Levels/Cave.scene" becomes "Cave", so scenes with the same file name in different folders are
// not told apart.
std::string NameOf(const std::string& scenePath) { return std::filesystem::path(scenePath).stem(); }

}  // namespace

Task<OneOf<Handle<Scene>, ErrorMessage>> LoadFromNameWithErrorAsync(std::string sceneName, LoadMode mode,
                                                                    bool setAsActive) {
    const std::string failure = "There was an error loading scene: " + sceneName;
    Task<Handle<Scene>> operation;
    // Covers only the start of the load. An exception that comes out of awaiting the operation
    // further down passes on to the caller.
    try {
        operation = Scenes::LoadAsync(sceneName, mode);
    } catch (const std::exception& error) {
        co_return ErrorMessage(error);
    }
    if (!operation) co_return ErrorMessage(failure + ". AsyncOperation was null.");

    const Handle<Scene> scene = co_await operation;
    const bool isValid = static_cast<bool>(scene);
    // Activation comes before the yield, so the scene has been made active by the time the caller
    // gets it.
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
    // A scene that is not loaded counts as unloaded, so a repeated call gives true. False means
    // that no operation was started.
    if (!Scenes::Find(sceneName)) co_return true;
    const Task<> operation = Scenes::UnloadAsync(sceneName);
    if (!operation) co_return false;
    co_await operation;
    co_return true;
}

bool ExistsFromPath(const std::string& scenePath) { return Scenes::Exists(NameOf(scenePath)); }

Task<OneOf<Handle<Scene>, ErrorMessage>> LoadFromPathWithErrorAsync(const std::string& scenePath, LoadMode mode,
                                                                    bool setAsActive) {
    // Not a coroutine itself: the name is worked out before the call returns, and the task owns
    // its copy. The caller's path therefore need not outlive the call.
    return LoadFromNameWithErrorAsync(NameOf(scenePath), mode, setAsActive);
}

Task<Optional<Handle<Scene>>> LoadFromPathAsync(const std::string& scenePath, LoadMode mode, bool setAsActive) {
    return LoadFromNameAsync(NameOf(scenePath), mode, setAsActive);
}

Task<bool> UnloadFromPathAsync(const std::string& scenePath) { return UnloadFromNameAsync(NameOf(scenePath)); }

}  // namespace SceneManagerExtensions

LazySequence<SceneExtensions::SceneRoots> SceneExtensions::GetAllScenesRootGameObjects() {
    return LazySequence<SceneRoots>([] {
        // Each walk gets its own index, starting at 0.
        return [index = size_t{0}]() mutable -> std::optional<SceneRoots> {
            // The list is fetched anew at each step, so a scene added at its end during the walk
            // is still reached.
            const std::vector<Handle<Scene>> scenes = Scenes::Loaded();
            if (index >= scenes.size()) return std::nullopt;
            const Handle<Scene>& scene = scenes[index++];
            return SceneRoots(scene, scene->RootObjects());
        };
    });
}

LazySequence<Handle<GameObject>> SceneExtensions::GetAllScenesRootGameObjectsFlat() {
    return LazySequence<Handle<GameObject>>([] {
        return [nextScene = GetAllScenesRootGameObjects().Walk(), roots = std::vector<Handle<GameObject>>(),
                index = size_t{0}]() mutable -> std::optional<Handle<GameObject>> {
            // A loop and not a single test, because a scene may have no roots. With 2, 0 and 1
            // roots, the third request passes over the empty scene and returns the root of the
            // last. The index is reset only after the new roots are in place.
            for (; index >= roots.size(); index = 0) {
                const std::optional<SceneRoots> scene = nextScene();
                if (!scene) return std::nullopt;
                roots = scene->second;
            }
            return roots[index++];
        };
    });
}

}  // namespace Tarvo
