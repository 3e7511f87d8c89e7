/*
 * Checks three components that adapt a rectangle to the space around it. FitInParent keeps a frame
 * whole inside its popup, NarrowPlacement swaps an object's placement by the width of the canvas,
 * and CoverParent enlarges a picture until it covers its parent. The tests build a tree from a
 * template, resize the room or the screen, run frames so that the layout catches up, and then
 * compare sizes, positions and scales. One tree goes through several sizes in turn, often ending
 * at the first, so an adjustment that overwrote the authored values would show.
 */
#include "engine/ui/layout/FitInParent.h"

#include <fmt/format.h>

#include <tuple>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/CoverParent.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/NarrowPlacement.h"
#include "support/Testing.h"
#include "support/Trees.h"

using namespace engine;

/// A popup that covers a room of 1920 x 1080 and keeps `frame` whole in it by `fit`, both written as in a template.
Tree PopupInARoom(std::string_view fit, std::string_view frame) {
    Screen::Resize(1920, 1080);
    // The text passes through fmt, so a brace meant for the template is doubled. The run of braces
    // after the frame's RectTransform is one literal opening brace, the placeholder for `frame`,
    // and three literal closing ones.
    return Tree(fmt::format(R"(
Canvas: {{}}
children:
  Room:
    RectTransform: {{size: [1920, 1080]}}
    children:
      Popup:
        RectTransform: {{anchor: Fill}}
        FitInParent: {{frame: Frame, {}}}
        children: {{Frame: {{RectTransform: {{{}}}}}}}
)",
                            fit, frame));
}

TEST(FitInParent, MovesInThenNarrowsThenShrinksAFrameToKeepItWhole) {
    struct Step {
        // `frame` and `at` are the size and anchored position expected of the frame in the popup's
        // own units, before `scale` is applied.
        Vector2 room, frame, at;
        float scale;
    };
    struct Case {
        const char *name, *fit, *frame;
        std::vector<Step> steps;
    };
    // In the narrow margin, 900 high fits in 1000 - 80; in 1000 - 240 it is drawn at 760 / 900, with the middle of the
    // room that the margins leave (200 - 40) / 2 units below that of the screen.
    constexpr float kNarrowScale = 760.0f / 900;
    // The first case leaves 20 units free at each side and 40 above and below. A room of 1200 x
    // 600 leaves 1160 x 520, so the frame may lie (1160 - 1000) / 2 = 80 off centre and x 300
    // becomes 80. A room of 800 leaves 760, which the width takes, being above the smallest 600. A
    // room of 500 x 300 leaves 460 x 220: the width stops at 600 and the height decides the scale,
    // 220 / 500 = 0.44, as 460 / 600 is larger.
    const Case cases[] = {
        {"off centre",
         "smallest: [600, 0], margin: [20, 40]",
         "size: [1000, 500], position: [300, -10]",
         {{{1920, 1080}, {1000, 500}, {300, -10}, 1},
          {{1200, 600}, {1000, 500}, {80, -10}, 1},
          {{800, 600}, {760, 500}, {0, -10}, 1},
          {{500, 300}, {600, 500}, {222.73f, 0}, 0.44f},  // (460 / 0.44 - 600) / 2 to spare
          {{1920, 1080}, {1000, 500}, {300, -10}, 1}}},
        {"a narrow margin",
         "margin: [20, 40], narrowBelow: 1500, narrowMargin: [20, 20, 200, 40]",
         "size: [1000, 900]",
         {{{1920, 1000}, {1000, 900}, {0, 0}, 1}, {{1400, 1000}, {1000, 900}, {0, -80 / kNarrowScale}, kNarrowScale}}},
    };
    for (const Case& layout : cases) {
        // The tree is shared by the steps of a case, so each step starts from what the one before
        // it left. The last step of the first case gets 1000 wide at x 300 back only if the
        // authored size and position outlive the narrowing.
        const Tree tree = PopupInARoom(layout.fit, layout.frame);
        const Handle<RectTransform> room = tree.Get("Room"), frame = tree.Get("Frame");
        for (const auto& [size, frameSize, at, scale] : layout.steps) {
            SCOPED_TRACE(fmt::format("{}, {} x {}", layout.name, size.x, size.y));
            room->SetSize(size);
            RunFrames();
            EXPECT_TRUE(Near(frame->Size(), frameSize));
            EXPECT_TRUE(Near(frame->AnchoredPosition(), at));
            EXPECT_NEAR(tree.Get<FitInParent>("Popup")->Scale(), scale, 1e-4f);
            // The popup grows as its scale falls: at 0.44 in a room 500 wide it must be about 1136
            // units wide, since 1136 * 0.44 is 500.
            EXPECT_TRUE(Near(tree.Get("Popup")->Size() * scale, size)) << "it covers the room";
        }
    }
}

TEST(FitInParent, KeepsAFrameThatCodeResizes) {
    const Tree tree = PopupInARoom("smallest: [600, 0], margin: [20, 40]", "size: [1000, 500], position: [300, -10]");
    const Handle<RectTransform> room = tree.Get("Room"), frame = tree.Get("Frame");
    RunFrames();
    frame->SetSize({700, 400});  // as code resizes a popup to what it shows
    room->SetSize({800, 600});
    RunFrames();
    // The room leaves 760 x 520 within the margins, so 700 x 400 needs no change. Had the fit gone
    // back to the authored 1000 x 500, the frame would be 760 wide here.
    EXPECT_TRUE(Near(frame->Size(), {700, 400}));
}

// A pop-in scales the popup's own object, which the fit scales too: each keeps its own scale, and the popup is drawn at
// both, whichever of them changes and in whatever order.
TEST(FitInParent, KeepsItsScaleApartFromTheLocalOneAndIsDrawnAtBoth) {
    // With no smallest size given, the 2000 wide frame is expected to be scaled down and not
    // narrowed, which makes the width of the room the one thing that decides the fit.
    const Tree tree = PopupInARoom("margin: [50, 0]", "size: [2000, 500]");
    const Handle<RectTransform> room = tree.Get("Room"), popup = tree.Get("Popup");
    const Handle<FitInParent> fit = tree.Get<FitInParent>("Popup");
    room->SetSize({1100, 1080});
    popup->SetLocalScale(Vector3(0.6f, 0.6f, 1));
    RunFrames();
    EXPECT_NEAR(fit->Scale(), 0.5f, 1e-4f);  // (1100 - 100) / 2000
    EXPECT_NEAR(popup->LocalScale().x, 0.6f, 1e-4f) << "the fit leaves the local scale alone";
    // Dividing by the room's world scale takes out whatever the canvas applies to both, leaving
    // the fit times the local scale: 0.5 * 0.6 = 0.3.
    EXPECT_NEAR(popup->LossyScale().x / room->LossyScale().x, 0.3f, 1e-4f);
    const auto widthOf = [](const Handle<RectTransform>& rect) {
        return rect->WorldCorners()[2].x - rect->WorldCorners()[0].x;
    };
    // The fit doubles the popup's size to make up for its scale of 0.5, so those two cancel out
    // and the local 0.6 is all that remains of the difference in width.
    EXPECT_NEAR(widthOf(popup), 0.6f * widthOf(room), 1e-2f) << "it covers the room at the fit, drawn at 0.6 on top";

    // These steps run past 1 and come back, like a pop-in that overshoots. At 0.76 the room is
    // 1176 wide, so the fit is (1176 - 100) / 2000 = 0.538 and the popup is drawn at 0.76 * 0.538,
    // about 0.409.
    for (const float step : {0.76f, 0.92f, 1.02f, 1.0f}) {
        SCOPED_TRACE(step);
        popup->SetLocalScale(Vector3(step, step, 1));
        room->SetSize({1100 + 100 * step, 1080});  // and the room changes meanwhile
        RunFrames();
        EXPECT_NEAR(popup->LocalScale().x, step, 1e-4f);
        EXPECT_NEAR(fit->Scale(), (1000 + 100 * step) / 2000, 1e-4f);
        EXPECT_NEAR(popup->LossyScale().x / room->LossyScale().x, step * fit->Scale(), 1e-4f);
    }
}

TEST(NarrowPlacement, TakesTheNarrowestPlaceThatAppliesAndGivesTheOwnOneBack) {
    struct Case {
        int width, height;
        Vector2 anchor, position, size;
        float scale;
    };
    // Both placements sit on one object, the second under a key with a suffix because a mapping
    // can't hold the same key twice. What a placement doesn't name comes from the object itself:
    // the first gives no size and keeps 100 x 100, the second gives no scale and gets 1, not the
    // 0.5 of the first.
    const Tree tree(R"(
Canvas: {}
children:
  Thing:
    RectTransform: {anchor: TopLeft, position: [10, -10], size: 100}
    NarrowPlacement: {below: 1900, anchor: Right, position: [-5, 0], scale: 0.5}
    NarrowPlacement#2: {below: 1200, anchor: Bottom, position: [0, 20], size: [50, 60]}
)");
    const Handle<RectTransform> thing = tree.Get("Thing");
    // 640 x 480 gives a canvas 1280 units wide and 500 x 700 one 1000 wide.
    for (const auto& [width, height, anchor, position, size, scale] :
         {Case{1280, 720, {0, 1}, {10, -10}, {100, 100}, 1},
          {640, 480, {1, 0.5f}, {-5, 0}, {100, 100}, 0.5f},
          {500, 700, {0.5f, 0}, {0, 20}, {50, 60}, 1},
          {1280, 720, {0, 1}, {10, -10}, {100, 100}, 1}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        RunFrames(2);
        EXPECT_TRUE(Near(thing->AnchorMin(), anchor));
        EXPECT_TRUE(Near(thing->AnchoredPosition(), position));
        EXPECT_TRUE(Near(thing->Size(), size));
        EXPECT_NEAR(thing->LocalScale().x, scale, 1e-4f);
    }
}

// A row of a column takes its narrow size and leaves its place to the column, which lays it out once, not every frame.
TEST(NarrowPlacement, LeavesAChildOfAColumnWhereTheColumnPutsIt) {
    const Tree tree(R"(
Canvas: {}
children:
  Rows:
    RectTransform: {size: [600, 600]}
    ColumnLayout: {spacing: 10}
    children:
      First:
        RectTransform: {size: [500, 100]}
        NarrowPlacement: {below: 1200, anchor: Right, position: [-5, 0], size: [400, 180]}
      Second: {RectTransform: {size: [500, 100]}}
)");
    const Handle<RectTransform> first = tree.Get("First"), second = tree.Get("Second");
    // The second row starts below the first row's height and the spacing: 100 + 10 = 110 in the
    // wide window, 180 + 10 = 190 in the narrow one. The anchor and position of the placement must
    // have no effect.
    for (const auto& [width, height, size, secondTop] : {std::tuple{1280, 720, Vector2(500, 100), -110.0f},
                                                         {500, 700, {400, 180}, -190},
                                                         {1280, 720, {500, 100}, -110}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        RunFrames(2);
        EXPECT_TRUE(Near(first->Size(), size));
        EXPECT_TRUE(Near(first->AnchorMin(), {0, 1})) << "anchored where the column anchors its children";
        EXPECT_NEAR(second->OffsetMax().y, secondTop, 1e-3f) << "the second row below the first";
        // The count is read once the new size has settled. Writing the size again in every frame,
        // even unchanged, could mark the column for layout each time and would show up as a higher
        // count after three idle frames.
        const int rebuilds = Layout::RebuildCount();
        RunFrames(3);
        EXPECT_EQ(Layout::RebuildCount(), rebuilds) << "the column is laid out again every frame";
    }
}

// The content of a scroll view, as a small or upright window places it, is put there once and then scrolls.
TEST(NarrowPlacement, LetsAScrollViewMoveTheContentThatItPlaces) {
    const Tree tree(R"(
Canvas: {}
children:
  View:
    RectTransform: {size: [400, 300]}
    ScrollView: {content: Column, horizontal: false, movementType: Clamped}
    children:
      Column:
        RectTransform: {anchor: Fill}
        NarrowPlacement: {below: 1200, anchor: Top, size: [400, 1000]}
)");
    const Handle<ScrollView> view = tree.Get<ScrollView>("View");
    const Handle<RectTransform> column = tree.Get("Column");
    // The content fills the view at 400 x 300 and has nowhere to scroll. In the narrow window it
    // is 1000 high in a view of 300, which leaves 1000 - 300 = 700 to scroll.
    for (const auto& [width, height, size, scrolls] : {std::tuple{1280, 720, Vector2(400, 300), false},
                                                       {500, 700, {400, 1000}, true},
                                                       {1280, 720, {400, 300}, false}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        RunFrames(2);
        EXPECT_TRUE(Near(column->Size(), size));
        EXPECT_NEAR(column->AnchoredPosition().y, 0, 1e-3f) << "it starts at the top";
        view->SetVerticalNormalizedPosition(0);
        // Several frames pass after the scroll, because a placement that was applied again in each
        // of them would pull the content back to the top.
        RunFrames(3);
        EXPECT_NEAR(column->AnchoredPosition().y, scrolls ? 700 : 0, 1e-3f) << "scrolled to its foot";
    }
}

TEST(CoverParent, DrawsAPictureLargerUntilItCoversItsParentWhateverItsShape) {
    const Tree tree(R"(
Canvas: {}
children:
  Room:
    RectTransform: {size: [1920, 1080]}
    children:
      Picture: {RectTransform: {size: [2692, 1242]}, CoverParent: {}}
)");
    const Handle<RectTransform> room = tree.Get("Room"), picture = tree.Get("Picture");
    struct Case {
        Vector2 room, picture;
        float scale;
    };
    // The scale is the larger of the two ratios of room to picture, and at least 1. For 1000 x
    // 1400 they are 0.37 and 1400 / 1242 = 1.13, so the height decides; for the 1000 x 500 picture
    // they are 1.92 and 2.16. In the first row both are below 1 and the picture keeps its size.
    for (const auto& [roomSize, pictureSize, scale] : {Case{{1920, 1080}, {2692, 1242}, 1},
                                                       {{1000, 1400}, {2692, 1242}, 1400.0f / 1242},
                                                       {{3840, 1080}, {2692, 1242}, 3840.0f / 2692},
                                                       {{1920, 1080}, {1000, 500}, 2.16f},  // resized by code
                                                       {{1920, 1080}, {2692, 1242}, 1}}) {
        SCOPED_TRACE(fmt::format("{} x {} in {} x {}", pictureSize.x, pictureSize.y, roomSize.x, roomSize.y));
        room->SetSize(roomSize);
        picture->SetSizeDelta(pictureSize);
        RunFrames();
        EXPECT_NEAR(tree.Get<CoverParent>("Picture")->Scale(), scale, 1e-4f);
        EXPECT_TRUE(Near(picture->Size(), pictureSize)) << "its own size is the picture's shape";
        // Corner 0 is the lower left and corner 2 the upper right. The tolerance is needed because
        // along the axis that decides the scale, the edges of picture and room coincide.
        const auto corners = picture->WorldCorners(), roomCorners = room->WorldCorners();
        EXPECT_LE(corners[0].x, roomCorners[0].x + 1e-2f);
        EXPECT_LE(corners[0].y, roomCorners[0].y + 1e-2f);
        EXPECT_GE(corners[2].x, roomCorners[2].x - 1e-2f);
        EXPECT_GE(corners[2].y, roomCorners[2].y - 1e-2f);
    }
}
