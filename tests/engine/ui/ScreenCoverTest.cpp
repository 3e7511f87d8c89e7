/*
 * Checks that an opaque picture filling the screen saves the drawing of what lies behind it, and
 * that this ends as soon as something behind could show. The tests compare draw calls or triangles
 * between frames that differ in one thing: an unchanged count means that the thing switched on or
 * off was not drawn. Captured pixels confirm that the cover itself is on the screen.
 */
#include "engine/ui/ScreenCover.h"

#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Testing.h"
#include "support/Trees.h"

using namespace engine;

namespace {

constexpr int kWidth = 192, kHeight = 108;

/// A green wall that fills the world camera's view.
Handle<GameObject> AddWall() {
    // The wall is given no layer, so that it falls to the world camera, which leaves out the UI
    // layer, and not to the camera of the canvas.
    const Handle<MeshRenderer> wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
    wall->SetSharedMesh(Mesh::Quad());
    wall->SetSharedMaterial(Material::Default("Unlit/Color"));
    wall->OwnMaterial()->SetMainColor(Color(0, 1, 0));
    wall->GetTransform()->SetPosition({0, 0, 5});
    wall->GetTransform()->SetLocalScale(Vector3(100));
    return wall->GetGameObject();
}

int DrawCalls() {
    // A frame has to run first, or the count would be that of the state before the latest change.
    RunFrames();
    return Display::Stats().drawCalls;
}

}  // namespace

TEST(ScreenCover, HidesTheCamerasDrawnBeforeItsCanvasWhileItFillsTheScreenUnfaded) {
    // The display is closed on the last line, so the checks are EXPECT, which go on after a
    // failure: an ASSERT would return and leave it open for the next test.
    Display::Open({.title = "", .width = kWidth, .height = kHeight, .offscreen = true});
    const Tree tree(R"(
children:
  World: {Camera: {exceptLayers: [UI], backgroundColor: "#000000"}}
  Eye: {Camera: {depth: 1, onlyLayers: [UI], clearFlags: Depth, orthographic: true, useAtmosphere: false}}
  Screen:
    layer: UI
    Canvas: {mode: Camera, camera: Eye}
    children:
      Group:
        RectTransform: {anchor: Fill}
        CanvasGroup: {}
        children: {Cover: {RectTransform: {anchor: Fill}, Image: {color: "#ff00ff"}, ScreenCover: {}}}
      Badge: {RectTransform: {size: 10}, Image: {}}
)");
    const Handle<GameObject> wall = AddWall();
    wall->SetActive(false);
    // The count without the wall is the baseline. If the wall then adds nothing, its camera was
    // left out; the pixel after it rules out that nothing was drawn at all.
    const int coverAlone = DrawCalls();
    wall->SetActive(true);
    EXPECT_EQ(DrawCalls(), coverAlone);
    EXPECT_EQ(Display::Capture().Pixel(10, 10).ToHex(), "FF00FF");

    struct Case {
        const char* what;
        void (*change)(const Tree&);
        void (*undo)(const Tree&);
    };
    // The wall stays active throughout, so it is what raises the count once the cover stops
    // hiding. Each case is undone and checked against the baseline, so that the next starts from a
    // cover that hides.
    for (const auto& [what, change, undo] : {
             Case{"faded", [](const Tree& t) { t.Get<CanvasGroup>("Group")->SetAlpha(0.5f); },
                  [](const Tree& t) { t.Get<CanvasGroup>("Group")->SetAlpha(1); }},
             Case{"smaller than the screen", [](const Tree& t) { t.Get("Cover")->SetOffsetMin({40, 0}); },
                  [](const Tree& t) { t.Get("Cover")->SetOffsetMin({0, 0}); }},
             Case{"hidden", [](const Tree& t) { t.Get("Cover")->GetGameObject()->SetActive(false); },
                  [](const Tree& t) { t.Get("Cover")->GetGameObject()->SetActive(true); }},
         }) {
        SCOPED_TRACE(what);
        change(tree);
        EXPECT_GT(DrawCalls(), coverAlone);
        undo(tree);
        EXPECT_EQ(DrawCalls(), coverAlone);
    }

    // On an overlay, it hides every camera of the screen.
    tree.Get<Canvas>("Screen")->SetMode(Canvas::Mode::Overlay);
    EXPECT_EQ(DrawCalls(), coverAlone);
    EXPECT_EQ(Display::Capture().Pixel(10, 10).ToHex(), "FF00FF");
    Display::Close();
}

TEST(ScreenCover, LeavesOutWhatComesBeforeItOnItsOwnCanvasWhileItHides) {
    Display::Open({.title = "", .width = kWidth, .height = kHeight, .offscreen = true});
    const Tree tree(R"(
children:
  Screen:
    Canvas: {}
    children:
      Under: {RectTransform: {size: 40}, Image: {color: "#00ff00"}}
      Group:
        RectTransform: {anchor: Fill}
        CanvasGroup: {}
        children: {Cover: {RectTransform: {anchor: Fill}, Image: {color: "#ff00ff"}, ScreenCover: {}}}
      Badge: {RectTransform: {size: 10}, Image: {color: "#0000ff"}}
)");
    // Triangles show a missing picture even where pictures share a draw call.
    const auto triangles = [] {
        RunFrames();
        return Display::Stats().triangles;
    };
    const Handle<GameObject> under = tree.Get("Under")->GetGameObject();
    const int covered = triangles();
    under->SetActive(false);
    // Switching off what lies under the cover changes nothing, since it was already left out.
    EXPECT_EQ(triangles(), covered);
    under->SetActive(true);
    EXPECT_EQ(Display::Capture().Pixel(kWidth / 2 - 30, kHeight / 2).ToHex(), "FF00FF");
    tree.Get("Badge")->GetGameObject()->SetActive(false);
    EXPECT_LT(triangles(), covered);  // what comes after it is drawn
    tree.Get("Badge")->GetGameObject()->SetActive(true);

    tree.Get<ScreenCover>("Cover")->SetHidesItsCanvas(false);
    // The cover still fills the screen unfaded, but what comes before it on its own canvas is now
    // drawn again.
    EXPECT_GT(triangles(), covered);
    tree.Get<ScreenCover>("Cover")->SetHidesItsCanvas(true);
    EXPECT_EQ(triangles(), covered);

    tree.Get<CanvasGroup>("Group")->SetAlpha(0.5f);
    // Through a half faded cover the picture below shows, so it has to be drawn. It is still
    // active here, and switching it off must lower the count.
    const int faded = triangles();
    under->SetActive(false);
    EXPECT_LT(triangles(), faded);
    Display::Close();
}
