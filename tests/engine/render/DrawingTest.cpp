#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Timeline.h"
#include "engine/models/Model.h"
#include "engine/platform/Memory.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Twirl.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/sea/SeaSky.h"
#include "engine/resources/Content.h"
#include "engine/resources/Preparation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

constexpr int kSize = 32;
constexpr int kFramesASecond = 60;

MATCHER_P(Looks, expected, "") {
    *result_listener << "it is #" << arg.ToHex() << ", not #" << expected.ToHex();
    return Distance(Vector3(arg.ToVector4()), Vector3(expected.ToVector4())) < 0.02f;
}

/// Draws the picture in green only.
class GreenEffect : public ImageEffect {
    Ref<Material> OnRenderImage() override { return Material::Default("Test/Green"); }

    REGISTERED(GreenEffect, ImageEffect);
};
REGISTER(GreenEffect) {}

/// Draws only the triangles of its mesh that `shown` names.
class PartOfAMesh : public MeshRenderer {
public:
    void Submit(DrawList& list) override {
        list.Add({.material = &ShownMaterial(),
                  .toWorld = GetTransform()->LocalToWorld(),
                  .mesh = SharedMesh().Get(),
                  .indices = shown});
    }

    std::vector<uint32_t> shown;

    REGISTERED(PartOfAMesh, MeshRenderer);
};
REGISTER(PartOfAMesh) {}

/// A camera at the origin before a black background, on a small offscreen display.
class Drawing : public testing::Test {
protected:
    void TearDown() override { Display::Close(); }

    void Open() {
        Display::Open({.width = kSize, .height = kSize, .offscreen = true});
        m_camera = GameObject::Create("Camera")->AddComponent<Camera>();
        m_camera->GetGameObject()->SetTag("MainCamera");
    }

    /// A quad that fills the view.
    static Handle<MeshRenderer> AddWall(const char* shader, Color color, float z) {
        const Handle<MeshRenderer> wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
        wall->SetSharedMesh(Mesh::Quad());
        wall->SetSharedMaterial(Material::Default(shader));
        wall->OwnMaterial()->SetMainColor(color);
        wall->GetTransform()->SetPosition({0, 0, z});
        wall->GetTransform()->SetLocalScale(Vector3(100));
        return wall;
    }

    static Color Seen(int x = kSize / 2, int y = kSize / 2) { return Display::Capture().Pixel(x, y); }

    Handle<Camera> m_camera;
};

}  // namespace

// A scene that goes takes the programs of the shaders that the next does not list with it: a draw with one of them
// makes it again and looks as before, and one of a shader that is kept is not made again. A second of frames first
// has the driver let go of its compiler, which it then builds again.
TEST_F(Drawing, ForgottenShadersAreMadeAgainWhenDrawnWithAndLookTheSame) {
    Open();
    AddWall("Particles/Alpha", {1, 0, 0, 0.5f}, 5);
    AddWall("Unlit/TransparentColor", {0, 1, 0, 0.5f}, 10);  // the same program as the kept one's
    AddWall("Unlit/Color", Color::kBlue, 15);
    const Color before = Seen();
    for (int frame = 0; frame < kFramesASecond; ++frame) Display::Draw();
    std::vector<std::string> made;
    Preparation::Watch([&](Preparation::Work work, std::string_view what) {
        if (work == Preparation::Work::CompilingShader) made.emplace_back(what);
    });
    const Ref<ShaderCollection> kept = New<ShaderCollection>();
    kept->shaders = {"Unlit/Color"};
    ShaderCollection::ForgetAllBut({kept});
    EXPECT_THAT(Seen(), Looks(before));
    EXPECT_THAT(made, testing::ElementsAre("Particles/Alpha 0"));
    made.clear();
    EXPECT_THAT(Seen(), Looks(before));
    Preparation::Watch({});
    EXPECT_THAT(made, testing::IsEmpty()) << "made once";
}

TEST_F(Drawing, BlendsFromFarToNearUnlessQueueOrSortingOrderSaysOtherwise) {
    Open();
    const auto red = AddWall("Unlit/TransparentColor", {1, 0, 0, 0.5f}, 5);
    const auto green = AddWall("Unlit/TransparentColor", {0, 1, 0, 0.5f}, 10);
    AddWall("Unlit/Color", Color::kBlue, 15);
    AddWall("Unlit/TransparentColor", Color::kWhite, 20);
    EXPECT_THAT(Seen(), Looks(Color(0.5f, 0.25f, 0.25f)));
    green->OwnMaterial()->state.queue += 1;
    EXPECT_THAT(Seen(), Looks(Color(0.25f, 0.5f, 0.25f)));
    red->sortingOrder = 1;
    EXPECT_THAT(Seen(), Looks(Color(0.5f, 0.25f, 0.25f)));
}

TEST_F(Drawing, HidesBacksButNotMirroredFrontsAndSkipsWhatIsOutOfSight) {
    Open();
    const Handle<Transform> wall = AddWall("Unlit/Color", Color::kRed, 5)->GetTransform();
    wall->SetLocalScale({-100, 100, 100});
    EXPECT_THAT(Seen(), Looks(Color::kRed));
    wall->SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Seen(), Looks(Color::kBlack));
    wall->SetPosition({500, 0, 5});
    Display::Draw();
    EXPECT_EQ(Display::Stats().drawCalls, 0);
}

// Two squares side by side, each filling half of the view: a draw that names the triangles of one leaves the other out.
TEST_F(Drawing, AMeshDrawsTheTrianglesThatItsCallNamesInPlaceOfItsOwn) {
    Open();
    const Handle<PartOfAMesh> halves = GameObject::Create("Halves")->AddComponent<PartOfAMesh>();
    MeshData& mesh = halves->OwnMesh()->Edit();
    for (float middle : {-0.25f, 0.25f}) {
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (Vector3 corner : Mesh::Quad()->Geometry().positions)
            mesh.positions.push_back({corner.x / 2 + middle, corner.y, 0});
        for (uint32_t corner : Mesh::Quad()->Geometry().indices) mesh.indices.push_back(first + corner);
    }
    halves->SetSharedMaterial(Material::Default("Unlit/Color"));
    halves->OwnMaterial()->SetMainColor(Color::kRed);
    halves->GetTransform()->SetPosition({0, 0, 5});
    halves->GetTransform()->SetLocalScale(Vector3(100));
    const int left = kSize / 4;
    const int right = kSize * 3 / 4;

    halves->shown = {0, 1, 2, 0, 2, 3};
    const Color firstLeft = Seen(left);
    const Color firstRight = Seen(right);
    EXPECT_NE(firstLeft == Color::kRed, firstRight == Color::kRed);
    EXPECT_NE(firstLeft == Color::kBlack, firstRight == Color::kBlack);
    EXPECT_EQ(Display::Stats().triangles, 2);

    halves->shown = {4, 5, 6, 4, 6, 7};
    EXPECT_EQ(Seen(left), firstRight);
    EXPECT_EQ(Seen(right), firstLeft);
}

TEST_F(Drawing, CamerasDrawTheirLayersInOrderOfDepth) {
    Open();
    AddWall("Unlit/Color", Color::kRed, 5);
    AddWall("Unlit/Color", Color::kGreen, 10)->GetGameObject()->SetLayer(5);
    const Handle<Camera> second = GameObject::Create("Second")->AddComponent<Camera>();
    second->cullingMask = 1 << 5;
    second->clearFlags = CameraClear::Depth;
    second->rect = {0, 0.5f, 1, 0.5f};
    second->depth = 1;
    EXPECT_THAT(Seen(5, kSize - 2), Looks(Color::kGreen));
    EXPECT_THAT(Seen(5, 2), Looks(Color::kRed));
    second->depth = -1;
    EXPECT_THAT(Seen(5, kSize - 2), Looks(Color::kRed));
}

// Over the world, a camera that clears only depth costs a clear only if what it draws writes depth.
TEST_F(Drawing, ACameraClearsDepthOnlyForWhatWritesIt) {
    Open();
    AddWall("Unlit/Color", Color::kRed, 5);
    const Handle<MeshRenderer> behind = AddWall("Unlit/Color", Color::kGreen, 10);
    behind->GetGameObject()->SetLayer(5);
    m_camera->cullingMask = ~(1 << 5);
    const Handle<Camera> second = GameObject::Create("Second")->AddComponent<Camera>();
    second->cullingMask = 1 << 5;
    second->clearFlags = CameraClear::Depth;
    second->depth = 1;
    struct Case {
        const char* shader;
        int depthClears;
    };
    // The green wall lies behind the red one, and shows only where the depth was cleared or is not tested.
    for (auto [shader, depthClears] : {Case{"Unlit/Color", 2}, {"Unlit/TransparentColor", 1}, {"Unlit/Color", 2}}) {
        SCOPED_TRACE(shader);
        behind->SetSharedMaterial(Material::Default(shader));
        behind->OwnMaterial()->SetMainColor(Color::kGreen);
        EXPECT_THAT(Seen(), Looks(Color::kGreen));
        EXPECT_EQ(Display::Stats().depthClears, depthClears);
    }
}

// A camera that clears only depth, as one that draws a model over the screens, clears it only about what it draws; the
// rest of the screen's depth is cleared once a later camera's draws test it there, and they look as if it had all been.
TEST_F(Drawing, ACameraClearsDepthOnlyWhereItDraws) {
    Open();
    m_camera->cullingMask = 1;
    AddWall("Unlit/Color", Color::kRed, 5);
    const Handle<MeshRenderer> model = AddWall("Unlit/Color", Color::kGreen, 10);
    model->GetTransform()->SetLocalScale(Vector3(2));  // some 6 pixels across, in the middle
    model->GetGameObject()->SetLayer(5);
    const Handle<Camera> over = GameObject::Create("Over")->AddComponent<Camera>();
    over->cullingMask = 1 << 5;
    over->clearFlags = CameraClear::Depth;
    over->depth = 1;
    EXPECT_THAT(Seen(), Looks(Color::kGreen));
    EXPECT_THAT(Seen(1, 1), Looks(Color::kRed));
    EXPECT_EQ(Display::Stats().depthClears, 2);  // the first camera's, with its colour, and the model's
    const int whole = kSize * kSize;
    EXPECT_GT(Display::Stats().pixelsCleared - whole, 0);
    EXPECT_LT(Display::Stats().pixelsCleared - whole, whole / 4);

    const Handle<MeshRenderer> behind = AddWall("Unlit/Color", Color::kBlue, 12);
    behind->GetGameObject()->SetLayer(6);
    const Handle<Camera> later = GameObject::Create("Later")->AddComponent<Camera>();
    later->cullingMask = 1 << 6;
    later->clearFlags = CameraClear::Nothing;
    later->depth = 2;
    EXPECT_THAT(Seen(), Looks(Color::kGreen));
    EXPECT_THAT(Seen(1, 1), Looks(Color::kBlue));
    EXPECT_THAT(Seen(kSize - 2, kSize - 2), Looks(Color::kBlue));
    EXPECT_EQ(Display::Stats().pixelsCleared, 2 * whole);
}

TEST_F(Drawing, ACameraThatPaintsTheWholeScreenSparesTheDrawingOfThoseBeforeIt) {
    Open();
    m_camera->cullingMask = ~(1 << 5);
    AddWall("Unlit/Color", Color::kRed, 5);
    AddWall("Unlit/Color", Color::kGreen, 10)->GetGameObject()->SetLayer(5);
    const Handle<Camera> second = GameObject::Create("Second")->AddComponent<Camera>();
    second->cullingMask = 1 << 5;
    second->depth = 1;
    struct Case {
        CameraClear clear;
        Rect rect;
        Color seen;
        int drawCalls;
    };
    for (auto [clear, rect, seen, drawCalls] : {Case{CameraClear::SolidColor, {0, 0, 1, 1}, Color::kGreen, 1},
                                                {CameraClear::SolidColor, {0, 0.5f, 1, 0.5f}, Color::kRed, 2},
                                                {CameraClear::Depth, {0, 0, 1, 1}, Color::kGreen, 2}}) {
        SCOPED_TRACE(testing::Message() << EnumName(clear) << " " << rect.height);
        second->clearFlags = clear;
        second->rect = rect;
        EXPECT_THAT(Seen(5, 2), Looks(seen));
        EXPECT_EQ(Display::Stats().drawCalls, drawCalls);
    }
}

TEST_F(Drawing, FogGrowsLinearlyAndSparesCamerasWithoutAtmosphere) {
    Open();
    RenderSettings::Current() = {
        .fog = true, .fogColor = Color::kBlack, .fogStartDistance = 10, .fogEndDistance = 50, .waterHeight = 500};
    AddWall("Unlit/Color", Color::kWhite, 20);
    EXPECT_THAT(Seen(), Looks(Color(0.75f, 0.75f, 0.75f)));
    m_camera->useAtmosphere = false;
    EXPECT_THAT(Seen(), Looks(Color::kWhite));
}

TEST_F(Drawing, TheToonShaderTintsFadesAndCuts) {
    Open();
    const Ref<Material> material = AddWall("Standard", Color::kRed, 40)->OwnMaterial();
    material->SetFloat("_RimIntensity", 0);
    const Color plain = Seen();
    EXPECT_GT(plain.r, 0.6f);

    material->SetFloat("_Alpha", 0.5f);
    EXPECT_THAT(Seen(), Looks(plain * 0.5f));
    material->SetFloat("_Alpha", 1);

    material->SetColor("_Tint", Color::kGreen);
    material->SetFloat("_TintIntensity", 1);
    EXPECT_THAT(Seen(), Looks(plain));
    material->EnableKeyword("TINT_ON");
    EXPECT_LT(Seen().r, 0.02f);

    material->SetVector("_PlaneNormal", kRight);
    material->EnableKeyword("CUT_OUT");
    EXPECT_GT(Seen(4).g, 0.4f);
    EXPECT_THAT(Seen(kSize - 4), Looks(Color::kBlack));
}

// A vertex's paints are its shares of the material's three replacement colours: here of "_ColorG" alone.
TEST_F(Drawing, TheToonShaderPaintsEachVertexWithItsSharesOfTheThreeColours) {
    Open();
    const auto wall = AddWall("Standard", Color::kBlue, 40);
    const Ref<Material> material = wall->OwnMaterial();
    material->SetFloat("_RimIntensity", 0);
    const Color blue = Seen();
    material->SetMainColor(Color::kWhite);
    const Color white = Seen();
    material->SetColor("_ColorG", Color::kBlue);
    material->SetColor("_ColorR", Color::kRed);
    struct Case {
        float share;
        Color seen;
    };
    for (auto [share, seen] : {Case{0, white}, {1, blue}, {0.5f, Lerp(white, blue, 0.5f)}}) {
        SCOPED_TRACE(share);
        wall->OwnMesh()->Edit().paints.assign(4, Color(0, share, 0, 0));
        EXPECT_THAT(Seen(), Looks(seen));
    }
}

TEST_F(Drawing, TheToonShaderGlowsLightsItsRimAndBlendsTextures) {
    Open();
    const auto wall = AddWall("Standard", Color(0.4f, 0.4f, 0.4f), 40);
    const Ref<Material> material = wall->OwnMaterial();
    material->SetFloat("_RimIntensity", 0);
    const Color plain = Seen();
    EXPECT_NEAR(plain.r, 0.4f, 0.1f);

    // A value that the material lacks is taken from the global ones; its own wins.
    Shader::Globals().SetColor("_EmissionColor", Color::kBlue);
    material->SetFloat("_EmissionIntensity", 1);
    EXPECT_GT(Seen().b, plain.b + 0.5f);
    material->SetColor("_EmissionColor", Color::kBlack);
    const Color ownGlow = Seen();  // a quarter of its own colour
    EXPECT_NEAR(ownGlow.r, plain.r + 0.1f, 0.02f);
    EXPECT_NEAR(ownGlow.b - ownGlow.r, plain.b - plain.r, 0.02f);
    material->SetFloat("_EmissionIntensity", 0);

    Bitmap green(1, 1);
    green.SetPixel(0, 0, Color::kGreen);
    material->SetMainTexture(Texture::White());
    material->SetTexture("_BlendedTex", New<Texture>(std::move(green)));
    material->EnableKeyword("BLEND_TEXTURES");
    EXPECT_THAT(Seen(), Looks(plain));
    material->SetFloat("_BlendValue", 0.5f);
    EXPECT_THAT(Seen(), Looks(Color(plain.r * 0.5f, plain.g, plain.b * 0.5f)));
    material->DisableKeyword("BLEND_TEXTURES");

    wall->GetTransform()->SetEulerAngles({0, 80, 0});  // seen edge on, where the rim light lies
    const Color edgeOn = Seen();
    material->SetFloat("_RimIntensity", 1);
    EXPECT_GT(Seen().b, edgeOn.b + 0.3f);
}

TEST_F(Drawing, SceneryThatReadsTheGlobalSaturationTurnsGreyAtZero) {
    Open();
    const Ref<Material> material = AddWall("Terrain", Color::kRed, 40)->OwnMaterial();
    material->SetFloat("_RimIntensity", 0);
    struct Case {
        const char* shader;
        float saturation;
        bool grey;
    };
    for (const auto& [shader, saturation, grey] : {Case{"Terrain/Saturation", 0, true},
                                                   {"Terrain/Saturation", 1, false},
                                                   {"Terrain", 0, false},
                                                   {"Plant/Saturation", 0, true},
                                                   {"Plant", 0, false},
                                                   {"Standard/Saturation", 0, true},
                                                   {"Standard/Saturation", 1, false}}) {
        SCOPED_TRACE(testing::Message() << shader << " at " << saturation);
        Shader::Globals().SetFloat("_Saturation", saturation);
        material->SetShader(Shader::Find(shader));
        material->SetMainColor(Color::kRed);
        const Color red = Seen();
        material->SetMainColor(Color(0.3f, 0.3f, 0.3f));  // as light as the red
        const Color same = Seen();
        EXPECT_GT(red.r, 0.1f);
        EXPECT_EQ(Distance(Vector3(red.ToVector4()), Vector3(same.ToVector4())) < 0.02f, grey)
            << "#" << red.ToHex() << " and #" << same.ToHex();
    }
    Shader::Globals().SetFloat("_Saturation", 0);
}

TEST_F(Drawing, ChangedMeshesAndTexturesShowInTheNextPicture) {
    Open();
    const auto wall = AddWall("Unlit/Color", Color::kWhite, 5);
    const Ref<Texture> texture = New<Texture>(Bitmap(1, 1));
    wall->OwnMaterial()->SetMainTexture(texture);
    EXPECT_THAT(Seen(), Looks(Color::kBlack));
    texture->Paste(Texture::White()->Pixels(), 0, 0);
    EXPECT_THAT(Seen(), Looks(Color::kWhite));
    wall->OwnMesh()->Edit().colors.assign(4, Color::kBlue);
    EXPECT_THAT(Seen(), Looks(Color::kBlue));
    EXPECT_TRUE(Mesh::Quad()->Geometry().colors.empty());
}

TEST_F(Drawing, ACanvasIsKeptByTheDriverOnceDrawnAndSaysWhenItIsLost) {
    Open();
    const Ref<Texture> canvas = Texture::CreateCanvas({4, 4});
    // With a display open, it goes to the driver at once, transparent, and main memory never holds its pixels.
    EXPECT_TRUE(canvas->Pixels().bytes.empty());
    EXPECT_TRUE(std::ranges::all_of(canvas->ReadBack().bytes, [](uint8_t byte) { return byte == 0; }));
    AddWall("Unlit/Color", Color::kWhite, 5)->OwnMaterial()->SetMainTexture(canvas);
    Bitmap red(4, 4), blue(2, 2);
    for (int i = 0; i < 16; ++i) red.SetPixel(i % 4, i / 4, Color::kRed);
    for (int i = 0; i < 4; ++i) blue.SetPixel(i % 2, i / 2, Color::kBlue);
    canvas->Paste(red, 0, 0);
    EXPECT_THAT(Seen(), Looks(Color::kRed));
    EXPECT_TRUE(canvas->Pixels().bytes.empty());

    canvas->Paste(blue, 3, 3);  // three of its four pixels overhang
    const Bitmap kept = canvas->ReadBack();
    EXPECT_EQ(kept.Pixel(3, 3), Color::kBlue);
    EXPECT_EQ(kept.Pixel(2, 3), Color::kRed);
    EXPECT_FALSE(canvas->IsLost());

    Display::Close();
    Open();
    AddWall("Unlit/Color", Color::kWhite, 5)->OwnMaterial()->SetMainTexture(canvas);
    EXPECT_THAT(Seen(), Looks(Color::kBlack));
    EXPECT_TRUE(canvas->IsLost());
}

// The driver cannot change a canvas that a picture still being filled in reads without waiting for that picture, so a
// paste reaches it only as the canvas is next drawn or read, each paste in its turn.
TEST_F(Drawing, PastesIntoACanvasReachTheDriverInTurnAsItIsNextDrawn) {
    Open();
    const Ref<Texture> canvas = Texture::CreateCanvas({4, 4});
    AddWall("Unlit/Color", Color::kWhite, 5)->OwnMaterial()->SetMainTexture(canvas);
    EXPECT_THAT(Seen(), Looks(Color::kBlack));
    Bitmap red(4, 4), blue(4, 4);
    for (int i = 0; i < 16; ++i) {
        red.SetPixel(i % 4, i / 4, Color::kRed);
        blue.SetPixel(i % 4, i / 4, Color::kBlue);
    }
    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    canvas->Paste(red, 0, 0);
    canvas->Paste(blue, 2, 0);
    canvas->Paste(red, 3, 0);
    const auto pastedSoFar = [&] {
        std::vector<Timeline::Part> parts = frames.empty() ? std::vector<Timeline::Part>() : frames.back().parts;
        return std::ranges::count_if(parts, [](const Timeline::Part& part) { return part.name == "pasted"; });
    };
    Timeline::BeginFrame();
    EXPECT_EQ(pastedSoFar(), 0) << "nothing went to the driver as it was pasted";
    Display::Draw();
    Timeline::Stop();
    EXPECT_EQ(pastedSoFar(), 1) << "all three went as one part, as the canvas was drawn";
    const Bitmap kept = canvas->ReadBack();
    EXPECT_EQ(kept.Pixel(1, 1), Color::kRed);
    EXPECT_EQ(kept.Pixel(2, 1), Color::kBlue);
    EXPECT_EQ(kept.Pixel(3, 1), Color::kRed);
}

// A packed picture is unpacked a band of rows at a time, straight into the driver; the last band is a short one.
TEST_F(Drawing, APackedPictureReachesTheDriverWholeBandByBand) {
    Open();
    Bitmap picture(37, 150);
    for (size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = static_cast<uint8_t>(i * 7 % 251);
    const Ref<Texture> texture = Texture::CreatePacked(picture);
    EXPECT_EQ(texture->ReadBack().bytes, picture.bytes);
    EXPECT_EQ(texture->Gpu().Read().bytes, picture.bytes);
}

// Put into the driver ahead a band at a time, the copy is the same, whether the bands ahead come to the last one or a
// draw puts in the rest; one that is in the driver whole takes no band more.
TEST_F(Drawing, APackedPicturePutInTheDriverAheadIsTheSame) {
    Open();
    Bitmap picture(37, 150);  // ten bands, the last a short one
    for (size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = static_cast<uint8_t>(i * 7 % 251);
    for (const int bandsAhead : {1, 4, 10}) {
        SCOPED_TRACE(bandsAhead);
        const Ref<Texture> texture = Texture::CreatePacked(picture);
        for (int band = 0; band < bandsAhead; ++band) ASSERT_TRUE(texture->PutBandInDriverAhead());
        EXPECT_EQ(texture->IsInDriver(), bandsAhead == 10);
        EXPECT_FALSE(texture->IsInDriver() && texture->PutBandInDriverAhead());
        EXPECT_EQ(texture->Gpu().Read().bytes, picture.bytes);
    }
    EXPECT_FALSE(Texture::CreateRenderTarget(8, 8)->PutBandInDriverAhead()) << "not a packed picture";
}

// Released memory takes the driver's copies of the packed pictures that are not on show, but not of one that is,
// which would only be unpacked and uploaded again at once; one let go of comes back the same when it is next drawn.
TEST_F(Drawing, ReleasingMemoryKeepsOnlyTheDriversCopiesOfPicturesOnShow) {
    Open();
    Bitmap red(2, 2);
    for (int i = 0; i < 4; ++i) red.SetPixel(i % 2, i / 2, Color::kRed);
    const Ref<Texture> shown = Texture::CreatePacked(red);
    const Ref<Texture> gone = Texture::CreatePacked(red);
    const Ref<Texture> ahead = Texture::CreatePacked(red);
    const Handle<MeshRenderer> wall = AddWall("Unlit/Color", Color::kWhite, 5);
    const Handle<MeshRenderer> popup = AddWall("Unlit/Color", Color::kWhite, 4);
    wall->OwnMaterial()->SetMainTexture(shown);
    popup->OwnMaterial()->SetMainTexture(gone);
    ahead->Gpu();
    EXPECT_THAT(Seen(), Looks(Color::kRed));
    DestroyImmediate(popup->GetGameObject());
    for (int frame = 0; frame < 2; ++frame) RunFrame();
    EXPECT_THAT(Seen(), Looks(Color::kRed));
    RunFrame();

    Memory::ReleaseUnused();
    EXPECT_TRUE(shown->IsInDriver());
    EXPECT_FALSE(gone->IsInDriver());
    EXPECT_FALSE(ahead->IsInDriver());
    wall->OwnMaterial()->SetMainTexture(gone);
    EXPECT_THAT(Seen(), Looks(Color::kRed));
    EXPECT_TRUE(gone->IsInDriver());
}

// The driver lets go of a large packed picture about a second after the last draw that read it, as of a popup that
// has closed, and unpacks it again, the same, when it is next drawn; one drawn every frame stays, and so does a small
// one, which is quick to unpack but not worth the churn.
TEST_F(Drawing, TheDriverLetsGoOfALargePictureUnseenForASecondAndDrawsItTheSameWhenShownAgain) {
    Open();
    const auto packedOf = [](int side, Color color) {
        Bitmap picture(side, side);
        for (int i = 0; i < side * side; ++i) picture.SetPixel(i % side, i / side, color);
        return Texture::CreatePacked(picture);
    };
    const int side = static_cast<int>(std::sqrt(Texture::kLeastPixelsLetGoOfUnseen));
    const Ref<Texture> shown = packedOf(side, Color::kRed);
    const Ref<Texture> closed = packedOf(side, Color::kGreen);
    const Ref<Texture> small = packedOf(side / 2, Color::kBlue);
    const Handle<MeshRenderer> wall = AddWall("Unlit/Color", Color::kWhite, 5);
    wall->OwnMaterial()->SetMainTexture(shown);
    const Handle<MeshRenderer> popup = AddWall("Unlit/Color", Color::kWhite, 4);
    popup->OwnMaterial()->SetMainTexture(closed);
    const Handle<MeshRenderer> badge = AddWall("Unlit/Color", Color::kWhite, 3);
    badge->OwnMaterial()->SetMainTexture(small);
    RunFrame();
    EXPECT_THAT(Seen(), Looks(Color::kBlue));
    DestroyImmediate(popup->GetGameObject());
    DestroyImmediate(badge->GetGameObject());
    constexpr int kFramesKept = Texture::kFramesUnseenBeforeLettingGo - 2;
    for (int frame = 0; frame < kFramesKept; ++frame) RunFrame();
    EXPECT_TRUE(closed->IsInDriver());
    for (int frame = 0; frame < 4; ++frame) RunFrame();
    EXPECT_FALSE(closed->IsInDriver());
    EXPECT_TRUE(shown->IsInDriver());
    EXPECT_TRUE(small->IsInDriver());
    EXPECT_THAT(Seen(), Looks(Color::kRed));

    wall->OwnMaterial()->SetMainTexture(closed);
    EXPECT_THAT(Seen(), Looks(Color::kGreen));
    EXPECT_TRUE(closed->IsInDriver());
    EXPECT_EQ(closed->Gpu().Read().bytes, closed->ReadBack().bytes);
}

TEST_F(Drawing, PackedGeometryIsDrawnInPlaceAndOutlivesTheDisplay) {
    // Red over the left half of the view only, which shows that the packed positions are put back in place.
    const Ref<Mesh> mesh =
        New<Mesh>(PackedMesh::Pack({.positions = {{-50, -50, 5}, {-50, 50, 5}, {0, 50, 5}, {0, -50, 5}},
                                    .colors = std::vector(4, Color32(Color::kRed)),
                                    .indices = {0, 1, 2, 0, 2, 3}}));
    const auto show = [&] {
        const auto renderer = GameObject::Create("Packed")->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterial(Material::Default("Unlit/Color"));
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open();
        show();
        EXPECT_THAT(Seen(4), Looks(Color::kRed));
        EXPECT_THAT(Seen(kSize - 4), Looks(Color::kBlack));
        Display::Close();
    }
}

// A mesh that 16-bit indices can number goes to the driver with them, and one larger with 32 bits; each draws its
// two material slots where they are, red on the left and blue on the right, from vertices at the end of its list.
TEST_F(Drawing, AModelMeshDrawsEachSlotWithIndicesAsShortAsItsVerticesAllow) {
    struct Case {
        size_t unused;
        int indexSize;
    };
    for (auto [unused, indexSize] : {Case{0, 2}, {65528, 2}, {65529, 4}, {70000, 4}}) {
        SCOPED_TRACE(unused);
        Open();
        MeshData geometry{.positions = std::vector(unused, Vector3(0, 0, 5))};
        for (float left : {-50.0f, 0.0f}) {
            const auto first = static_cast<uint32_t>(geometry.positions.size());
            geometry.positions.insert(geometry.positions.end(),
                                      {{left, -50, 5}, {left, 50, 5}, {left + 50, 50, 5}, {left + 50, -50, 5}});
            geometry.indices.insert(geometry.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        geometry.subMeshStarts = {6};
        const Ref<Mesh> mesh = New<Mesh>(std::move(geometry));
        const auto renderer = GameObject::Create("Model")->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(mesh);
        std::vector<Ref<Material>> slots;
        for (Color color : {Color::kRed, Color::kBlue}) {
            slots.push_back(New<Material>("Unlit/Color"));
            slots.back()->SetMainColor(color);
        }
        renderer->SetSharedMaterials(slots);
        EXPECT_THAT(Seen(4), Looks(Color::kRed));
        EXPECT_THAT(Seen(kSize - 4), Looks(Color::kBlue));
        EXPECT_EQ(mesh->Gpu().IndexSize(), indexSize);
        Display::Close();
    }
}

// A mesh without texture coordinates samples its texture at (0, 0) wherever it is drawn, also after one with them.
TEST_F(Drawing, AMeshWithoutTextureCoordinatesReadsItsTextureAtTheOrigin) {
    Open();
    Bitmap halves(2, 1);
    halves.SetPixel(0, 0, Color::kRed);
    halves.SetPixel(1, 0, Color::kGreen);
    const Ref<Texture> texture = New<Texture>(std::move(halves));
    texture->filter = TextureFilter::Point;
    const auto textured = AddWall("Unlit/Color", Color::kWhite, 10);
    textured->OwnMaterial()->SetMainTexture(texture);
    EXPECT_THAT(Seen(kSize - 4), Looks(Color::kGreen));
    const auto plain = AddWall("Unlit/Color", Color::kWhite, 5);
    plain->OwnMesh()->Edit().uvs.clear();
    plain->OwnMaterial()->SetMainTexture(texture);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT(Seen(4), Looks(Color::kRed));
        EXPECT_THAT(Seen(kSize - 4), Looks(Color::kRed));
    }
}

// A skinned mesh's copy in the driver holds no positions while it is only drawn posed; drawn at rest as well, by a
// plain renderer, it holds them too, and both draws stand where they should: at rest on the left, posed on the right.
TEST_F(Drawing, ASkinnedMeshIsDrawnPosedWithoutPositionsInTheDriverAndAtRestWithThem) {
    Open();
    const Ref<Mesh> mesh = New<Mesh>(MeshData{.positions = {{-50, -50, 5}, {-50, 50, 5}, {0, 50, 5}, {0, -50, 5}},
                                              .boneWeights = std::vector(4, BoneWeight{}),
                                              .bindPoses = {Matrix4(1)},
                                              .indices = {0, 1, 2, 0, 2, 3}});
    const Handle<GameObject> fish = GameObject::Create("Fish");
    const Handle<GameObject> bone = GameObject::Create("Bone");
    bone->GetTransform()->SetParent(fish->GetTransform());
    bone->GetTransform()->SetPosition({50, 0, 0});
    const auto skin = fish->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({bone->GetTransform()});
    skin->SetSharedMaterial(Material::Default("Unlit/Color"));
    EXPECT_THAT(Seen(4), Looks(Color::kBlack));
    EXPECT_THAT(Seen(kSize - 4), Looks(Color::kWhite));
    EXPECT_FALSE(mesh->Gpu(true).HoldsPositions());

    const auto still = GameObject::Create("Still")->AddComponent<MeshRenderer>();
    still->SetSharedMesh(mesh);
    still->SetSharedMaterial(Material::Default("Unlit/Color"));
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT(Seen(4), Looks(Color::kWhite));
        EXPECT_THAT(Seen(kSize - 4), Looks(Color::kWhite));
    }
    EXPECT_TRUE(mesh->Gpu(true).HoldsPositions());
}

/// A translucent ball round an opaque box: two material slots.
constexpr const char* kLamp = R"(
parts:
  glass: {shape: ball, size: 2, color: '#ffffff80'}
  core: {shape: box, size: 1, radius: 0, color: '#ff4000'}
)";

// A model's mesh lets go of its geometry once the driver has it, and draws the same from the driver's copy, and again
// when a new display has lost that copy; a skinned model's mesh keeps only what posing it takes in each frame. Asked
// for, the geometry is that of the model made anew, and is then kept.
TEST_F(Drawing, AModelsMeshIsKeptByTheDriverAloneAndMadeAgainWhenAskedForOrLost) {
    Content::Provide("models/releasedLamp.yaml", kLamp);
    Content::Provide("models/keptFin.yaml", R"(
bones: {Root: {}}
parts: {fin: {shape: box, size: 1, radius: 0, color: '#00ff00'}}
)");
    const Ref<Model> lamp = Model::Load("releasedLamp");
    const Ref<Model> fin = Model::Load("keptFin");
    std::vector<Handle<GameObject>> shown;
    const auto show = [&] {
        for (const Handle<GameObject>& object : std::exchange(shown, {})) DestroyImmediate(object);
        for (const auto& [model, x] : {std::pair(lamp, -2.0f), {fin, 2.0f}}) {
            shown.push_back(GameObject::Create("Model"));
            model->AddTo(*shown.back());
            shown.back()->GetTransform()->SetPosition({x, 0, 8});
            shown.back()->GetTransform()->SetLocalScale(Vector3(3));
        }
    };
    std::vector<Bitmap> pictures;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open();
        show();
        EXPECT_EQ(lamp->mesh->HoldsGeometry(), opening == 0);
        const size_t triangles = lamp->mesh->TriangleCount();
        pictures.push_back(Display::Capture());
        EXPECT_FALSE(lamp->mesh->HoldsGeometry());
        EXPECT_FALSE(fin->mesh->HoldsGeometry());
        EXPECT_EQ(lamp->mesh->TriangleCount(), triangles);
        EXPECT_TRUE(lamp->mesh->PoseData().positions.empty());
        EXPECT_EQ(fin->mesh->PoseData().positions.size(), fin->mesh->VertexCount());
        EXPECT_TRUE(fin->mesh->PoseData().colors.empty());
        EXPECT_EQ(Display::Capture().bytes, pictures.back().bytes);
        Display::Close();
    }
    EXPECT_EQ(pictures[0].bytes, pictures[1].bytes);
    EXPECT_THAT(pictures[0].Pixel(kSize / 4, kSize / 2), testing::Not(Looks(Color::kBlack)));

    for (const char* name : {"releasedLamp", "keptFin"}) {
        SCOPED_TRACE(name);
        const MeshData& made = Model::Load(name)->mesh->Geometry();
        const Ref<Model> again = Model::From(Data::Parse(fmt::format("extends: {}", name), "inline.yaml"));
        const MeshData& expected = again->mesh->Geometry();
        EXPECT_EQ(made.positions, expected.positions);
        EXPECT_EQ(made.normals, expected.normals);
        EXPECT_EQ(made.colors, expected.colors);
        EXPECT_EQ(made.uvs, expected.uvs);
        EXPECT_EQ(made.paints, expected.paints);
        EXPECT_EQ(made.boneWeights.size(), expected.boneWeights.size());
        EXPECT_EQ(made.bindPoses, expected.bindPoses);
        EXPECT_EQ(made.indices, expected.indices);
        EXPECT_EQ(made.subMeshStarts, expected.subMeshStarts);
    }
    EXPECT_FALSE(lamp->mesh->Geometry().subMeshStarts.empty());
    Open();
    show();
    EXPECT_EQ(Display::Capture().bytes, pictures[0].bytes);
    EXPECT_TRUE(lamp->mesh->HoldsGeometry());
    EXPECT_TRUE(fin->mesh->HoldsGeometry());
}

// Models made ahead wait with their meshes compressed, which tell their bounds, counts and bones meanwhile, and are
// decompressed when first drawn: one out of view stays compressed, and what is drawn looks as if made on the spot.
TEST_F(Drawing, AModelMadeAheadWaitsCompressedUntilItIsDrawn) {
    Content::Provide("models/aheadLamp.yaml", kLamp);
    Content::Provide("models/aheadFin.yaml", R"(
bones: {Root: {}, Tip: {parent: Root, at: [0, 0.5, 0]}}
parts: {fin: {shape: box, size: 1, radius: 0, color: '#00ff00'}}
)");
    Model::PrepareAhead({"aheadLamp", "aheadFin"});
    const Ref<Model> lamp = Model::Load("aheadLamp"), fin = Model::Load("aheadFin");
    const auto spotLamp = Model::From(Data::Parse("extends: aheadLamp", "inline.yaml"));
    const auto spotFin = Model::From(Data::Parse("extends: aheadFin", "inline.yaml"));
    for (const auto& [ahead, spot] : {std::pair(lamp, spotLamp), {fin, spotFin}}) {
        SCOPED_TRACE(ahead->Name());
        EXPECT_TRUE(ahead->mesh->IsCompressed());
        EXPECT_EQ(ahead->mesh->LocalBounds(), spot->mesh->LocalBounds());
        EXPECT_EQ(ahead->mesh->BoneBounds(), spot->mesh->BoneBounds());
        EXPECT_EQ(ahead->mesh->HasBones(), spot->mesh->HasBones());
        EXPECT_EQ(ahead->mesh->SubMeshStarts(), spot->mesh->SubMeshStarts());
        EXPECT_EQ(ahead->mesh->VertexCount(), spot->mesh->VertexCount());
        EXPECT_EQ(ahead->mesh->TriangleCount(), spot->mesh->TriangleCount());
        EXPECT_EQ(ahead->materials.size(), spot->materials.size());
        EXPECT_TRUE(ahead->mesh->IsCompressed());
    }
    EXPECT_FALSE(lamp->mesh->SubMeshStarts().empty());
    EXPECT_TRUE(fin->mesh->HasBones());

    Open();
    const auto show = [](const Ref<Model>& model, float x) {
        const Handle<GameObject> object = GameObject::Create("Model");
        model->AddTo(*object);
        object->GetTransform()->SetPosition({x, 0, 8});
        object->GetTransform()->SetLocalScale(Vector3(3));
        return object;
    };
    std::vector<Handle<GameObject>> shown{show(spotLamp, -2), show(spotFin, 2), show(lamp, -500)};
    const Bitmap onTheSpot = Display::Capture();
    EXPECT_TRUE(lamp->mesh->IsCompressed());
    for (const Handle<GameObject>& object : shown) DestroyImmediate(object);
    shown = {show(lamp, -2), show(fin, 2)};
    EXPECT_EQ(Display::Capture().bytes, onTheSpot.bytes);
    EXPECT_FALSE(lamp->mesh->IsCompressed());
    EXPECT_FALSE(fin->mesh->IsCompressed());
    EXPECT_THAT(onTheSpot.Pixel(kSize / 4, kSize / 2), testing::Not(Looks(Color::kBlack)));
    EXPECT_THAT(onTheSpot.Pixel(kSize * 3 / 4, kSize / 2), testing::Not(Looks(Color::kBlack)));
}

TEST_F(Drawing, APortraitKeepsItsBackgroundClear) {
    Open();
    AddWall("Unlit/Color", Color::kRed, 5)->GetTransform()->SetLocalScale(Vector3(2));
    m_camera->SetEnabled(false);
    m_camera->backgroundColor = Color::kClear;
    m_camera->SetTargetTexture(Texture::CreateRenderTarget(16, 16));
    m_camera->Render();
    const Bitmap portrait = m_camera->TargetTexture()->ReadBack();
    EXPECT_EQ(portrait.Pixel(8, 8), Color::kRed);
    EXPECT_EQ(portrait.Pixel(1, 1), Color::kClear);
}

TEST_F(Drawing, EffectsAndALowerResolutionLeaveTheScreenAsLargeAsItWas) {
    Content::Provide("shaders/test.yaml", "Test/Green: {source: green.glsl, cull: 'Off', depthTest: false}");
    Content::Provide("shaders/green.glsl", R"(#ifdef VERTEX
        void main() { gl_Position = vec4(a_position, 1.0); }
        #else
        uniform sampler2D _MainTex;
        void main() { o_color = texture(_MainTex, vec2(0.5)) * vec4(0.0, 1.0, 0.0, 1.0); }
        #endif)");
    Open();
    AddWall("Unlit/Color", Color::kWhite, 5);
    Screen::SetResolution(kSize / 2, kSize / 2);
    EXPECT_EQ(Screen::Width(), kSize);
    EXPECT_THAT(Seen(kSize - 1, kSize - 1), Looks(Color::kWhite));
    m_camera->GetGameObject()->AddComponent<GreenEffect>();
    EXPECT_THAT(Seen(kSize - 1, kSize - 1), Looks(Color::kGreen));
}

TEST_F(Drawing, ATwirlTurnsThePictureMostAtItsCentreAndNotAtAllOutsideIt) {
    Open();
    AddWall("Unlit/Color", Color::kRed, 10);
    AddWall("Unlit/Color", Color::kBlue, 5)->GetTransform()->SetPosition({50, 0, 5});  // the right half
    const Handle<Twirl> twirl = m_camera->GetGameObject()->AddComponent<Twirl>();
    twirl->radius = {0.5f, 0.5f};
    twirl->angle = 0;
    const int nearCentre = kSize / 2 - 2;  // a sixteenth of the width left of the centre
    EXPECT_THAT(Seen(nearCentre), Looks(Color::kRed));
    EXPECT_EQ(Display::Stats().drawCalls, 2);
    twirl->angle = 180;  // about 150 degrees there, which brings the right half's blue round
    EXPECT_THAT(Seen(nearCentre), Looks(Color::kBlue));
    EXPECT_THAT(Seen(1, 1), Looks(Color::kRed));
    EXPECT_THAT(Seen(kSize - 2, kSize - 2), Looks(Color::kBlue));
}

namespace {

/// The picture read at a point, between the centres of its pixels as the driver reads it, its sides held fast.
Vector4 ReadBetweenPixels(const Bitmap& picture, Vector2 uv) {
    const Vector2 at = uv * Vector2(picture.width, picture.height) - 0.5f;
    const Vector2 low = glm::floor(at);
    const Vector2 share = at - low;
    const auto pixel = [&](int x, int y) {
        x = std::clamp(x, 0, picture.width - 1);
        y = std::clamp(y, 0, picture.height - 1);
        const uint8_t* bytes = &picture.bytes[(static_cast<size_t>(y) * picture.width + x) * 4];
        return Vector4(bytes[0], bytes[1], bytes[2], bytes[3]);
    };
    const int x = static_cast<int>(low.x), y = static_cast<int>(low.y);
    return glm::mix(glm::mix(pixel(x, y), pixel(x + 1, y), share.x),
                    glm::mix(pixel(x, y + 1), pixel(x + 1, y + 1), share.x), share.y);
}

/// The exact turn of a point of the picture.
Vector2 TwirledPoint(Vector2 uv, float angle, Vector2 center, Vector2 radius) {
    const Vector2 offset = (uv - center) / radius;
    const float falloff = std::max(1.0f - glm::length(offset), 0.0f);
    const float turn = glm::radians(angle) * falloff * falloff;
    const float c = std::cos(turn), s = std::sin(turn);
    return center + Vector2(c * offset.x - s * offset.y, s * offset.x + c * offset.y) * radius;
}

}  // namespace

// The turn is worked out at the corners of a grid: at each pixel the picture is within a few levels of one turned
// exactly, at the angles and sizes the game uses and beyond. The striped wall changes by up to a hundred levels a
// pixel, so a grid whose cells were a few times larger would stray by tens of levels.
TEST_F(Drawing, ATwirlOverAGridLooksAsIfTurnedAtEveryPixel) {
    Content::Provide("shaders/test.yaml", "Test/Stripes: {source: stripes.glsl, cull: 'Off'}");
    Content::Provide("shaders/stripes.glsl", R"(#ifdef VERTEX
        void main() { gl_Position = ToClip(WorldPosition()); }
        #else
        void main() {
            vec2 at = gl_FragCoord.xy;
            o_color = vec4(0.5 + 0.5 * sin(at.x * 0.9), 0.5 + 0.5 * sin(at.y * 0.7), 0.5 + 0.5 * sin((at.x + at.y) * 0.5), 1.0);
        }
        #endif)");
    struct Case {
        int width, height;
        float angle;
        Vector2 center, radius;
    };
    const Case cases[] = {
        {1920, 1080, 3.75f, {0.5f, 0.5f}, {0.7f, 0.7f}},  // the game's camera at its largest swing
        {320, 180, -3.75f, {0.5f, 0.5f}, {0.7f, 0.7f}},
        {180, 320, 20, {0.3f, 0.6f}, {0.5f, 0.3f}},
        {320, 240, 70, {0.5f, 0.5f}, {0.4f, 0.4f}},
        {960, 120, 3, {0.5f, 0.5f}, {0.45f, 0.45f}},   // an ellipse eight times as wide as high bends the most
        {320, 240, 30, {0.95f, 0.05f}, {0.6f, 0.5f}},  // cells laid from a centre in a corner
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << " x " << test.height << ", " << test.angle << " degrees");
        Display::Open({.width = test.width, .height = test.height, .offscreen = true});
        const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
        AddWall("Test/Stripes", Color::kWhite, 5);
        const Handle<Twirl> twirl = camera->GetGameObject()->AddComponent<Twirl>();
        twirl->center = test.center;
        twirl->radius = test.radius;
        twirl->angle = 0;
        const Bitmap still = Display::Capture();
        twirl->angle = test.angle;
        const Bitmap turned = Display::Capture();
        float worst = 0;
        for (int y = 0; y < test.height; ++y) {
            for (int x = 0; x < test.width; ++x) {
                const Vector2 uv = (Vector2(x, y) + 0.5f) / Vector2(test.width, test.height);
                const Vector4 expected =
                    ReadBetweenPixels(still, TwirledPoint(uv, test.angle, test.center, test.radius));
                const uint8_t* seen = &turned.bytes[(static_cast<size_t>(y) * test.width + x) * 4];
                for (int channel = 0; channel < 3; ++channel) {
                    worst = std::max(worst, std::abs(expected[channel] - seen[channel]));
                }
            }
        }
        EXPECT_LT(worst, 12);
        Display::Close();
    }
}

// An angle that would move no pixel by a tenth of one costs no pass; one that moves them a little more does.
TEST_F(Drawing, ATwirlTooSmallToMoveAPixelDrawsNothingExtra) {
    Open();
    AddWall("Unlit/Color", Color::kRed, 10);
    const Handle<Twirl> twirl = m_camera->GetGameObject()->AddComponent<Twirl>();
    twirl->radius = {0.7f, 0.7f};
    twirl->angle = 0;
    Display::Capture();
    const int plain = Display::Stats().drawCalls;
    // 0.1 pixel is reached at 0.1 / (4/27 * 0.7 * 32) radians, about 1.7 degrees
    twirl->angle = 1.5f;
    Display::Capture();
    EXPECT_EQ(Display::Stats().drawCalls, plain);
    twirl->angle = -2;
    Display::Capture();
    EXPECT_GT(Display::Stats().drawCalls, plain);
}

namespace {

/// Where in a drawn frame the screens were laid out: after how many of its draws of the world and its passes through
/// a picture had begun.
std::pair<int, int> ScreensLaidOutAfter() {
    std::vector<Timeline::Frame> frames;
    Timeline::Record([&](const Timeline::Frame& frame) { frames.push_back(frame); });
    Timeline::BeginFrame();
    Display::Draw();
    Timeline::Stop();
    std::pair<int, int> before{0, 0};
    for (const Timeline::Part& part : frames.back().parts) {
        if (part.name == "screens") return before;
        if (part.kind == Timeline::Kind::Draw && part.name == "world") ++before.first;
        if (part.name == "through a picture") ++before.second;
    }
    ADD_FAILURE() << "the screens were not laid out";
    return before;
}

}  // namespace

// The pass through a twirl waits for the driver to fill in the world that it reads: the screens are laid out while it
// fills when a canvas has changed, unless a canvas in the world is drawn with it, which lays itself out as it is drawn,
// before the screens. With nothing changed, they are laid out before the world, which can then leave out what they
// cover.
TEST_F(Drawing, TheScreensAreLaidOutWhileTheDriverFillsInTheWorldThatATwirlReads) {
    Open();
    AddWall("Unlit/Color", Color::kRed, 10);
    const Handle<Twirl> twirl = m_camera->GetGameObject()->AddComponent<Twirl>();
    twirl->radius = {0.5f, 0.5f};
    twirl->angle = 0;
    const auto screen = GameObject::Create<RectTransform>("Screen");
    screen->AddComponent<Canvas>();
    Canvas::MarkChanged();
    EXPECT_EQ(ScreensLaidOutAfter(), std::pair(0, 0)) << "without a pass, before the world, which they may hide";
    twirl->angle = 180;
    Canvas::MarkChanged();
    EXPECT_EQ(ScreensLaidOutAfter(), std::pair(1, 0));
    EXPECT_EQ(ScreensLaidOutAfter(), std::pair(0, 0)) << "with nothing changed";
    const auto label = GameObject::Create<RectTransform>("Label");
    label->AddComponent<Canvas>()->SetMode(Canvas::Mode::World);
    Canvas::MarkChanged();
    EXPECT_EQ(ScreensLaidOutAfter(), std::pair(0, 0));
}

TEST_F(Drawing, AFaultyShaderIsReportedWithItsLineBeforePlayStarts) {
    Content::Provide("shaders/test.yaml", "Test/Faulty: {source: faulty.glsl}");
    Content::Provide("shaders/faulty.glsl", "void main() {\n\n    nonsense();\n}\n");
    EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<ContentError>(testing::StartsWith("shaders/faulty.glsl:3")));
    EXPECT_FALSE(Display::IsOpen());
}

TEST_F(Drawing, TheSeaLeavesNoGapAtAnyHeightAndDarkensWithDepth) {
    Open();
    Instantiate(Resources::Load<GameObject>("Sea/Sea"));
    m_camera->backgroundColor = Color::kRed;
    float lastGreen = kInfinity;
    for (float height : {80.0f, 6.0f, 0.2f, 0.0f, -0.2f, -6.0f, -50.0f, -100.0f, -300.0f}) {
        SCOPED_TRACE(height);
        m_camera->GetTransform()->SetPosition({-4000, height, -30});
        RunFrame();
        const Bitmap picture = Display::Capture();
        float green = 0;
        for (int pixel = 0; pixel < kSize * kSize; ++pixel) {
            const Color color = picture.Pixel(pixel % kSize, pixel / kSize);
            ASSERT_LT(color.r - color.b, 0.4f);
            green += color.g;
        }
        if (height < -10) EXPECT_LT(green, lastGreen);
        lastGreen = green;
    }
}

// A run's loading puts the sky's pictures into the driver, the day's next one and the clouds too, where the run's
// camera has the sky in sight, so that none is unpacked and uploaded in the middle of play, when the sky first comes
// into view; and it draws ahead with the sky and the clouds, so that the driver has made its code for reading those
// very pictures by then. From the deep, where the sky is out of sight, the driver lets go of them again at once: it
// would a second later, before they are seen, and meanwhile they would lie beside the run's first frames.
TEST_F(Drawing, TheSeasPicturesGoToTheDriverAndAreDrawnWithBeforeTheSkyIsSeen) {
    Open();
    const Handle<SeaSky> sky = Instantiate(Resources::Load<GameObject>("Sea/Sea"))->GetComponentInChildren<SeaSky>();
    const Ref<Texture> next = Resources::Load<Texture>("Sea/SkyNight");
    sky->OwnMaterial()->SetTexture("_NextTex", next);
    const std::vector<const Texture*> pictures = {sky->ShownMaterial().MainTexture().Get(), next.Get(),
                                                  Resources::Load<Texture>("Sea/Clouds").Get()};
    struct Case {
        float height;
        bool inDriver;
    };
    for (const auto [height, inDriver] : {Case{-300, false}, Case{-2, true}}) {
        SCOPED_TRACE(height);
        m_camera->GetTransform()->SetPosition({0, height, -30});
        Memory::ReleaseUnused();
        RunFrame();
        if (inDriver) {  // the sky was seen in that frame
            for (const Texture* picture : pictures) picture->LetGoOfDriverCopy();
        }
        for (const Texture* picture : pictures) ASSERT_FALSE(picture->IsInDriver());

        SeaRenderer::PreparePictures();
        for (const Texture* picture : pictures) EXPECT_EQ(picture->IsInDriver(), inDriver);
        if (inDriver) {
            EXPECT_TRUE(pictures[0]->Gpu().WasDrawnWithin(0)) << "the sky's own picture";
            EXPECT_TRUE(pictures[2]->Gpu().WasDrawnWithin(0)) << "the clouds";
        }
    }
}

// As a camera rises from a dive towards the surface, the sky's pictures go to the driver ahead, in the time that the
// frames leave, and stay there while it is that near: the first frame that shows the sky again puts none of them into
// the driver. Through the dive, the driver let go of them, as of any picture unseen for a second.
TEST_F(Drawing, TheSkysPicturesAreInTheDriverBeforeTheSkyIsSeenAfterADive) {
    Open();
    const Handle<SeaSky> sky = Instantiate(Resources::Load<GameObject>("Sea/Sea"))->GetComponentInChildren<SeaSky>();
    const std::vector<const Texture*> pictures = {sky->ShownMaterial().MainTexture().Get(),
                                                  Resources::Load<Texture>("Sea/Clouds").Get()};
    const auto frame = [] {
        RunFrame();
        SeaSky::PutPicturesInDriverAsItNears(std::chrono::steady_clock::time_point::max());
    };
    const auto inDriver = [&] { return std::ranges::all_of(pictures, &Texture::IsInDriver); };
    const auto noneInDriver = [&] { return std::ranges::none_of(pictures, &Texture::IsInDriver); };
    m_camera->GetTransform()->SetPosition({0, -2, -30});
    frame();
    ASSERT_TRUE(inDriver()) << "seen at the surface";
    constexpr float kDeep = -300;
    m_camera->GetTransform()->SetPosition({0, kDeep, -30});
    for (int frames = 0; frames <= Texture::kFramesUnseenBeforeLettingGo; ++frames) frame();
    EXPECT_TRUE(noneInDriver()) << "let go of through the dive";
    constexpr float kRiseEachFrame = 1;  // 60 units a second, quicker than any shark
    for (float height = kDeep; height < 0; height += kRiseEachFrame) {
        SCOPED_TRACE(height);
        m_camera->GetTransform()->SetPosition({0, height, -30});
        const bool readyBefore = inDriver();
        frame();
        // The frame count moves on as a frame ends or begins: no frame before this one drew the sky.
        if (!pictures[0]->IsInDriver() || !pictures[0]->Gpu().WasDrawnWithin(1)) continue;
        EXPECT_TRUE(readyBefore) << "in the driver before the frame that first showed the sky";
        return;
    }
    ADD_FAILURE() << "the sky never came into sight";
}

// The driver makes its code for a shader anew for a picture that tiles or whose sides are not powers of two, so the
// helpers that fill its cache draw each shader with the kinds of picture that it lists: every sky and the clouds are
// of those kinds, or the shark's first sight of the surface would wait for the driver.
TEST_F(Drawing, TheSkiesAndCloudsAreOfKindsThatTheirShadersAreWarmedUpWith) {
    Open();
    const Handle<SeaSky> sky = Instantiate(Resources::Load<GameObject>("Sea/Sea"))->GetComponentInChildren<SeaSky>();
    const Shader& skies = *sky->ShownMaterial().GetShader();
    int seen = 0;
    for (const std::string& path : Content::List("resources/Sea", ".svg")) {
        if (!std::filesystem::path(path).filename().string().starts_with("Sky")) continue;
        SCOPED_TRACE(path);
        const std::string resource = std::filesystem::path(path).lexically_relative("resources").replace_extension();
        const Ref<Texture> picture = Resources::Load<Texture>(resource);
        const Vector2Int size(picture->Width(), picture->Height());
        const bool tiles = picture->wrap == TextureWrap::Repeat;
        EXPECT_TRUE(skies.WarmsUpWith("_MainTex", size, tiles));
        EXPECT_TRUE(skies.WarmsUpWith("_NextTex", size, tiles));
        ++seen;
    }
    EXPECT_GE(seen, 2);
    const Ref<Texture> clouds = Resources::Load<Texture>("Sea/Clouds");
    EXPECT_TRUE(
        Shader::Find("Sea/Clouds")
            ->WarmsUpWith("_MainTex", {clouds->Width(), clouds->Height()}, clouds->wrap == TextureWrap::Repeat));
    // The warm-ups' own pictures are small squares that do not tile.
    EXPECT_TRUE(Shader::Find("Sea/Water")->WarmsUpWith("_MainTex", {128, 64}, false));
    EXPECT_FALSE(Shader::Find("Sea/Water")->WarmsUpWith("_MainTex", {128, 64}, true));
    EXPECT_FALSE(Shader::Find("Sea/Water")->WarmsUpWith("_MainTex", {768, 384}, false));
}
