#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Enum.h"

/// The work that belongs to loading: compiling a shader, generating a model, meshing ground. It stalls a frame, so
/// whoever must show that a stretch of frames did none of it watches here.
namespace engine::Preparation {

ENUM(Work, CompilingShader, GeneratingModel, MeshingGround);

/// Says that `what` is being made now. Safe on any thread.
void Note(Work work, std::string_view what);
/// Called on each Note, on the thread that made it, until replaced; empty for none.
void Watch(std::function<void(Work, std::string_view)> watcher);

}  // namespace engine::Preparation
