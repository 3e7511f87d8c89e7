#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

/// Paints a mesh at rest over a picture, as large as fits, with toon shading and an ink outline. It needs no display.
/// `turn` is in degrees: about y first, then x, then z.
void PaintModel(Bitmap& picture, const MeshData& mesh, Vector3 turn);

}  // namespace engine
