/*
 * Checks how anchors, pivot, margins, offsets and sizes together decide where a rectangle lies,
 * and what is kept when its parent is resized or exchanged. The expected values are worked out
 * from parents of known extent, and InWorld turns the result into a rectangle for comparison.
 */
#include "engine/ui/RectTransform.h"

#include "support/Testing.h"
#include "support/Trees.h"

using namespace engine;

namespace {

Rect InWorld(const Handle<RectTransform>& transform) {
    const std::array<Vector3, 4> corners = transform->WorldCorners();
    // Opposite corners are enough only while the rectangle is not turned.
    return Rect::FromMinMax(ToVector2(corners[0]), ToVector2(corners[2]));
}

/// A child in a parent that spans (0, 0) to (400, 200).
Tree WithChild(const std::string& fields) {
    return Tree("RectTransform: {pivot: 0, size: [400, 200]}\nchildren: {Child: {RectTransform: {" + fields + "}}}");
}

}  // namespace

TEST(RectTransform, ContentPlacesItAgainstItsParent) {
    // A named anchor moves the pivot along with it unless a pivot is given: with 0.5, a size of 40
    // is centred on the corner and reaches 20 beyond it. Four margins are left, right, top and
    // bottom: 400 - 10 - 20 = 370 wide, 200 - 30 - 40 = 130 high.
    const std::pair<const char*, Rect> cases[] = {
        {"", {150, 50, 100, 100}},
        {"anchor: TopLeft, position: [10, -20], size: [50, 30]", {10, 150, 50, 30}},
        {"anchor: BottomRight, margin: 10, size: 40", {350, 10, 40, 40}},
        {"anchor: TopRight, pivot: 0.5, size: 40", {380, 180, 40, 40}},
        {"anchor: Fill", {0, 0, 400, 200}},
        {"anchor: Fill, margin: [10, 20, 30, 40]", {10, 40, 370, 130}},
        {"anchor: FillTop, size: [0, 50], margin: [20, 5]", {20, 145, 360, 50}},
        {"anchorMin: [0.25, 0], anchorMax: [0.5, 1], size: [20, -100]", {90, 50, 120, 100}},
    };
    for (const auto& [fields, expected] : cases)
        EXPECT_TRUE(Near(InWorld(WithChild(fields).Get("Child")), expected)) << fields;
}

TEST(RectTransform, OffsetsPositionsAndSizesAgree) {
    const Tree tree = WithChild("anchor: Fill, pivot: [0.25, 1]");
    const Handle<RectTransform> child = tree.Get("Child");
    child->SetOffsetMin({40, 10});
    child->SetOffsetMax({-20, -30});
    EXPECT_TRUE(Near(child->SizeDelta(), {-60, -40}));
    // The lower offset plus the pivot's share of the size delta: 40 - 0.25 * 60 = 25, and 10 - 40
    // = -30.
    EXPECT_TRUE(Near(child->AnchoredPosition(), {25, -30}));
    EXPECT_TRUE(Near(child->LocalRect(), {-85, -160, 340, 160}));
    EXPECT_TRUE(Near(ToVector2(child->LocalPosition()), {125, 170}));

    tree.Get()->SetSizeDelta({800, 100});
    EXPECT_TRUE(Near(InWorld(child), {40, 10, 740, 60}));
    child->SetSize(kHorizontal, 500);
    EXPECT_TRUE(Near(child->SizeDelta(), {-300, -40}));
    child->SetPosition({0, 0, 5});
    // Measured from the pivot's place between the anchors, which is (0.25 * 800, 100) = (200,
    // 100).
    EXPECT_TRUE(Near(child->AnchoredPosition(), {-200, -100}));
    EXPECT_EQ(child->LocalPosition().z, 5);
}

TEST(RectTransform, KeepsEitherItsAnchoredOrItsWorldPositionUnderANewParent) {
    const Tree tree = WithChild("anchor: TopRight, position: [-10, -10]");
    const Tree other("RectTransform: {size: 1000}");
    const Handle<RectTransform> copy = Instantiate(tree.Get("Child"), other.Get());
    EXPECT_TRUE(Near(ToVector2(copy->Position()), {490, 490}));

    const Handle<RectTransform> child = tree.Get("Child");
    child->SetParent(other.Get(), true);
    // The world position (390, 190) is kept, and the new parent's upper right corner is at (500,
    // 500).
    EXPECT_TRUE(Near(child->AnchoredPosition(), {-110, -310}));
    child->SetParent(tree.Get(), false);
    EXPECT_TRUE(Near(ToVector2(child->Position()), {290, -110}));
}
