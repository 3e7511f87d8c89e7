#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace tool {

/// Replaces each name of a folder of models or templates by the names in it.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& names);

/// Builds what a name stands for under `holder`, which is inactive so that no hook runs yet. The name is tried as a
/// scene, a YAML file on disk, a template and a model. Throws when it is none of them.
engine::Handle<engine::GameObject> BuildSubject(const std::string& name, engine::GameObject& holder);

/// Removes the game's own components, which mostly need a running game round them.
void RemoveScripts(const engine::GameObject& root);

}  // namespace tool
