/*
 * Checks that a mesh survives compression without a changed bit. Geometry goes through Compress
 * and comes back from Decompressed, and the lists are compared byte by byte, while the counts,
 * flags and bounds that the compressed mesh tells without unpacking are compared with those of the
 * source. Invalid geometry has to be refused when compressing, and damaged bytes when
 * decompressing.
 */
#include "engine/render/CompressedMesh.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Bytes are compared because == would take -0.0 for 0.0. The sizes are checked first, so
    // memcmp stays inside both lists, and empty lists skip it because their data pointers may be
    // null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

void ExpectSame(const MeshData& actual, const MeshData& expected) {
    EXPECT_TRUE(SameBytes(actual.positions, expected.positions));
    EXPECT_TRUE(SameBytes(actual.normals, expected.normals));
    EXPECT_TRUE(SameBytes(actual.colors, expected.colors));
    EXPECT_TRUE(SameBytes(actual.uvs, expected.uvs));
    EXPECT_TRUE(SameBytes(actual.glows, expected.glows));
    EXPECT_TRUE(SameBytes(actual.sways, expected.sways));
    EXPECT_TRUE(SameBytes(actual.paints, expected.paints));
    EXPECT_TRUE(SameBytes(actual.boneWeights, expected.boneWeights));
    EXPECT_TRUE(SameBytes(actual.bindPoses, expected.bindPoses));
    EXPECT_EQ(actual.indices, expected.indices);
    EXPECT_EQ(actual.subMeshStarts, expected.subMeshStarts);
}

/// Two triangles on two bones, with a value in every list and an odd float or two.
MeshData Skinned() {
    // A packing that loses precision would betray itself here: 1e-30f is easily rounded to zero,
    // and -0.0f differs from zero only in its sign bit. The sub-mesh start of 3 splits the six
    // indices into two parts of one triangle each.
    return {
        .positions = {{-1, 0, 0}, {0, 2.5f, 1e-30f}, {1, 0, -0.0f}, {3, 3, 3}},
        .normals = {kBack, kUp, kBack, glm::normalize(Vector3(1, 1, 1))},
        .colors = {Color::kRed, Color(0, 1, 0, 0.5f), Color(0, 0, 1, 0), Color(0.01f, 0.02f, 0.03f, 0.04f)},
        .uvs = {{0, 0}, {0, 1}, {1, 1}, {0.5f, 0.25f}},
        .glows = {0, 0.5f, 1, 0},
        .sways = {0, 0, 0.25f, 2},
        .paints = {Color(1, 0, 0, 0), Color(0, 0, 0, 0), Color(0, 1, 0, 0), Color(0, 0, 1, 0)},
        .boneWeights = {{{0, 1, 0, 0}, {0.75f, 0.25f, 0, 0}}, {}, {{1, 0, 0, 0}, {1, 0, 0, 0}}, {}},
        .bindPoses = {Matrix4(1), glm::translate(Matrix4(1), Vector3(0, -2, 0))},
        .indices = {0, 1, 2, 1, 3, 2},
        .subMeshStarts = {3},
    };
}

TEST(CompressedMesh, GivesBackTheSameGeometryToTheBitWithItsCountsAndBounds) {
    // It has positions and indices only, so the lists it lacks must come back empty and the flags
    // for bones and sway must be false.
    MeshData plain{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .indices = {0, 1, 2}};
    for (const MeshData& geometry : {Skinned(), plain, MeshData{}}) {
        SCOPED_TRACE(geometry.positions.size());
        const CompressedMesh compressed = CompressedMesh::Compress(geometry, "test");
        EXPECT_EQ(compressed.VertexCount(), geometry.positions.size());
        EXPECT_EQ(compressed.IndexCount(), geometry.indices.size());
        EXPECT_EQ(compressed.HasBones(), !geometry.boneWeights.empty());
        EXPECT_EQ(compressed.Sways(), !geometry.sways.empty());
        EXPECT_EQ(compressed.subMeshStarts, geometry.subMeshStarts);
        // Measured from the source geometry, so the stored bounds are checked against an
        // independent result.
        const auto [bounds, boneBounds] = geometry.Measure();
        EXPECT_EQ(compressed.bounds, bounds);
        EXPECT_EQ(compressed.boneBounds, boneBounds);
        ExpectSame(compressed.Decompressed(), geometry);
    }
}

TEST(CompressedMesh, RefusesWhatAMeshWouldRefuseAndDamagedBytes) {
    MeshData beyond = Skinned();
    // The mesh has four vertices, numbered 0 to 3, so index 4 is the first one out of range.
    beyond.indices.back() = 4;
    MeshData unboned = Skinned();
    // There are two bind poses, so bone 2 is one past the last.
    unboned.boneWeights[0].bones[1] = 2;
    for (const MeshData& geometry : {beyond, unboned}) {
        // The mesh's name has to appear in the message, so that whoever reads it knows which mesh
        // is at fault.
        EXPECT_THAT([&] { CompressedMesh::Compress(geometry, "fin"); },
                    testing::ThrowsMessage<StateError>(testing::HasSubstr("The mesh 'fin' has")));
    }
    CompressedMesh damaged = CompressedMesh::Compress(Skinned(), "fin");
    // Losing just the last byte has to be noticed, not answered with a mesh that is slightly
    // wrong.
    damaged.bytes.resize(damaged.bytes.size() - 1);
    EXPECT_THROW(damaged.Decompressed(), FormatError);
}

}  // namespace
}  // namespace engine
