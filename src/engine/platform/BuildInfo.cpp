/*
 * Returns the version and source folder that the build defines as macros.
 */
#include "engine/platform/BuildInfo.h"

namespace engine::BuildInfo {

const char* Version() { return GULPY_VERSION; }

const char* SourceFolder() { return GULPY_SOURCE_DIR; }

}  // namespace engine::BuildInfo
