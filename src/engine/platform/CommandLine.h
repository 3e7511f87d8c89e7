#pragma once

#include <string>
#include <vector>

namespace engine::CommandLine {

/// The program's name and its arguments, as start-up found them.
inline std::vector<std::string> arguments;

}  // namespace engine::CommandLine
