#include <glm/ext/matrix_clip_space.hpp>

#include "creatures/effects/TarvoParticlesRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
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

namespace {

/// A field of squares of side 1 at these x along y = 0, in that order, seen from straight ahead over x and y from -10
/// to 10; its shader may move each by up to 1 either way.
struct SquaresInARow {
    explicit SquaresInARow(std::initializer_list<float> xs) {
        renderer = GameObject::Create("Field")->AddComponent<TarvoParticlesRenderer>();
        renderer->SetSharedMaterial(Material::Default("Unlit/Color"));
        MeshData& mesh = renderer->OwnMesh()->Edit();
        for (float x : xs) AddSquare(mesh, x);
        renderer->TakeSquares({.sideways = 1, .down = 1, .up = 1});
    }

    static void AddSquare(MeshData& mesh, float x) {
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (Vector2 corner : kQuadCorners) mesh.positions.push_back(Vector3(x - 0.5f + corner.x, corner.y - 0.5f, 0));
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
    }

    /// The triangles' indices of the one draw, or nothing for none; the whole mesh's when the draw names none.
    std::optional<std::vector<uint32_t>> Drawn() const {
        DrawList list(
            {.projection = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -100.0f, 100.0f), .orthographic = true});
        renderer->Submit(list);
        if (list.Calls().empty()) return std::nullopt;
        EXPECT_EQ(list.Calls().size(), 1u);
        const DrawCall& call = list.Calls().front();
        EXPECT_EQ(call.mesh, renderer->SharedMesh().Get());
        return std::vector<uint32_t>(call.indices.begin(), call.indices.end());
    }

    Handle<TarvoParticlesRenderer> renderer;
};

}  // namespace

// The squares at 0 and 4 are in sight, the one at 10.5 can sway into it, those at 17 and 50 cannot.
TEST(TarvoParticlesRenderer, DrawsTheSquaresThatMayBeInSightInTheMeshsOrder) {
    const SquaresInARow field({0, 50, 4, 10.5f, 17});
    EXPECT_EQ(field.Drawn(), std::vector<uint32_t>({0, 1, 2, 0, 2, 3, 8, 9, 10, 8, 10, 11, 12, 13, 14, 12, 14, 15}));

    field.renderer->GetTransform()->SetPosition({-40, 0, 0});
    EXPECT_EQ(field.Drawn(), std::vector<uint32_t>({4, 5, 6, 4, 6, 7}));
    field.renderer->GetTransform()->SetPosition({0, -30, 0});
    EXPECT_EQ(field.Drawn(), std::nullopt);
}

TEST(TarvoParticlesRenderer, DrawsAMeshChangedSinceItTookTheSquaresWhole) {
    const SquaresInARow field({0, 50});
    SquaresInARow::AddSquare(field.renderer->OwnMesh()->Edit(), 30);
    EXPECT_EQ(field.Drawn(), std::vector<uint32_t>());
}

TEST(TarvoParticles, DrawsItsFieldWithARendererThatLeavesOutWhatIsOutOfSight) {
    const Tree field(kField + "{_PlanktonCountMediumQuality: 2, _BubblesCountMediumQuality: 1}");
    RunFrames();
    EXPECT_TRUE(field.Get<TarvoParticlesRenderer>());
}
