#pragma once

/// What the build system knows and the code cannot.
namespace engine::BuildInfo {

const char* Version();

/// The checkout that the program was built from. It need not exist on the machine that runs the program.
const char* SourceFolder();

}  // namespace engine::BuildInfo
