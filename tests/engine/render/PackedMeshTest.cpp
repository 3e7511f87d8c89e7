/*
 * Packs small meshes and checks that the geometry comes back nearly unchanged, then that a Mesh
 * can drop its packed geometry and get it back. A mesh that has let go still answers for its
 * triangle count and bounds; a call to Packed() makes it turn to its PackedSource. Remaker plays
 * that source, so its list has to name the mesh before Packed() is called.
 */
#include "engine/render/PackedMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

TEST(PackedMesh, KeepsPositionsNormalsAndColoursCloseEnoughToDrawTheSame) {
    const MeshData geometry{
        .positions = {{-1200, -300, 4}, {-1100.25f, -290, 12.5f}, {-1150, -250.75f, 8}},
        .normals = {kBack, glm::normalize(Vector3(1, 1, -1)), kUp},
        .colors = {Color(1, 0.5f, 0, 0.25f), Color::kWhite, Color(0, 0, 1, 0)},
        .indices = {0, 2, 1},
    };
    const PackedMesh packed = PackedMesh::Pack(geometry);
    // No single vertex is the upper corner: x and z come from the second vertex and y from the
    // third.
    EXPECT_EQ(packed.bounds, Bounds::FromMinMax({-1200, -300, 4}, {-1100.25f, -250.75f, 12.5f}));
    const MeshData unpacked = packed.Unpacked();
    ASSERT_EQ(unpacked.positions.size(), 3u);
    EXPECT_EQ(unpacked.indices, geometry.indices);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Distance(unpacked.positions[i], geometry.positions[i]), 0.01f);
        EXPECT_LT(Distance(unpacked.normals[i], geometry.normals[i]), 0.01f);
        EXPECT_EQ(unpacked.colors[i], geometry.colors[i]);
        // The stored coordinates, put through ToLocal(), must land where Unpacked() puts them, so
        // that drawing straight from the packed vertices gives the same shape.
        EXPECT_LT(Distance(MultiplyPoint(packed.ToLocal(),
                                         Vector3(packed.vertices[i].position[0], packed.vertices[i].position[1],
                                                 packed.vertices[i].position[2])),
                           geometry.positions[i]),
                  0.01f);
    }
}

TEST(PackedMesh, RefusesMoreVerticesThanSixteenBitIndicesReach) {
    MeshData geometry;
    // The limit itself is still accepted; one vertex more is refused.
    geometry.positions.resize(PackedMesh::kMostVertices);
    EXPECT_NO_THROW(PackedMesh::Pack(geometry));
    geometry.positions.emplace_back();
    EXPECT_THROW(PackedMesh::Pack(geometry), ArgumentError);
}

/// Hands its meshes their geometry again, when it is asked to, and counts how often.
struct Remaker final : PackedSource {
    // Plain pointers keep no mesh alive, so a listed mesh must outlive any call to MakeAgain.
    std::vector<std::pair<Mesh*, PackedMesh>> meshes;
    int made = 0;
    // The call doesn't say which mesh asked, so every listed one is filled.
    void MakeAgain() override {
        ++made;
        for (auto& [mesh, packed] : meshes) mesh->SetPacked(packed);
    }
};

TEST(PackedMesh, AMeshThatLetsGoOfItIsDrawnAndCulledTheSameOnceItIsMadeAgain) {
    const PackedMesh packed =
        PackedMesh::Pack({.positions = {{0, 0, 0}, {4, 0, 1}, {0, 3, 2}, {4, 3, 0}}, .indices = {0, 2, 1, 1, 2, 3}});
    const auto one = New<Mesh>(packed), other = New<Mesh>(packed);
    const auto source = std::make_shared<Remaker>();
    source->meshes = {{one.Get(), packed}, {other.Get(), packed}};
    for (const auto& mesh : {one, other}) mesh->LetGoOfPacked(source);
    one->LetGoOfPacked(source);  // again: no matter
    EXPECT_FALSE(one->HoldsPacked());
    EXPECT_EQ(one->TriangleCount(), 2u);
    EXPECT_EQ(one->LocalBounds(), packed.bounds);
    // Counting and culling must not cost a remake: the count of 2 (six indices) and the bounds
    // were answered without the source.
    EXPECT_EQ(source->made, 0);

    ASSERT_TRUE(one->Packed());
    EXPECT_EQ(one->Packed()->vertices.size(), 4u);
    EXPECT_EQ(one->Packed()->indices, packed.indices);
    EXPECT_EQ(one->Packed()->ToLocal(), packed.ToLocal());
    EXPECT_TRUE(other->HoldsPacked()) << "made again together";
    EXPECT_EQ(other->Packed()->indices, packed.indices);
    EXPECT_EQ(source->made, 1);

    // This drops the entry for `other`, so MakeAgain has nothing to give it and Packed() must
    // throw.
    source->meshes.pop_back();
    other->LetGoOfPacked(source);
    EXPECT_THROW(other->Packed(), StateError) << "never drawn from nothing";
}

TEST(PackedMesh, AMeshMadeLetGoOfIsCountedAndCulledBeforeItsGeometryIsMade) {
    const PackedMesh packed =
        PackedMesh::Pack({.positions = {{0, 0, 0}, {4, 0, 1}, {0, 3, 2}, {4, 3, 0}}, .indices = {0, 2, 1, 1, 2, 3}});
    const auto source = std::make_shared<Remaker>();
    // The mesh has to exist before the source can point to it, which works because building it
    // from a shell asks the source for nothing.
    const auto mesh = New<Mesh>(packed.Shell(), packed.indices.size(), source);
    source->meshes = {{mesh.Get(), packed}};
    EXPECT_FALSE(mesh->HoldsPacked());
    EXPECT_EQ(mesh->TriangleCount(), 2u);
    EXPECT_EQ(mesh->LocalBounds(), packed.bounds);
    EXPECT_EQ(source->made, 0);
    ASSERT_TRUE(mesh->Packed());
    EXPECT_EQ(mesh->Packed()->indices, packed.indices);
    EXPECT_EQ(source->made, 1);

    EXPECT_THROW(New<Mesh>(packed, packed.indices.size(), source), ArgumentError) << "a shell holds no geometry";
}

}  // namespace
}  // namespace engine
