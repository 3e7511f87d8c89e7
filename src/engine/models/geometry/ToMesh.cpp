/*
 * Welds the triangles first and then copies each property into a list of its own, so that one
 * index fits all the filled lists. Glows, sways and paints stay empty if no vertex has a value
 * other than zero.
 */
#include "engine/models/geometry/ToMesh.h"

#include <algorithm>

namespace engine::models {

MeshData ToMeshData(const Surface& surface, bool skinned) {
    IndexedMesh welded = Weld(surface);
    auto gather = [&](auto& list, auto read) {
        list.reserve(welded.vertices.size());
        for (const Vertex& vertex : welded.vertices) list.push_back(std::invoke(read, vertex));
    };
    // A single value other than zero fills the list for all vertices, because a shorter list would
    // no longer line up with the indices.
    auto gatherIfUsed = [&]<class T>(std::vector<T>& list, T Vertex::* value) {
        if (std::ranges::any_of(welded.vertices, [&](const Vertex& at) { return at.*value != T(0); }))
            gather(list, value);
    };
    MeshData mesh;
    gather(mesh.positions, &Vertex::position);
    gather(mesh.normals, &Vertex::normal);
    gather(mesh.colors, [](const Vertex& at) { return Color(at.color.r, at.color.g, at.color.b, at.color.a); });
    gatherIfUsed(mesh.glows, &Vertex::glow);
    gatherIfUsed(mesh.sways, &Vertex::sway);
    if (std::ranges::any_of(welded.vertices, [](const Vertex& at) { return at.dye != kZero3; })) {
        gather(mesh.paints, [](const Vertex& at) { return Color32(Color(at.dye.x, at.dye.y, at.dye.z, 0)); });
    }
    if (skinned) {
        // An unbound vertex gets an empty BoneWeight, so leftover bone numbers in its skin do not
        // get through.
        gather(mesh.boneWeights, [](const Vertex& at) {
            const auto& bones = at.skin.bones;
            return at.skin.IsBound() ? BoneWeight{{bones[0], bones[1], bones[2], bones[3]}, at.skin.weights}
                                     : BoneWeight{};
        });
    }
    mesh.indices = std::move(welded.indices);
    return mesh;
}

}  // namespace engine::models
