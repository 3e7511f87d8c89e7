#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Prelude.h"
#include "foundation/collections/LazySequence.h"
#include "foundation/unions/OneOf.h"

namespace Tarvo {

/// Scene loads whose failure is a value. A scene's path counts only for its file name.
namespace SceneManagerExtensions {

/// The caller resumes a frame after the load, not inside it.
Task<OneOf<Handle<Scene>, ErrorMessage>> LoadFromNameWithErrorAsync(std::string sceneName, LoadMode mode,
                                                                    bool setAsActive);
/// Logs the error and gives nothing.
Task<Optional<Handle<Scene>>> LoadFromNameAsync(std::string sceneName, LoadMode mode, bool setAsActive);
/// Fails when the load does.
Task<Handle<Scene>> UnsafeLoadFromNameAsync(std::string sceneName, LoadMode mode, bool setAsActive);
/// True also when there was nothing to unload.
Task<bool> UnloadFromNameAsync(std::string sceneName);

bool ExistsFromPath(const std::string& scenePath);
Task<OneOf<Handle<Scene>, ErrorMessage>> LoadFromPathWithErrorAsync(const std::string& scenePath, LoadMode mode,
                                                                    bool setAsActive);
Task<Optional<Handle<Scene>>> LoadFromPathAsync(const std::string& scenePath, LoadMode mode, bool setAsActive);
Task<bool> UnloadFromPathAsync(const std::string& scenePath);

}  // namespace SceneManagerExtensions

namespace SceneExtensions {

using SceneRoots = std::pair<Handle<Scene>, std::vector<Handle<GameObject>>>;

/// Both read each scene only when the walk gets to it.
LazySequence<SceneRoots> GetAllScenesRootGameObjects();
LazySequence<Handle<GameObject>> GetAllScenesRootGameObjectsFlat();

template <class T>
bool TryGetRootComponent(const Handle<Scene>& scene, Handle<T>& component) {
    component = nullptr;
    if (!scene) return false;
    for (const Handle<GameObject>& root : scene->RootObjects()) {
        if ((component = root->GetComponent<T>())) return true;
    }
    return false;
}

}  // namespace SceneExtensions
}  // namespace Tarvo
