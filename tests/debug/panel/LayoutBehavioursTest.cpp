/*
 * Tests the panel's layout helpers: a group that wraps its children into rows, two components that
 * copy a text's size, and one that scrolls a list to the selected row. Each test builds its boxes
 * by hand, then forces a layout pass with Lay or runs a frame. Boxes are given from the lower left
 * corner with y upwards, whereas Placed reports from the group's upper left corner with y
 * downwards.
 */
#include "debug/panel/CopyTextSize.h"
#include "debug/panel/FlexibleLayoutGroup.h"
#include "debug/panel/ScrollToSelected.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace MorvaneDebugPanel {

/// The panel's layout components on an empty screen.
class LayoutBehavioursTest : public engine::ControlsFixture {
protected:
    /// A wrapping group 300 wide and 400 high, with margins of 10 at the sides, 20 above and 30 below.
    Handle<FlexibleLayoutGroup> Group(engine::Alignment alignment) {
        const Handle<FlexibleLayoutGroup> group = Add<FlexibleLayoutGroup>("Group", {0, 0, 300, 400});
        // The two sides come first, then top and bottom. This leaves a working width of 300 - 10 -
        // 10 = 280 and a height of 400 - 20 - 30 = 350.
        group->SetPadding({10, 10, 20, 30});
        group->SetChildAlignment(alignment);
        // The same gap is used between neighbours on a row and between rows.
        group->Spacing = 5;
        return group;
    }

    Handle<RectTransform> Child(const Handle<FlexibleLayoutGroup>& group, float width, float height,
                                float flexible = 0) {
        // The box starts at 1 by 1, so a size measured later comes from the group and not from
        // here. The counter keeps names distinct across groups.
        const Handle<GameObject> box = Box("Child" + std::to_string(++m_children), {0, 0, 1, 1}, group);
        const Handle<LayoutElement> element = box->AddComponent<LayoutElement>();
        element->SetPreferredSize(kHorizontal, width);
        element->SetPreferredSize(kVertical, height);
        // At zero the element is left with its own default and no flexible size is written.
        if (flexible > 0) element->SetFlexibleSize(kHorizontal, flexible);
        return RectTransform::Of(*box);
    }

    /// Left, top, width and height within the group, from its upper left corner.
    static Rect Placed(const Handle<RectTransform>& child) {
        // Corner 1 is the upper left one. The y difference is taken the other way round from x, so
        // that lower children get larger values.
        const Vector3 groupTopLeft = RectTransform::Of(*child->Parent())->WorldCorners()[1];
        const Vector3 childTopLeft = child->WorldCorners()[1];
        return {childTopLeft.x - groupTopLeft.x, groupTopLeft.y - childTopLeft.y, child->Size().x, child->Size().y};
    }

    static void Lay(const Handle<FlexibleLayoutGroup>& group) { Layout::RebuildNow(group->GetRectTransform()); }

    int m_children = 0;
};

TEST_F(LayoutBehavioursTest, AnEmptyWrappingGroupIsAsHighAsItsMargins) {
    const Handle<FlexibleLayoutGroup> group = Group(engine::Alignment::TopLeft);
    // With no children only the margins remain: 20 + 30 = 50 in height and 10 + 10 = 20 in width.
    EXPECT_FLOAT_EQ(group->Measure(kVertical).minimum, 50);
    EXPECT_FLOAT_EQ(group->Measure(kVertical).preferred, 50);
    EXPECT_FLOAT_EQ(group->Measure(kHorizontal).minimum, 20);
    EXPECT_LT(group->Measure(kHorizontal).preferred, 0);
}

TEST_F(LayoutBehavioursTest, ChildrenWrapIntoRowsAndAnExactFitStaysOnItsRow) {
    const Handle<FlexibleLayoutGroup> group = Group(engine::Alignment::TopLeft);
    const Handle<RectTransform> first = Child(group, 100, 40);
    const Handle<RectTransform> fits = Child(group, 175, 30);  // 100 + 5 + 175 is the working width, 280
    const Handle<RectTransform> wide = Child(group, 400, 50);
    const Handle<RectTransform> last = Child(group, 60, 20);
    Lay(group);
    EXPECT_EQ(Placed(first), (Rect{10, 20, 100, 40}));
    EXPECT_EQ(Placed(fits), (Rect{115, 20, 175, 30}));
    // A row is as high as its tallest child, so the second starts at 20 + 40 + 5 = 65 and the
    // third at 65 + 50 + 5 = 120.
    EXPECT_EQ(Placed(wide), (Rect{10, 65, 280, 50})) << "narrowed to the working width, alone on its row";
    EXPECT_EQ(Placed(last), (Rect{10, 120, 60, 20}));
    // The last row's top, its height and the bottom margin make 170, well below the group's actual
    // 400.
    EXPECT_FLOAT_EQ(group->Measure(kVertical).preferred, 120 + 20 + 30);
}

TEST_F(LayoutBehavioursTest, WithLowerAlignmentTheLastChildrenFormTheBottomRowAndRowsStillReadInOrder) {
    const Handle<FlexibleLayoutGroup> group = Group(engine::Alignment::BottomLeft);
    // Three children would need 3 * 100 + 2 * 5 = 310, more than 280, so one must go to another
    // row. Filled from the end, the row left with a single child is the upper one.
    const Handle<RectTransform> a = Child(group, 100, 40);
    const Handle<RectTransform> b = Child(group, 100, 40);
    const Handle<RectTransform> c = Child(group, 100, 30);
    Lay(group);
    // The bottom row (b, c) stands on the bottom margin: its top at 400 - 30 - 40.
    EXPECT_EQ(Placed(b), (Rect{10, 330, 100, 40}));
    // The shorter child shares the row's foot, not its top: 340 + 30 = 330 + 40 = 370.
    EXPECT_EQ(Placed(c), (Rect{115, 340, 100, 30}));
    // One gap and its own height above the bottom row: 330 - 5 - 40 = 285.
    EXPECT_EQ(Placed(a), (Rect{10, 285, 100, 40}));
}

TEST_F(LayoutBehavioursTest, SpareRoomGoesToFlexibleChildrenElseToTheAlignment) {
    struct Case {
        engine::Alignment alignment;
        bool expand;
        float flexible, left, width;
    };
    // Forced expansion alone keeps the child at the left margin with its width of 100. Without it
    // the spare 180 is halved, 10 + 90 = 100, or put wholly on the left, 10 + 180 = 190. A
    // flexible child takes all 280.
    for (const auto [alignment, expand, flexible, left, width] :
         {Case{engine::Alignment::Top, true, 0, 10, 100}, Case{engine::Alignment::Top, false, 0, 100, 100},
          Case{engine::Alignment::TopRight, false, 0, 190, 100}, Case{engine::Alignment::Top, true, 1, 10, 280}}) {
        SCOPED_TRACE(static_cast<int>(alignment) * 10 + expand);
        const Handle<FlexibleLayoutGroup> group = Group(alignment);
        group->ChildForceExpandWidth = expand;
        const Handle<RectTransform> child = Child(group, 100, 40, flexible);
        Lay(group);
        EXPECT_FLOAT_EQ(Placed(child).x, left);
        EXPECT_FLOAT_EQ(Placed(child).width, width);
        // Removed before the next case, which builds its group in the same place.
        Destroy(group->GetGameObject());
        RunFrame();
    }
}

TEST_F(LayoutBehavioursTest, AMiddleAlignedGroupWithNoParentGroupMeasuresItselfBeforePlacing) {
    const Handle<FlexibleLayoutGroup> group = Group(engine::Alignment::Left);
    const Handle<RectTransform> child = Child(group, 100, 50);
    // One rebuild and no call to Measure by the test: the content height needed for centring must
    // be found within that pass.
    Lay(group);
    // Its content is 20 + 50 + 30 = 100 high, centred in 400: the row's top at 20 + 200 - 50.
    EXPECT_EQ(Placed(child), (Rect{10, 170, 100, 50}));
}

TEST_F(LayoutBehavioursTest, TheSizeCopiesFollowTheirTextOnceAFrameAfterItChanged) {
    const Handle<GameObject> row = Box("Row", {0, 0, 600, 50});
    const Handle<Label> text = row->AddComponent<Label>();
    // Without wrapping, the rendered width is that of the whole text on one line.
    text->SetWrap(false);
    const Handle<LayoutElement> element = row->AddComponent<LayoutElement>();
    const Handle<CopyTextSizeToLayoutElement> toElement = row->AddComponent<CopyTextSizeToLayoutElement>();
    toElement->text = text;
    toElement->layoutElement = element;
    toElement->widthPadding = 8;
    const Handle<GameObject> button = Box("Button", {0, 100, 10, 10});
    button->SetActive(false);  // as a template is made: its fields are set before it wakes
    const Handle<CopyTextSizeToRectTransform> toRect = button->AddComponent<CopyTextSizeToRectTransform>();
    toRect->text = text;
    toRect->rectTransform = RectTransform::Of(*button);
    button->SetActive(true);
    // No frame has run since the button woke, so waking itself copies the size. The 100 is a least
    // width of 50 plus the padding of 50 that also shows below.
    EXPECT_FLOAT_EQ(RectTransform::Of(*button)->Size().x, 100) << "an empty text: the least width and the padding";

    text->SetText("A much longer text than before");
    // A negative value means that no minimum has been written yet; the new text is only picked up
    // in the next frame.
    EXPECT_LT(element->MinSize().x, 0) << "not before the frame";
    RunFrame();
    const float rendered = text->RenderedSize().x;
    // Keeps the text wider than the least width, so that the next checks measure the text and not
    // that floor.
    ASSERT_GT(rendered, 50);
    EXPECT_FLOAT_EQ(element->MinSize().x, rendered + 8);
    EXPECT_FLOAT_EQ(RectTransform::Of(*button)->Size().x, rendered + 50);
    EXPECT_FLOAT_EQ(RectTransform::Of(*button)->Size().y, 10) << "the height is not copied";
}

TEST_F(LayoutBehavioursTest, TheListScrollsToANewlySelectedRowOutOfViewButNotAgainWhileItStaysSelected) {
    const Handle<GameObject> view = Box("View", {0, 0, 400, 300});
    const Handle<ScrollView> scroll = view->AddComponent<ScrollView>();
    // The content's top meets the view's top at the start: -700 + 1000 = 300.
    const Handle<GameObject> content = Box("Content", {0, -700, 400, 1000}, view);
    scroll->content = RectTransform::Of(*content);
    scroll->horizontal = false;
    // Without inertia and with clamping, the list moves only when it is told to, so positions can
    // be compared between frames.
    scroll->inertia = false;
    scroll->movementType = ScrollMovement::Clamped;
    std::vector<Handle<GameObject>> rows;
    for (int i = 0; i < 10; ++i) {
        // Row 0 is at the top. Row 1 covers 800 to 900 of the content's height, inside the visible
        // 700 to 1000, while row 8 covers 100 to 200.
        rows.push_back(Box("Row" + std::to_string(i), {0, 900.0f - 100 * i, 400, 100}, content));
        rows.back()->AddComponent<Button>();
    }
    const Handle<ScrollToSelected> follow = view->AddComponent<ScrollToSelected>();
    follow->ScrollRect = scroll;
    follow->Content = RectTransform::Of(*content);
    follow->Viewport = RectTransform::Of(*view);
    // A normalised y of 1 is the top of the list and 0 its foot.
    scroll->SetNormalizedPosition({0, 1});
    RunFrame();

    events->SetSelected(rows[1]);  // in view at the top
    RunFrame();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);

    events->SetSelected(rows[8]);
    RunFrame();
    // Its centre lies 150 above the content's foot: (150 - 150) / (1000 - 300).
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4);

    // Row 8 is still selected while the list is moved back by hand. A component that followed the
    // selection each frame would pull it down to 0 again.
    scroll->SetNormalizedPosition({0, 1});
    RunFrame();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "the same selection is not followed again";
}

}  // namespace MorvaneDebugPanel
