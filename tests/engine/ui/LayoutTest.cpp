/*
 * Checks how rows, columns and grids place and size their children, and how a group that fits
 * itself to its content passes its size outwards. Each test builds a tree from text, lets the
 * layout run, either at once through RebuildNow or within frames, and then reads the result,
 * mostly through Cell, which measures from the parent's top left corner with y downwards.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Label.h"
#include "support/Testing.h"
#include "support/Trees.h"

using namespace engine;

namespace {

/// Left, top, width and height, from the parent's top left corner.
Rect Cell(const Handle<RectTransform>& child) {
    const Rect parent = child->Parent().As<RectTransform>()->LocalRect();
    const Rect own = child->LocalRect();
    const Vector3 origin = child->LocalPosition();
    // A local rectangle is measured from its own pivot, so the child's is first moved by its local
    // position into the parent's space. Then y is turned over: in a parent whose top is at 150, a
    // child whose top is at -30 lies 180 down. This holds only for children that are neither
    // turned nor scaled.
    return {origin.x + own.x - parent.x, parent.YMax() - origin.y - own.YMax(), own.width, own.height};
}

}  // namespace

TEST(Layout, ARowGivesMinimumThenPreferredThenFlexible) {
    const Tree tree(R"(
RowLayout: {spacing: 10, padding: 5, controlWidth: true, controlHeight: true, expandHeight: true}
children:
  A: {LayoutElement: {min: [20, 0], preferred: [100, 0], flexible: [1, 0]}}
  B: {LayoutElement: {min: [40, 0], preferred: [80, 0], flexible: [3, 0]}}
)");
    struct Case {
        float width, a, b;
    };
    // Padding and spacing take 20. Of 50, 30 are left, less than the minimums of 20 and 40, which
    // are kept and overflow. Of 140, 120 are left, halfway from the minimums (60) to the preferred
    // widths (180), so each child gets half its own difference. Of 300, the 100 beyond the
    // preferred widths are shared 1 to 3.
    for (const auto [width, a, b] : {Case{50, 20, 40}, {140, 60, 60}, {200, 100, 80}, {300, 125, 155}}) {
        SCOPED_TRACE(width);
        tree.Get()->SetSizeDelta({width, 50});
        Layout::RebuildNow(tree.Get());
        EXPECT_TRUE(Near(Cell(tree.Get("A")), {5, 5, a, 40}));
        EXPECT_TRUE(Near(Cell(tree.Get("B")), {15 + a, 5, b, 40}));
    }
}

// A badge beside a name sizes itself to its text: a row short of room squeezes the name, which can give way, and never
// hands the badge less than the badge then takes, which would lay it over the name.
TEST(Layout, ARowShortOfRoomSqueezesWhatGivesWayNotWhatSizesItself) {
    const Tree tree(R"(
RowLayout: {spacing: 10, controlWidth: true, controlHeight: true}
children:
  Name: {LayoutElement: {min: [0, 0], preferred: [200, 0]}}
  Badge:
    RowLayout: {padding: [10, 0]}
    SizeFitter: {width: Preferred}
    LayoutElement: {min: [30, 0]}
    children: {Word: {RectTransform: {size: [40, 20]}}}
)");
    struct Case {
        float width, name;
    };
    // The badge takes 40 for its word and 10 of padding on either side, 60 in all, though its
    // minimum is 30. At 160 the name gets 160 - 10 - 60 = 90; at 60 it gets nothing and the badge
    // overflows.
    for (const auto [width, name] : {Case{270, 200}, {160, 90}, {60, 0}}) {
        SCOPED_TRACE(width);
        tree.Get()->SetSizeDelta({width, 50});
        Layout::RebuildNow(tree.Get());
        EXPECT_NEAR(Cell(tree.Get("Name")).width, name, 1e-3f);
        EXPECT_NEAR(Cell(tree.Get("Badge")).width, 60, 1e-3f);
        EXPECT_NEAR(Cell(tree.Get("Badge")).x, name + 10, 1e-3f) << "the badge starts where the name ends";
    }
}

TEST(Layout, InactiveAndIgnoredChildrenTakeNoRoomAndAStillTreeCostsNothing) {
    const Tree tree(R"(
RectTransform: {size: [200, 300]}
ColumnLayout: {spacing: 20, align: BottomRight}
children:
  A: {RectTransform: {size: [50, 40]}}
  Free: {LayoutElement: {ignore: true}, RectTransform: {position: [7, 8]}}
  B: {RectTransform: {size: [80, 60], pivot: 0}}
)");
    RunFrames();
    // Two heights and one gap make 40 + 20 + 60 = 120, so the column begins at 300 - 120 = 180.
    // The ignored child adds neither a height nor a gap.
    EXPECT_TRUE(Near(Cell(tree.Get("A")), {150, 180, 50, 40}));
    EXPECT_TRUE(Near(Cell(tree.Get("B")), {120, 240, 80, 60}));
    EXPECT_TRUE(Near(tree.Get("Free")->AnchoredPosition(), {7, 8}));

    const int rebuilds = Layout::RebuildCount();
    RunFrames(3);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);

    tree.Get("B")->SetAsFirstSibling();
    RunFrames();
    EXPECT_EQ(Cell(tree.Get("B")).y, 180);
    tree.Get("A")->GetGameObject()->SetActive(false);
    RunFrames();
    EXPECT_EQ(Cell(tree.Get("B")).y, 240);
}

TEST(Layout, AGridFillsRowsOrColumns) {
    struct Case {
        std::string fields;
        Rect fifth;
        float height;
    };
    // Three cells and two gaps fill the 320 exactly, so the fifth is the second of the second row.
    // Two columns take 210 and are centred, 55 from the left. With the rows fixed, the cells run
    // down each column, so the fifth heads the third.
    for (const Case& each : {Case{"align: TopLeft", {110, 55, 100, 50}, 105},
                             {"columns: 2, align: Top", {55, 110, 100, 50}, 160},
                             {"rows: 2", {220, 0, 100, 50}, 105}}) {
        SCOPED_TRACE(each.fields);
        const Tree tree(
            "RectTransform: {size: [320, 0]}\nSizeFitter: {height: Preferred}\n"
            "GridLayout: {cell: [100, 50], spacing: [10, 5], " +
            each.fields +
            "}\n"
            "children: {A: {}, B: {}, C: {}, D: {}, E: {}}");
        Layout::RebuildNow(tree.Get());
        EXPECT_TRUE(Near(Cell(tree.Get("E")), each.fifth));
        EXPECT_EQ(tree.Get()->Height(), each.height);
    }
}

TEST(Layout, ANewTextResizesTheGroupsAroundItInOneFrame) {
    const Tree tree(R"(
ColumnLayout: {padding: 10}
SizeFitter: {width: Preferred, height: Preferred}
children:
  Inner:
    RectTransform: {size: [100, 0]}
    ColumnLayout: {controlWidth: true, controlHeight: true}
    SizeFitter: {height: Preferred}
    children: {Text: {Label: {text: 鲨鱼, size: 50}}}
)");
    RunFrames();
    EXPECT_TRUE(Near(tree.Get()->Size(), {120, 80}));
    tree.Get<Label>("Text")->SetText("鲨鱼吃小鱼");
    RunFrames();
    // At 50 a character, the inner width of 100 holds two, so five take three lines of 60, plus 20
    // of padding. The new height has to pass through the inner group before the outer one can fit
    // itself to it.
    EXPECT_TRUE(Near(tree.Get()->Size(), {120, 200}));
}
