#include "engine/models/ModelPicture.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

/// Two triangles, one at the back (x from 0 to 1) and one at the front (x from 9 to 10), the front one hanging from a
/// jaw bone at (9, 0, 0).
MeshData TwoTriangles() {
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 0, 0}, {10, 0, 0}, {9, 1, 0}};
    mesh.normals.assign(6, {0, 0, -1});
    mesh.indices = {0, 2, 1, 3, 5, 4};
    BoneWeight body, jaw;
    jaw.bones = {1, 0, 0, 0};
    mesh.boneWeights = {body, body, body, jaw, jaw, jaw};
    return mesh;
}

const std::vector<Joint> kBones = {{.name = "Root"}, {.name = "Jaw", .parent = 0, .position = {9, 0, 0}}};

TEST(ModelPicture, FrontOfKeepsOnlyTheTrianglesThatReachTheFront) {
    EXPECT_EQ(FrontOf(TwoTriangles(), 0.2f).indices, (std::vector<uint32_t>{3, 5, 4}));
    EXPECT_EQ(FrontOf(TwoTriangles(), 1).indices.size(), 6u);
}

TEST(ModelPicture, ATurnedBoneCarriesItsVerticesAboutItsPlace) {
    const MeshData posed = PoseMesh(TwoTriangles(), kBones, {{"Jaw", {0, 0, -90}}});
    EXPECT_EQ(posed.positions[1], (Vector3{1, 0, 0}));  // the body stays
    EXPECT_NEAR(posed.positions[3].x, 9, 1e-5f);        // the jaw's own place stays
    EXPECT_NEAR(posed.positions[4].x, 9, 1e-5f);        // one unit ahead of the jaw swings a quarter turn
    EXPECT_NEAR(std::abs(posed.positions[4].y), 1, 1e-5f);
    EXPECT_NEAR(glm::length(posed.normals[4]), 1, 1e-5f);
    EXPECT_THROW(PoseMesh(TwoTriangles(), kBones, {{"Tail", {0, 0, 10}}}), ContentError);
}

TEST(ModelPicture, PaintsTheModelInsideAnInkOutlineOverWhatWasThere) {
    MeshData square;  // one unit, facing the picture
    square.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    square.normals.assign(4, {0, 0, -1});
    square.indices = {0, 1, 2, 2, 1, 3};
    Bitmap picture(64, 64);
    picture.SetPixel(0, 32, Color::kWhite);
    PaintModel(picture, square, {0, 0, 0});
    // The square fills 0.9 of the picture, from 3.2 to 60.8 pixels; the outline is about a pixel wide.
    for (const int row : {4, 32, 59}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(picture.Pixel(2, row), Color::FromRgb(0x0a1f3f));
        EXPECT_EQ(picture.Pixel(61, row), Color::FromRgb(0x0a1f3f));
        EXPECT_GT(picture.Pixel(32, row).b, 0.9f);
        EXPECT_EQ(picture.Pixel(32, row).a, 1);
    }
    EXPECT_EQ(picture.Pixel(0, 32), Color::kWhite);
    EXPECT_EQ(picture.Pixel(63, 32).a, 0);
}

// A picture painted a few rows at a time is the one painted whole, outline and all, also where a band's edge crosses
// the model or its outline.
TEST(ModelPicture, APicturePaintedInBandsIsTheOnePaintedWhole) {
    MeshData mesh = TwoTriangles();
    mesh.colors = {Color::kRed, Color::kGreen, Color::kBlue, Color::kWhite, Color::kRed, Color::kGreen};
    Bitmap background(90, 61);
    for (int y = 0; y < background.height; ++y) {
        for (int x = 0; x < background.width; ++x) background.SetPixel(x, y, Color(x / 90.0f, y / 61.0f, 0.5f, 0.5f));
    }
    Bitmap whole = background;
    PaintModel(whole, mesh, {20, 30, 10}, whole.height);
    ASSERT_NE(whole.bytes, background.bytes);
    for (const int rows : {1, 7, 32, 60}) {
        SCOPED_TRACE(rows);
        Bitmap banded = background;
        PaintModel(banded, mesh, {20, 30, 10}, rows);
        EXPECT_EQ(banded.bytes, whole.bytes);
    }
}

}  // namespace
}  // namespace engine
