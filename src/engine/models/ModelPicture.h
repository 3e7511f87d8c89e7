#pragma once

#include <string>
#include <vector>

#include "engine/models/Joint.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

constexpr int kModelPictureRowsABand = 16;

/// Paints a mesh at rest over a picture, as large as fits, with toon shading and an ink outline. It needs no display.
/// `turn` is in degrees: about y first, then x, then z. The workers paint bands of `rowsABand` rows of the picture
/// side by side, one band each at a time, which looks the same whatever their number, and the fewer the less memory
/// it needs.
void PaintModel(Bitmap& picture, const MeshData& mesh, Vector3 turn, int rowsABand = kModelPictureRowsABand);

/// A bone turned away from rest, in degrees as `PaintModel`'s turn, with everything that hangs from it.
struct BoneTurn {
    std::string bone;
    Vector3 turn{0};
};

/// The skinned mesh with those bones turned: a jaw opened for a portrait. An unknown bone is an error.
MeshData PoseMesh(const MeshData& mesh, const std::vector<Joint>& bones, const std::vector<BoneTurn>& turns);

/// Only the triangles that reach into the front `share` of the mesh's length along x: a head without its body.
MeshData FrontOf(const MeshData& mesh, float share);

}  // namespace engine
