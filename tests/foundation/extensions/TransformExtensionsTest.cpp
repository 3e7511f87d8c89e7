/*
 * Checks the transform and rectangle helpers on small trees described in text. Setters are read
 * back to see that untouched components survive, child walks are run while the hierarchy changes,
 * and rectangles are compared in local, world, screen and canvas units. The rectangle numbers
 * depend on parent scale, anchors and screen size, so changing a tree description shifts the
 * expected values.
 */
#include "foundation/extensions/TransformExtensions.h"

#include "engine/render/Screen.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/extensions/RectExtensions.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "support/Testing.h"
#include "support/Trees.h"

using namespace Tarvo::RectExtensions;
using namespace Tarvo::RectTransformExtensions;
using namespace Tarvo::TransformExtensions;
using Tarvo::CardinalDirection;

TEST(TransformExtensions, SettersKeepTheOtherComponents) {
    const Handle<Transform> transform = Tree("position: [1, 2, 3]\nrotation: [30, 0, 0]").Get<Transform>();
    SetPositionYZ(transform, Vector2(7, 8));
    EXPECT_EQ(transform->Position(), Vector3(1, 7, 8));
    SetLocalScaleXZ(transform, {2, 4});
    EXPECT_EQ(transform->LocalScale(), Vector3(2, 1, 4));
    SetRotationZ(transform, 90);
    EXPECT_LT(Distance(transform->EulerAngles(), Vector3(30, 0, 90)), 0.01f);
    // Only x and y return to zero; the 8 set earlier stays in z.
    PositionXYReset(transform);
    EXPECT_EQ(transform->Position(), Vector3(0, 0, 8));
}

TEST(TransformExtensions, CountsWalksAndRemovesChildren) {
    const Tree tree("children: {A: {children: {X: {}, Y: {}}}, B: {active: false}, C: {}, D: {}}");
    const Handle<Transform> root = tree.Get<Transform>();
    // Counts every level and inactive objects too: A, X, Y, B, C and D.
    EXPECT_EQ(GetAllChildrensCount(root), 6);
    // The result is the sibling index just behind that many active children. Two active ones are A
    // and C, with the inactive B between them, so the answer is 3. Larger requests stop at the
    // child count of 4 and negative ones at 0.
    for (const auto& [active, index] : {std::pair(-1, 0), {0, 0}, {1, 1}, {2, 3}, {3, 4}, {5, 4}}) {
        EXPECT_EQ(GetActiveChildIndex(root, active), index);
    }
    Handle<Transform> child = root;
    // A failed lookup also clears the output, which held the root before.
    EXPECT_FALSE(TryGetChild(root, 4, child) || child);

    std::string seen;
    ForEachChildrenWithIndex(root, [&](const Handle<Transform>& each, int index) {
        // A child added during the first visit is still walked, so the child count has to be read
        // afresh at each step.
        if (index == 0) GameObject::Create("E", root);
        seen += each->Name();
    });
    EXPECT_EQ(seen, "ABCDE");

    child = root->GetChild(0);
    DestroyChildren(root);
    // The children leave the parent immediately but are destroyed only when frames run, so the
    // handle is still valid here.
    EXPECT_TRUE(root->ChildCount() == 0 && child);
    RunFrames();
    EXPECT_FALSE(child);
}

TEST(TransformExtensions, APlainTransformIsNoRectangle) {
    const Tree tree("RectTransform: {}\nchildren: {Plain: {Transform: {}}}");
    EXPECT_THROW(GetChildren(tree.Get()), CastError);
    EXPECT_THROW(Tarvo::ComponentExtensions::GetRectTransform(tree.Get<Transform>("Plain")), CastError);
}

TEST(RectExtensions, PlacesOneRectangleOutsideOrInsideAnother) {
    const Rect frame(0, 0, 100, 50);
    const auto outside = [&](int direction) {
        return GetOffsetToBePlacedOutsideRect(frame, {10, 10, 20, 10}, static_cast<CardinalDirection>(direction), 5);
    };
    // The order is up, right, down, left, and each moves along one axis only. Up is 50 + 5 - 10 =
    // 45, and left is 0 - 5 - 30 = -35.
    EXPECT_EQ(std::vector({outside(0), outside(1), outside(2), outside(3)}),
              std::vector<Vector2>({{0, 45}, {95, 0}, {0, -25}, {-35, 0}}));
    EXPECT_THROW(outside(4), RangeError);
    // The right edge is at 120, 20 beyond the frame, so the offset is -20.
    EXPECT_EQ(GetOffsetToBeContainedInsideContainer(frame, {90, 10, 30, 10}), Vector2(-20, 0));
    EXPECT_EQ(GetOffsetToBeContainedInsideContainer(frame, {-10, -5, 20, 10}), Vector2(10, 5));
    EXPECT_EQ(CombineRect({0, 0, 10, 10}, {5, -5, 15, 10}), Rect(0, -5, 20, 15));
}

TEST(RectTransformExtensions, MarginsAndCornersFollowScaleAndRotation) {
    const Tree tree("RectTransform: {size: [200, 100], scale: 2}\nchildren: {Box: {RectTransform: {anchor: Fill}}}");
    const Handle<RectTransform> box = tree.Get("Box");
    // The offsets are left, right, top and bottom.
    AddRectOffsets(box, {3, 10, 20, 40});
    EXPECT_EQ(AddLeft(box, 5), 8);
    EXPECT_TRUE(Near(box->OffsetMax(), {-10, -20}));
    // The parent spans -200 to 200 by -100 to 100 in world units. A left margin of 8 counts double
    // there, so x is -200 + 16 = -184, and the width is (200 - 18) * 2 = 364.
    EXPECT_TRUE(Near(GetWorldCornersRect(box), {-184, -20, 364, 80}));
    // The box's bottom at -20 must rise to 100, and the gap of 5 is scaled to 10, giving 130.
    EXPECT_TRUE(
        Near(ToVector2(GetWorldOffsetToPlaceOutsideContainerRectTransform(box, tree.Get(), CardinalDirection::Up, 5)),
             {0, 130}));

    // The 8 includes the 5 added by AddLeft, so the margins are back to zero.
    RemoveRectOffsets(box, {8, 10, 20, 40});
    SetRotationZ(box, 90);
    EXPECT_TRUE(Near(GetWorldCornersSize(box), {400, 200}));
    // This rectangle runs from the box's own first corner to the opposite one, so after a quarter
    // turn its width is negative. The screen rectangle below is put in order from the smallest
    // corner.
    EXPECT_TRUE(Near(GetWorldCornersRect(box), {100, -200, -200, 400}));
    EXPECT_TRUE(Near(GetScreenRect(box), {-100, -200, 200, 400}));
    // The lower left edge belongs to the rectangle and the right edge does not.
    EXPECT_TRUE(ContainsScreenPosition(tree.Get(), {-200, -100}));
    EXPECT_FALSE(ContainsScreenPosition(tree.Get(), {200, 0}));
    EXPECT_THROW(GetCanvasRect(box), StateError);
}

TEST(RectTransformExtensions, ConvertsBetweenScreenAndCanvas) {
    Screen::Resize(960, 540);
    const Tree tree("Canvas: {}\nchildren: {Box: {}, Corner: {RectTransform: {anchor: TopLeft, position: [10, 0]}}}");
    const Handle<RectTransform> box = tree.Get("Box");
    SetLocalPositionFromScreenPosition(box, {580, 220}, nullptr);
    // The point is (100, -50) from the screen centre, and a canvas unit is half a pixel here, so
    // the centre is (200, -100) and the lower corner of the 100 wide box is (150, -150).
    EXPECT_TRUE(Near(GetCanvasRect(box), {150, -150, 100, 100}));
    EXPECT_TRUE(Near(GetScreenPosition(box, nullptr), {580, 220}));
    // Measured from the anchor of Corner, the top left of the screen, and not from its position:
    // 580 * 2 = 1160 and (220 - 540) * 2 = -640.
    EXPECT_TRUE(Near(GetAnchoredPositionRelativeToRectTransform(box, tree.Get("Corner"), nullptr), {1160, -640}));
    EXPECT_EQ(GetScreenPositionFromLocalPosition(tree.Get(), {3, 4}, nullptr), Vector2(3, 4));
}
