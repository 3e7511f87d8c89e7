#pragma once

#include "engine/models/geometry/Surface.h"
#include "engine/render/Mesh.h"

namespace engine::models {

/// Welds a surface into the renderer's form, without the lists that it has no use for. Unbound vertices of a
/// `skinned` surface follow the first bone.
MeshData ToMeshData(const Surface& surface, bool skinned = false);

}  // namespace engine::models
