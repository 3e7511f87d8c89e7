#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

/// What is wrong with a shark home's configuration (the dictionary under "LocalSharkHome") beyond what the home itself
/// refuses: weights that do not make 100, rewards that name nothing, sharks, pets and equipment that the game lacks.
std::vector<std::string> SharkHomeConfigProblems(const engine::Value& home);
