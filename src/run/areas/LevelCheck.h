#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

/// What is wrong with the level that these trees make up together: a spawner inside rock, a hole in the world's edge, a
/// portal with no partner. The content check runs it on the scenes of a run.
std::vector<std::string> FindLevelProblems(const std::vector<Handle<GameObject>>& roots);
