#include "engine/render/MeshRenderer.h"
#include "foundation/Prelude.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {
const std::string kField = "extends: World/BubbleField\nTarvoParticles: ";
}

TEST(TarvoParticles, BuildsItsSpecksAndThenBubblesOnTheLowerEdge) {
    const Tree field(kField + "{_PlanktonCountMediumQuality: 2, _BubblesCountMediumQuality: 1, _LowerWorldY: -50}");
    RunFrames();
    const MeshData& mesh = field.Get<MeshRenderer>()->SharedMesh()->Geometry();
    ASSERT_EQ(mesh.positions.size(), 12u);
    EXPECT_EQ(std::vector(mesh.indices.begin() + 12, mesh.indices.end()), std::vector<uint32_t>({8, 9, 10, 8, 10, 11}));
    EXPECT_NEAR(mesh.positions[8].y + mesh.positions[10].y, -100, 1e-4f);
    EXPECT_EQ(mesh.uvs[8], Vector2(0.5f, 1));
    EXPECT_EQ(mesh.uvs[10], Vector2(1, 0.5f));
    EXPECT_EQ(mesh.normals[9].x, 0.2f);
    EXPECT_EQ(mesh.normals[10].x, -0.2f);
}

TEST(TarvoParticles, ReportsAMissingAtlas) {
    ExpectError("Could not load text resource Nowhere");
    const Tree field(kField + "{_AtlasName: Nowhere}");
    RunFrames();
}
