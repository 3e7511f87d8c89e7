#include "engine/ui/Canvas.h"

#include <atomic>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/draw/CanvasBatcher.h"
#include "engine/ui/draw/UIAtlas.h"
#include "support/Testing.h"
#include "support/Trees.h"

using namespace engine;

namespace {

std::string HitsAt(Vector2 point) {
    std::string names;
    for (const Handle<Graphic>& hit : Canvas::RaycastAll(point)) names += hit->Name() + " ";
    return names;
}

/// One pixel is ten canvas units, on a canvas that keeps its reference size however small the screen.
void OpenSmallDisplay() { Display::Open({.title = "", .width = 192, .height = 108, .offscreen = true}); }

/// The colour drawn at a point of the canvas, counted from its centre.
std::string ColorAt(float x, float y) {
    RunFrames();
    return Display::Capture().Pixel(FloorToInt(96 + x / 10), FloorToInt(54 + y / 10)).ToHex();
}

/// An orthographic camera on `models`, and a canvas drawn after it by another camera with an opaque box at 10 units a
/// pixel: it covers x 16 to 96 and y 9 to 59 from the lower left.
std::string WorldUnderABox(const std::string& models, const std::string& worldsEffects = "") {
    return R"(
children:
  World: {Camera: {orthographic: true, useAtmosphere: false, backgroundColor: "#102030"})" +
           worldsEffects + "}\n" + models +
           R"(
  Eye:
    Transform: {position: [0, 0, -1000]}
    Camera: {orthographic: true, orthographicSize: 540, depth: 1, clearFlags: Depth, useAtmosphere: false}
  Screen:
    Canvas: {mode: Camera, camera: Eye, smallestSize: [1920, 1080]}
    children: {Box: {RectTransform: {size: [800, 500], position: [-400, -200]}, Image: {color: "#ff00ff"}}}
)";
}

/// Left half red, right half blue, packed.
Ref<Texture> PackedRedAndBlue(Vector2Int size) {
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.SetPixel(x, y, x < size.x / 2 ? Color::kRed : Color::kBlue);
    }
    return Texture::CreatePacked(picture);
}

}  // namespace

TEST(Canvas, HoldsTheReferenceSizeUnlessItsTextWouldBeUnreadableAndKeepsCornersOnScreen) {
    struct Case {
        Vector2 screen, canvas;
    };
    for (const std::string camera : {"", "orthographic: true", "fieldOfView: 40"}) {
        const Tree tree("children:\n  Eye: {position: [3, 4, 5], rotation: [10, 30, 0], Camera: {" + camera +
                        "}}\n"
                        "  Screen:\n    Canvas: {camera: Eye, mode: " +
                        (camera.empty() ? "Overlay" : "Camera") +
                        "}\n"
                        "    children: {Corner: {RectTransform: {anchor: TopRight}, HitArea: {}}}");
        const Handle<Canvas> canvas = tree.Get<Canvas>("Screen");
        for (const auto& [screen, size] : {Case{{1280, 720}, {1920, 1080}},
                                           {{1024, 768}, {1920, 1440}},
                                           {{2560, 1080}, {2560, 1080}},
                                           {{640, 480}, {1280, 960}},
                                           {{500, 700}, {1000, 1400}},
                                           {{400, 400}, {1000, 1000}}}) {
            SCOPED_TRACE(camera + " " + std::to_string(screen.x));
            Screen::Resize(ToInt(screen.x), ToInt(screen.y));
            RunFrames();
            EXPECT_TRUE(Near(canvas->GetRectTransform()->Size(), size));
            EXPECT_TRUE(Near(WorldToScreen(canvas->WorldCamera(), tree.Get("Corner")->Position()), screen));
            EXPECT_EQ(HitsAt(screen - 95 * screen.x / size.x), "Corner ");
            EXPECT_EQ(HitsAt(screen - 105 * screen.x / size.x), "");
        }
        DestroyImmediate(tree.root);
    }
}

TEST(Canvas, HitsComeTopmostFirstAndRespectMasksGroupsAndSorting) {
    Screen::Resize(1920, 1080);
    const Tree tree(R"(
Canvas: {}
children:
  Lifted: {Canvas: {overrideSorting: true, sortingOrder: 1}, RectTransform: {size: 20}, HitArea: {}}
  Back: {RectTransform: {anchor: Fill}, Image: {}}
  Group:
    CanvasGroup: {alpha: 0, interactable: false}
    ClipMask: {}
    children: {Wide: {RectTransform: {size: 400}, Image: {}}}
  Ghost: {Image: {raycastTarget: false}}
  Flat: {Image: {}, scale: 0}
)");
    const Vector2 center(960, 540);
    EXPECT_EQ(HitsAt(center), "Lifted Wide Back ");
    EXPECT_EQ(HitsAt(center + 60.0f), "Back ");
    EXPECT_FALSE(CanvasGroup::EffectOn(*tree.Get("Wide")).interactable);

    tree.Get("Group")->SetAnchoredPosition({30, 30});
    EXPECT_EQ(HitsAt(center + 60.0f), "Wide Back ");
    tree.Get("Back")->SetAsLastSibling();
    EXPECT_EQ(HitsAt(center), "Lifted Back Wide ");
    tree.Get<CanvasGroup>("Group")->SetBlocksRaycasts(false);
    tree.Get<Canvas>("Lifted")->SetEnabled(false);
    EXPECT_EQ(HitsAt(center), "Back ");
    DestroyImmediate(tree.Get("Back")->GetGameObject());
    EXPECT_EQ(HitsAt(center), "");
}

TEST(Canvas, EveryChangeShowsInTheNextPicture) {
    OpenSmallDisplay();
    const Tree tree(R"(
Canvas: {smallestSize: [1920, 1080]}
children:
  Back: {RectTransform: {anchor: Fill}, Image: {color: "#000000"}}
  Group:
    RectTransform: {size: 600}
    CanvasGroup: {}
    ClipMask: {}
    children: {Box: {RectTransform: {size: 400}, Image: {color: "#ff0000", draw: Filled}}}
)");
    const Handle<Image> box = tree.Get<Image>("Box");
    EXPECT_EQ(ColorAt(150, 0), "FF0000");
    box->SetFillAmount(0.75f);
    EXPECT_EQ(ColorAt(150, 0) + ColorAt(50, 0), "000000FF0000");
    box->SetFillMethod(Image::Fill::Radial);
    EXPECT_EQ(ColorAt(-100, 100) + ColorAt(-100, -100), "000000FF0000");
    box->SetColor(Color::kGreen);
    tree.Get("Box")->SetAnchoredPosition({200, 0});
    EXPECT_EQ(ColorAt(270, 50) + ColorAt(330, 50), "00FF00000000");
    tree.Get<CanvasGroup>("Group")->SetAlpha(0.2f);
    EXPECT_EQ(ColorAt(270, 50), "003300");

    const Ref<Material> effect = Resources::Load<Material>("UI/UIImageHolder")->Copy();
    box->SetMaterial(effect);
    EXPECT_EQ(ColorAt(270, 50), "003300");
    effect->SetFloat("_SaturationAmount", -1);
    EXPECT_EQ(ColorAt(270, 50), "1E1E1E");
    box->SetEnabled(false);
    EXPECT_EQ(ColorAt(270, 50), "000000");
}

TEST(Canvas, AModelStandsOverOrUnderACameraCanvasByItsDepth) {
    OpenSmallDisplay();
    const Tree tree(R"(
children:
  Eye: {Camera: {orthographic: true, useAtmosphere: false}}
  Screen:
    Canvas: {mode: Camera, camera: Eye}
    Image: {color: "#ff00ff"}
    children: {Model: {model: sharks/reef, Transform: {position: [0, 0, -900], scale: 300}}}
)");
    EXPECT_NE(ColorAt(0, 0), "FF00FF");
    EXPECT_EQ(Display::Stats().depthTestsSpared, 0);
    tree.Get<Transform>("Model")->SetLocalPosition({0, 0, 900});
    EXPECT_EQ(ColorAt(0, 0), "FF00FF");
    // With nothing drawn into the depth before it, the canvas passes every test, and is spared them.
    tree.Get<Transform>("Model")->GetGameObject()->SetActive(false);
    EXPECT_EQ(ColorAt(0, 0), "FF00FF");
    EXPECT_EQ(Display::Stats().depthTestsSpared, 1);
}

TEST(Canvas, SpritesAndTextShareOneDrawCallEvenAfterTheAtlasOverflows) {
    OpenSmallDisplay();
    const Tree tree(R"(
Canvas: {smallestSize: [1920, 1080]}
children:
  Card: {extends: UI/Kit/Card, with: {text: 鲨鱼 12, size: 900}}
  Photo: {Image: {}, RectTransform: {size: 6000, position: [9000, 0]}}
)");
    tree.Get<Image>("Photo")->SetSprite(New<Sprite>(New<Texture>(Bitmap(590, 590))));
    RunFrames();
    const Bitmap before = Display::Capture();
    EXPECT_EQ(Display::Stats().drawCalls, 1);

    const int generation = UIAtlas::Shared().Generation();
    for (int photo = 0; photo < 12; ++photo) {
        tree.Get<Image>("Photo")->SetSprite(New<Sprite>(New<Texture>(Bitmap(590, 590))));
        RunFrames();
    }
    EXPECT_GT(UIAtlas::Shared().Generation(), generation);
    const Bitmap after = Display::Capture();
    EXPECT_EQ(Display::Stats().drawCalls, 1);
    EXPECT_TRUE(std::ranges::equal(before.bytes, after.bytes, [](int a, int b) { return std::abs(a - b) <= 2; }));
}

// A masked list whose rows lie well inside the mask draws them with what is around it; a row across its edge, or
// within a soft mask's fade, is still cut or faded.
TEST(Canvas, RowsWhollyInsideAMaskJoinTheBatchesAroundItAndEdgesStayCut) {
    OpenSmallDisplay();
    const Tree tree(R"(
Canvas: {smallestSize: [1920, 1080]}
children:
  Back: {RectTransform: {anchor: Fill}, Image: {color: "#000000"}}
  List:
    RectTransform: {size: 600}
    ClipMask: {}
    children:
      Top: {RectTransform: {size: [400, 100], position: [0, 150]}, Image: {color: "#ff0000"}}
      Middle: {RectTransform: {size: [400, 100]}, Image: {color: "#ffffff"}}
      Bottom: {RectTransform: {size: [400, 100], position: [0, -150]}, Image: {color: "#0000ff"}}
  Badge: {RectTransform: {size: 100, position: [700, 0]}, Image: {color: "#00ff00"}}
)");
    EXPECT_EQ(ColorAt(0, 150) + ColorAt(0, -150) + ColorAt(700, 0), "FF00000000FF00FF00");
    EXPECT_EQ(Display::Stats().drawCalls, 1);

    // The badge, clear of the list, goes back to the first call.
    tree.Get("Bottom")->SetAnchoredPosition({0, -300});
    EXPECT_EQ(ColorAt(0, -270) + ColorAt(0, -330), "0000FF000000");
    EXPECT_EQ(Display::Stats().drawCalls, 2);
    // A whole row between two cut ones goes with the cut ones rather than split them.
    tree.Get("Top")->SetAnchoredPosition({0, 300});
    EXPECT_EQ(ColorAt(0, 270) + ColorAt(0, 330) + ColorAt(0, 0), "FF0000000000FFFFFF");
    EXPECT_EQ(Display::Stats().drawCalls, 2);

    tree.Get("Top")->SetAnchoredPosition({0, 150});
    tree.Get("Bottom")->SetAnchoredPosition({0, -150});
    tree.Get<ClipMask>("List")->SetEnabled(false);
    tree.Get("List")->GetGameObject()->AddComponent<SoftMask>()->SetSoftness({200, 200});
    EXPECT_EQ(ColorAt(0, -150).substr(0, 4), "0000");
    EXPECT_NE(ColorAt(0, -150), "0000FF");
    EXPECT_EQ(Display::Stats().drawCalls, 2);
}

// The pictures that a screen first shows are painted together, but not those of rows that its mask cuts off wholly,
// which are painted only once they are scrolled into view.
TEST(Canvas, PicturesOfRowsOutsideTheirMaskWaitToBePainted) {
    OpenSmallDisplay();
    const Tree tree(R"(
Canvas: {smallestSize: [1920, 1080]}
children:
  List:
    RectTransform: {size: 600}
    ClipMask: {}
    children:
      Shown: {RectTransform: {size: [400, 100], position: [0, 150]}, Image: {}}
      Also: {RectTransform: {size: [400, 100], position: [0, -150]}, Image: {}}
      Beyond: {RectTransform: {size: [400, 100], position: [0, -900]}, Image: {}}
)");
    std::atomic<int> paintings[3] = {};
    const char* rows[] = {"Shown", "Also", "Beyond"};
    for (int row = 0; row < 3; ++row) {
        const Ref<Texture> picture = Texture::CreatePacked(
            {8, 8},
            [&, row] {
                ++paintings[row];
                return Bitmap(8, 8);
            },
            false, true);
        tree.Get<Image>(rows[row])->SetSprite(New<Sprite>(picture));
    }
    RunFrames();
    EXPECT_EQ(paintings[0], 1);
    EXPECT_EQ(paintings[1], 1);
    EXPECT_EQ(paintings[2], 0);
    tree.Get("Beyond")->SetAnchoredPosition({0, 0});
    RunFrames();
    EXPECT_EQ(paintings[2], 1);
}

// Rows of boxes and labels: the opaque boxes go back to one call, drawn without reading the atlas or blending, and the
// labels share the next; a box over a label stays over it. All of it looks exactly as when each box reads the atlas's
// white pixel and is blended.
TEST(Canvas, PlainBoxesSkipTheAtlasAndOpaqueOnesBlendingWithTheSameLook) {
    Display::Open({.title = "", .width = 640, .height = 360, .offscreen = true});
    const Tree tree(R"(
Canvas: {smallestSize: [1920, 1080]}
children:
  Back: {RectTransform: {anchor: Fill}, Image: {color: "#10203080"}}
  Row: {RectTransform: {size: [900, 150], position: [0, 300]}, Image: {color: "#3b4252"}}
  RowText: {RectTransform: {size: [900, 150], position: [0, 300]}, Label: {text: "Kill", size: 90, color: "#eceff4"}}
  Next: {RectTransform: {size: [900, 150], position: [0, 100]}, Image: {color: "#3b4252"}}
  NextText: {RectTransform: {size: [900, 150], position: [0, 100]}, Label: {text: "Gold Rush", size: 90}}
  Over: {RectTransform: {size: [300, 200], position: [0, 100]}, Image: {color: "#bf616acc"}}
  Faded: {RectTransform: {size: [400, 100], position: [0, -200]}, Image: {color: "#a3be8c"}, CanvasGroup: {alpha: 0.5}}
)");
    RunFrames();
    const Bitmap plain = Display::Capture();
    EXPECT_EQ(Display::Stats().drawCalls, 4);

    CanvasContents contents;
    contents.Gather(*tree.Get<Canvas>(""));
    CanvasBatcher batcher;
    batcher.Build(contents, tree.Get<Canvas>("")->ScaleFactor());
    DrawList list({});
    batcher.Submit(list, Matrix4(1));
    std::string kinds;
    for (const DrawCall& call : list.Calls()) {
        kinds += call.overrides && call.overrides->IsKeywordEnabled("UNTEXTURED") ? "plain" : "atlas";
        kinds += call.material->state.blend == BlendMode::Opaque ? "/cover " : " ";
    }
    EXPECT_EQ(kinds, "plain plain/cover atlas plain ");

    for (const char* box : {"Back", "Row", "Next", "Over", "Faded"}) {
        tree.Get<Image>(box)->SetMaterial(New<Material>("UI/Default"));
    }
    RunFrames();
    const Bitmap read = Display::Capture();
    EXPECT_GT(Display::Stats().drawCalls, 4);
    EXPECT_TRUE(plain.bytes == read.bytes);
}

// A label and a box wholly under a panel's opaque middle, drawn after them, are left out and the picture stays as it
// is; what shows past the panel's edge is drawn, and a panel that lets anything through hides nothing.
TEST(Canvas, WhatAnOpaquePanelWhollyCoversIsLeftOut) {
    Display::Open({.title = "", .width = 640, .height = 360, .offscreen = true});
    const Tree tree(R"(
Canvas: {smallestSize: [1920, 1080]}
children:
  Back: {RectTransform: {anchor: Fill}, Image: {color: "#204060"}}
  Under: {RectTransform: {size: [300, 120]}, Label: {text: "Kill", size: 90}}
  Box: {RectTransform: {size: [300, 120], position: [0, -200]}, Image: {color: "#00ff00"}}
  Across: {RectTransform: {size: [300, 120], position: [600, 0]}, Image: {color: "#ff0000"}}
  Panel: {RectTransform: {size: [1200, 700]}, Image: {sprite: UI/Sprites/panel}}
)");
    const auto show = [&](const char* name, bool shown) {
        tree.Get<Transform>(name)->GetGameObject()->SetActive(shown);
    };
    const auto triangles = [] {
        RunFrames();
        return Display::Stats().triangles;
    };
    const int all = triangles();
    const Bitmap picture = Display::Capture();
    show("Under", false);
    show("Box", false);
    EXPECT_EQ(triangles(), all);
    EXPECT_TRUE(Display::Capture().bytes == picture.bytes);
    show("Across", false);
    EXPECT_LT(triangles(), all);
    show("Across", true);

    tree.Get<Image>("Panel")->SetAlpha(0.99f);
    const int throughNone = triangles();
    show("Under", true);
    EXPECT_GT(triangles(), throughNone);
}

// The world drawn under an opaque box of a canvas over it is left out there, and every pixel stays as it was: those
// that differ from the picture without the box are the box's own, and they are all of it. A box that lets anything
// through, or is turned on the screen, leaves nothing out.
TEST(Canvas, TheWorldUnderAnOpaqueBoxOfALaterCameraIsLeftOut) {
    OpenSmallDisplay();
    const Tree tree(WorldUnderABox("  Model: {model: rocks/boulder, Transform: {position: [0, 0, 10], scale: 12}}\n"));
    const Handle<GameObject> box = tree.Get("Box")->GetGameObject();
    // 10 units a pixel: the box covers x 16 to 96 and y 9 to 59 from the lower left, less a pixel all round.
    RunFrames();
    const std::vector<Rect> areas = tree.Get<Canvas>("Screen")->OpaqueScreenAreas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], Rect(17, 10, 78, 48));

    const auto picture = [&](bool boxShown) {
        box->SetActive(boxShown);
        RunFrames();
        return Display::Capture();
    };
    const Bitmap world = picture(false);
    const Bitmap covered = picture(true);
    EXPECT_EQ(Display::Stats().areasLeftOut, 1);
    int boxPixels = 0;
    int worldPixelsUnderTheBox = 0;
    for (int y = 0; y < world.height; ++y) {
        for (int x = 0; x < world.width; ++x) {
            if (world.Pixel(x, y) == covered.Pixel(x, y)) continue;
            ++boxPixels;
            EXPECT_EQ(covered.Pixel(x, y).ToHex(), "FF00FF") << x << ", " << y;
            worldPixelsUnderTheBox += world.Pixel(x, y).ToHex() != "102030";
        }
    }
    EXPECT_EQ(boxPixels, 80 * 50);
    EXPECT_GT(worldPixelsUnderTheBox, 0);  // the model reaches under the box

    tree.Get<Image>("Box")->SetAlpha(0.99f);
    picture(true);
    EXPECT_EQ(Display::Stats().areasLeftOut, 0);
    tree.Get<Image>("Box")->SetAlpha(1);
    box->GetTransform()->SetLocalRotation(Quaternion(Vector3(0, 0, 0.3f)));
    picture(true);
    EXPECT_EQ(Display::Stats().areasLeftOut, 0);
}

// A pass through a twirl into the screen leaves out the cells of its grid that lie wholly under an opaque box of a
// later canvas, and the world that it reads leaves out what lies under the box further in than the twirl moves a
// pixel, also while something on the screen changes from frame to frame, as a count going up. Every pixel stays as it
// was: those that differ from the picture without the box are the box's own, and they are all of it. A box that lets
// anything through leaves nothing out.
TEST(Canvas, APassIntoTheScreenAndTheWorldThatItReadsLeaveOutWhatAnOpaqueBoxOfALaterCameraCovers) {
    OpenSmallDisplay();
    // At the centre of a radius of 96 pixels, 12 degrees move a pixel by 3 at most.
    const Tree tree(WorldUnderABox("  Model: {model: rocks/boulder, Transform: {position: [0, 0, 10], scale: 12}}\n",
                                   ", Twirl: {angle: 12, radius: [0.5, 0.5]}"));
    const Handle<GameObject> box = tree.Get("Box")->GetGameObject();
    const auto picture = [&](bool boxShown) {
        box->SetActive(boxShown);
        RunFrames();
        return Display::Capture();
    };
    const Bitmap world = picture(false);
    EXPECT_EQ(Display::Stats().cellsLeftOut, 0);
    const Bitmap covered = picture(true);
    EXPECT_GT(Display::Stats().cellsLeftOut, 0);
    EXPECT_EQ(Display::Stats().areasLeftOut, 1);
    int boxPixels = 0;
    for (int y = 0; y < world.height; ++y) {
        for (int x = 0; x < world.width; ++x) {
            if (world.Pixel(x, y) == covered.Pixel(x, y)) continue;
            ++boxPixels;
            EXPECT_EQ(covered.Pixel(x, y).ToHex(), "FF00FF") << x << ", " << y;
        }
    }
    EXPECT_EQ(boxPixels, 80 * 50);
    Canvas::MarkChanged();
    EXPECT_EQ(Display::Capture().bytes, covered.bytes);
    EXPECT_EQ(Display::Stats().areasLeftOut, 1) << "with the screen changed";

    tree.Get<Image>("Box")->SetAlpha(0.99f);
    picture(true);
    EXPECT_EQ(Display::Stats().cellsLeftOut, 0);
    EXPECT_EQ(Display::Stats().areasLeftOut, 0);
}

// A plain shade over the whole screen is cut round an opaque box drawn after it, into four pieces that leave out what
// the box paints over, less a pixel all round, and every pixel stays as it was: those that differ from the picture
// without the box are the box's own, and they are all of it. Under a box that lets anything through it stays whole.
TEST(Canvas, APlainShadeIsCutRoundAnOpaqueBoxOverIt) {
    OpenSmallDisplay();
    const Tree tree(R"(
children:
  World: {Camera: {orthographic: true, useAtmosphere: false, backgroundColor: "#40a0e0"}}
  Eye:
    Transform: {position: [0, 0, -1000]}
    Camera: {orthographic: true, orthographicSize: 540, depth: 1, clearFlags: Depth, useAtmosphere: false}
  Screen:
    Canvas: {mode: Camera, camera: Eye, smallestSize: [1920, 1080]}
    children:
      Shade: {RectTransform: {anchor: Fill}, Image: {color: "#031229a8"}}
      Box: {RectTransform: {size: [800, 500], position: [-400, -200]}, Image: {color: "#ff00ff"}}
)");
    const Handle<GameObject> box = tree.Get("Box")->GetGameObject();
    const auto picture = [&](bool boxShown) {
        box->SetActive(boxShown);
        RunFrames();
        return std::pair(Display::Capture(), Display::Stats().triangles);
    };
    const auto [shaded, whole] = picture(false);
    const auto [covered, cut] = picture(true);
    EXPECT_EQ(cut - whole, 4 * 2 + 2 - 2);
    int boxPixels = 0;
    for (int y = 0; y < shaded.height; ++y) {
        for (int x = 0; x < shaded.width; ++x) {
            if (shaded.Pixel(x, y) == covered.Pixel(x, y)) continue;
            ++boxPixels;
            EXPECT_EQ(covered.Pixel(x, y).ToHex(), "FF00FF") << x << ", " << y;
        }
    }
    EXPECT_EQ(boxPixels, 80 * 50);
    Canvas::MarkChanged();
    EXPECT_EQ(Display::Capture().bytes, covered.bytes);
    EXPECT_EQ(Display::Stats().areasLeftOut, 1) << "with the screen changed";

    tree.Get<Image>("Box")->SetAlpha(0.99f);
    EXPECT_EQ(picture(true).second - whole, 2);
}

// A model wholly under an opaque box of a later canvas is not drawn at all, and every pixel outside the box stays as
// it is without the box: one that reaches out of the box is drawn, and so is one under a box that lets anything
// through.
TEST(Canvas, AModelWhollyUnderAnOpaqueBoxOfALaterCameraIsNotDrawn) {
    OpenSmallDisplay();
    const Tree tree(WorldUnderABox(R"(
  Under: {model: rocks/boulder, Transform: {position: [-3.7, -1.85, 4], scale: 1.5}}
  Across: {model: rocks/boulder, Transform: {position: [0, 0, 10], scale: 12}}
)"));
    const Handle<GameObject> box = tree.Get("Box")->GetGameObject();
    const Handle<GameObject> under = tree.Get<Transform>("Under")->GetGameObject();
    const auto picture = [&](bool boxShown, bool underShown) {
        box->SetActive(boxShown);
        under->SetActive(underShown);
        RunFrames();
        return Display::Capture();
    };
    const Bitmap alone = picture(false, false);
    const Bitmap both = picture(false, true);
    EXPECT_FALSE(alone.bytes == both.bytes);  // the small model shows without the box
    EXPECT_EQ(Display::Stats().renderersLeftOut, 0);

    const Bitmap covered = picture(true, true);
    EXPECT_EQ(Display::Stats().renderersLeftOut, 1);
    EXPECT_TRUE(picture(true, false).bytes == covered.bytes);
    const Rect boxPixels(16, 9, 80, 50);
    for (int y = 0; y < both.height; ++y) {
        for (int x = 0; x < both.width; ++x) {
            if (boxPixels.Contains(Vector2(x + 0.5f, y + 0.5f))) continue;
            EXPECT_EQ(covered.Pixel(x, y), both.Pixel(x, y)) << x << ", " << y;
        }
    }

    tree.Get<Image>("Box")->SetAlpha(0.99f);
    picture(true, true);
    EXPECT_EQ(Display::Stats().renderersLeftOut, 0);
}

// A large packed picture shown at a third of its size, as a popup's backdrop in a small window, is drawn from a copy
// at about that density, and the whole never goes to the driver: a texture shown as it is, and a sprite too large for
// the atlas.
TEST(Canvas, ALargePictureShownSmallerIsDrawnFromACopyAtTheDensityShown) {
    Display::Open({.title = "", .width = 640, .height = 360, .offscreen = true});
    const Ref<Texture> backdrop = PackedRedAndBlue({1536, 768});
    const Ref<Texture> banner = PackedRedAndBlue({1400, 700});
    const Tree tree(R"(
Canvas: {smallestSize: [1920, 1080]}
children:
  Backdrop: {RectTransform: {size: [1536, 768]}, RawImage: {}}
  Banner: {RectTransform: {size: [1400, 700]}, Image: {}}
)");
    tree.Get<RawImage>("Backdrop")->SetTexture(backdrop);
    tree.Get<Image>("Banner")->SetSprite(New<Sprite>(banner));
    struct Case {
        const char* shown;
        Ref<Texture> picture;
        int copyWidth;  // a step of density above a third: 2 to the power of -1.5
        int halfWidth;  // on screen
    };
    for (const auto& [shown, picture, copyWidth, halfWidth] :
         {Case{"Backdrop", backdrop, 544, 256}, {"Banner", banner, 495, 233}}) {
        SCOPED_TRACE(shown);
        tree.Get<RawImage>("Backdrop")->GetGameObject()->SetActive(picture == backdrop);
        tree.Get<Image>("Banner")->GetGameObject()->SetActive(picture == banner);
        RunFrames();
        const Bitmap seen = Display::Capture();
        EXPECT_EQ(seen.Pixel(320 - halfWidth + 8, 180), Color::kRed);
        EXPECT_EQ(seen.Pixel(320 + halfWidth - 8, 180), Color::kBlue);
        EXPECT_FALSE(picture->IsInDriver());
        const Ref<Texture> copy = picture->AtDensity(1 / 3.0f);
        EXPECT_TRUE(copy->IsInDriver());
        EXPECT_EQ(copy->Width(), copyWidth);
    }
}

// The driver lets go of the large pictures of a screen a few frames after it closes, as of the popups that follow a
// run one after another, whether shown at their own size or from a copy at a lower density.
TEST(Canvas, TheDriverLetsGoOfTheLargePicturesOfAScreenSoonAfterItCloses) {
    Display::Open({.title = "", .width = 640, .height = 360, .offscreen = true});
    const Tree tree(R"(
Canvas: {smallestSize: [1920, 1080]}
children:
  Popup: {RectTransform: {size: [1800, 1800]}, RawImage: {}}
)");
    const Handle<RawImage> popup = tree.Get<RawImage>("Popup");
    struct Case {
        int side;
        int drawnSide;  // the popup is 636 pixels wide at the canvas's step of density
    };
    for (const auto [side, drawnSide] : {Case{600, 600}, {1200, 714}}) {
        SCOPED_TRACE(side);
        const Ref<Texture> picture = PackedRedAndBlue({side, side});
        popup->SetTexture(picture);
        popup->GetGameObject()->SetActive(true);
        RunFrames();
        EXPECT_EQ(Display::Capture().Pixel(100, 180), Color::kRed);
        const Ref<Texture> drawn = picture->AtDensity(636.0f / float(side));
        EXPECT_EQ(drawn->Width(), drawnSide);
        EXPECT_TRUE(drawn->IsInDriver());
        popup->GetGameObject()->SetActive(false);
        RunFrames(Texture::kFramesUnseenOnScreensBeforeLettingGo - 2);
        EXPECT_TRUE(drawn->IsInDriver());
        RunFrames(4);
        EXPECT_FALSE(drawn->IsInDriver());
    }
}
