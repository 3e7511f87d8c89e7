#pragma once

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// What the rest of the engine needs of the list of scenes.
namespace engine {

/// The scene whose creation hooks are running, else the active one.
Scene* SceneForNewObjects();

/// Visits every object of every scene in pre-order, until `visit` answers false. It must not change the trees.
void WalkScenes(Inactive inactive, const std::function<bool(GameObject&)>& visit);

void CompleteAsyncLoads();
void UnloadEveryScene();
/// Whether a scene has been unloaded since the last call.
bool TakeSceneUnloaded();

}  // namespace engine
