#pragma once

#include "foundation/loading/SceneManagerExtensions.h"

/// Loads a scene that the game cannot go on without: when that fails, so does the task, with a reason fit to show.
inline Task<> LoadRequiredSceneAsync(std::string name, LoadMode mode, bool setAsActive) {
    if (!co_await Tarvo::SceneManagerExtensions::LoadFromNameAsync(name, mode, setAsActive)) {
        throw Error("The scene " + name + " could not be loaded");
    }
}
