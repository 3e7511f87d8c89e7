/*
 * Drives the widget wrappers of widgets2d::framework and reads the outcome back from the engine
 * objects beneath them, such as RectTransform, Label and InputField. Controls come from UICreate
 * or are wrapped around nodes that the fixture's Parent and Child build. The layout figures are
 * worked out from those helpers' sizes, 1000 × 500 and 100 × 50, so changing either means working
 * them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/mainmenu/BattlePassBubbleView.h"
#include "regional/shell/widgets2d/UICreate.h"
#include "regional/shell/widgets2d/Widgets.h"
#include "support/Testing.h"

using namespace widgets2d::framework;

// Each test has a fixture object of its own and with it a new screen.
class WidgetSet : public testing::Test {
protected:
    WidgetSet() {
        screen = GameObject::Create<RectTransform>("Screen");
        screen->AddComponent<Canvas>();
        RectTransform::Require(*screen)->SetSizeDelta({1920, 1080});
    }

    /// A centred rectangle of 1000 × 500 on the screen, as a node.
    Ref<transform2D> Parent() {
        const auto rect = RectTransform::Require(*GameObject::Create<RectTransform>("Parent", screen->GetTransform()));
        rect->SetSizeDelta({1000, 500});
        return New<transform2D>(rect);
    }

    /// A centred rectangle of 100 × 50.
    Ref<transform2D> Child(const Ref<transform2D>& parent) {
        // Made without a parent: addChild is what hangs the rectangle under the other node's.
        const auto rect = RectTransform::Require(*GameObject::Create<RectTransform>("Child"));
        rect->SetSizeDelta({100, 50});
        const auto node = New<transform2D>(rect);
        parent->addChild(node);
        return node;
    }

    Handle<GameObject> screen;
};

// Several numbers may share a pin, as 1 and 33 do. Where min and max differ on an axis the
// rectangle stretches along it: 5 runs the full width at half height.
TEST_F(WidgetSet, AnchorsFollowTheTableAndOtherValuesLeaveThemAlone) {
    struct Case {
        int type;
        Vector2 min, max;
    };
    const auto rect = RectTransform::Require(*GameObject::Create<RectTransform>("Pinned", screen->GetTransform()));
    for (const auto& [type, min, max] : {Case{1, {0, 0.5f}, {0, 0.5f}},
                                         {33, {0, 0.5f}, {0, 0.5f}},
                                         {18, {0.5f, 1}, {0.5f, 1}},
                                         {5, {0, 0.5f}, {1, 0.5f}},
                                         {999, {0, 1}, {1, 1}},
                                         {26, {0.5f, 0}, {0.5f, 1}},
                                         {14, {1, 0}, {1, 1}},
                                         {15, {0, 0}, {1, 1}},
                                         {48, {0.5f, 0.5f}, {0.5f, 0.5f}},
                                         {998, {0.5f, 0.5f}, {0.5f, 0.5f}},
                                         {16, {0.5f, 0.5f}, {0.5f, 0.5f}},
                                         {-3, {0.5f, 0.5f}, {0.5f, 0.5f}}}) {
        SCOPED_TRACE(type);
        // One rectangle serves every row and still has the pins of the row before. From the
        // centre, 999 must move to the top edge while 998, 16 and -3 must change nothing.
        if (type >= 998 || type == 16 || type < 0) rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        AnchorsTypeClass::setAnchorsType(rect, type);
        EXPECT_EQ(rect->AnchorMin(), min);
        EXPECT_EQ(rect->AnchorMax(), max);
    }
}

TEST_F(WidgetSet, ANodeKeepsItsPlaceWhenItsPinsChangeAndMovesByItsEdges) {
    const Ref<transform2D> parent = Parent();
    const Ref<transform2D> node = Child(parent);
    EXPECT_EQ(node->layoutState(), 48);
    EXPECT_EQ(node->getLayoutValue(layoutOption::LEFT), 0) << "an edge it is not pinned to";

    // Only the pin changes, not the drawn place: the centre is now measured from the parent's top
    // left corner, with y pointing up. The edges lie half the child's size nearer, at 500 - 50 =
    // 450 and 250 - 25 = 225.
    node->setLayoutState(static_cast<int>(AnchorsType::LEFT_TOP));
    EXPECT_EQ(node->localTranslate(), Vector2(500, -250));
    EXPECT_EQ(node->getLayoutValue(layoutOption::LEFT), 450);
    EXPECT_EQ(node->getLayoutValue(layoutOption::TOP), 225);
    node->setLayoutValue(layoutOption::LEFT, 100);
    EXPECT_EQ(node->localTranslate().x, 150);

    // Held between both sides, it keeps its width and its left edge; moving that edge keeps the right one.
    node->setLayoutState(static_cast<int>(AnchorsType::LEFT_RIGHT_TOP));
    EXPECT_EQ(node->width(), 100);
    EXPECT_EQ(node->getLayoutValue(layoutOption::LEFT), 100);
    // What is left of the parent's width: 1000 - 100 - 100 = 800.
    EXPECT_EQ(node->getLayoutValue(layoutOption::RIGHT), 800);
    node->setLayoutValue(layoutOption::LEFT, 0);
    EXPECT_EQ(node->getLayoutValue(layoutOption::LEFT), 0);
    EXPECT_EQ(node->getLayoutValue(layoutOption::RIGHT), 800);
    EXPECT_EQ(node->width(), 200);
    node->setWidth(300);
    // Between two pins SizeDelta holds the difference from the parent's width: 300 - 1000 = -700.
    EXPECT_EQ(node->rectTrans->SizeDelta().x, -700);
    EXPECT_EQ(node->width(), 300);

    // In percentages of the parent, which the children follow in turn.
    const Ref<transform2D> grandchild = Child(node);
    grandchild->setLayoutState(static_cast<int>(AnchorsType::LEFT_TOP));
    // One percentage for two edges goes to the left one. The top stays at 0, where it was, as both
    // nodes are 50 high.
    grandchild->SetPerStats({layoutOption::LEFT, layoutOption::TOP}, {50});
    node->SetPerStats({layoutOption::LEFT, layoutOption::RIGHT}, {10, 20});
    // The edges become 10% and 20% of 1000, which leaves a width of 700. The grandchild's left
    // edge is half of that, 350, so the refresh must reach the children once the node has its new
    // width; half of the former 300 would be 150.
    node->RefreshPer();
    EXPECT_EQ(node->layoutState(), 0);
    EXPECT_EQ(node->layoutPercentState(), 7);
    EXPECT_EQ(node->getLayoutValue(layoutOption::LEFT), 100);
    EXPECT_EQ(node->getLayoutValue(layoutOption::RIGHT), 200);
    EXPECT_EQ(node->width(), 700);
    EXPECT_EQ(grandchild->getLayoutValue(layoutOption::LEFT), 350);
    EXPECT_EQ(grandchild->getLayoutValue(layoutOption::TOP), 0);
}

// A child added twice is listed once. Removing it cuts three links: the entry in children, its
// getParent and its rectangle's parent.
TEST_F(WidgetSet, ANodeGivesUpAChildOnlyWhileItHoldsIt) {
    const Ref<transform2D> parent = Parent();
    const Ref<transform2D> child = Child(parent);
    parent->addChild(child);
    EXPECT_EQ(parent->children.size(), 1u);
    EXPECT_EQ(child->getParent.Get(), parent.Get());
    EXPECT_EQ(child->rectTrans->LocalScale(), Vector3(1));

    // localTranslate is the place of the pivot, so moving that from the middle to the lower left
    // corner changes it by half of 100 × 50.
    child->setPivot({0, 0});
    EXPECT_EQ(child->localTranslate(), Vector2(-50, -25)) << "drawn where it was";
    child->setLocalRotate(1.5707963f);
    EXPECT_NEAR(child->localRotate(), 1.5707963f, 1e-4f);

    parent->removeChild(child);
    EXPECT_TRUE(parent->children.empty());
    EXPECT_FALSE(child->getParent);
    EXPECT_FALSE(child->rectTrans->Parent());
}

// The two types are the halves of the engine's single Alignment: BottomRight reads as Right and
// Boom. The checks after them hold CreateLabel to its defaults of colour, overflow, font, shadow
// and layer.
TEST_F(WidgetSet, ALabelReadsItsAlignmentAsTypesAndSetsOneAxisAtATime) {
    const Ref<label> text =
        UICreate::Instance().CreateLabel("Title", "深海", screen->GetTransform(), Alignment::BottomRight);
    EXPECT_EQ(text->horizontalType(), HorizontalType::Right);
    EXPECT_EQ(text->verticalType(), VerticalType::Boom);
    EXPECT_EQ(text->labelObj->GetColor(), Color::kBlack);
    EXPECT_FALSE(text->labelObj->IsRaycastTarget());
    EXPECT_TRUE(text->horizontalOverflow());
    EXPECT_TRUE(text->verticalOverflow());
    EXPECT_EQ(text->labelObj->GetFont(), Resources::Load<Font>("Fonts/fzcyjt"));
    EXPECT_EQ(text->shadow->effectDistance, Vector2(3, -2));
    EXPECT_EQ(text->labelObj->GetGameObject()->Layer(), UICreate::kUiLayer);

    text->setHorizontalType(HorizontalType::Left);
    EXPECT_EQ(text->labelObj->GetAlignment(), Alignment::BottomLeft);
    text->setVerticalType(VerticalType::Top);
    EXPECT_EQ(text->labelObj->GetAlignment(), Alignment::TopLeft);
    text->setAlignmentHorizontal(static_cast<int>(Alignment::Center));
    EXPECT_EQ(text->verticalType(), VerticalType::Center);
    EXPECT_EQ(text->labelObj->GetAlignment(), Alignment::TopLeft) << "only the types are kept";
    text->setColor2(Color::kRed);
    EXPECT_EQ(text->color2(), Color::kClear);
}

// Line breaks go first and the limit applies to what remains. Ten rows of 13 characters and two
// breaks make 150; 130 remain and 100 are kept. Cutting first would leave 88: six whole rows and
// ten characters more.
TEST_F(WidgetSet, AnInputDropsLineBreaksAndKeepsAHundredCharacters) {
    const Ref<inputField> field = UICreate::Instance().CreateInputField("Name", "", screen->GetTransform());
    field->setTextLabel(UICreate::Instance().CreateLabel("Text", "", field->transform()->rectTrans, Alignment::Left));
    const std::string line = "鲨鱼鲨鱼鲨鱼鲨鱼鲨鱼鲨鱼鲨";
    std::string typed, joined;
    for (int i = 0; i < 10; ++i) {
        typed += line + (i % 2 ? "\r\n" : "\n\n");
        joined += line;
    }
    // Counts characters and not bytes, of which each of these Chinese ones takes three in UTF-8.
    ASSERT_EQ(Text::Length(typed), 150);
    field->setText(typed);
    EXPECT_EQ(field->text(), Text::Left(joined, 100));
    EXPECT_EQ(field->TextLabel()->text(), Text::Left(joined, 100));

    field->setText("深\n海");
    EXPECT_EQ(field->text(), "深海");
    EXPECT_EQ(field->characterLimit(), 10);

    field->SetLineType(2);
    EXPECT_EQ(field->inputObj->lineType, InputField::LineType::MultiLineNewline);
    // A number that names no line type leaves the former one in place.
    field->SetLineType(7);
    EXPECT_EQ(field->inputObj->lineType, InputField::LineType::MultiLineNewline);
    EXPECT_THROW(field->width(), NotImplementedError);
}

TEST_F(WidgetSet, APanelFillsItsParentAndOnlyTakesOffsets) {
    const Ref<PanelInterface> panel = UICreate::Instance().CreatePanel("Back", screen->GetTransform());
    EXPECT_EQ(panel->panelObj->Size(), Vector2(1920, 1080));
    // Left, right, top, bottom: OffsetMin takes the first and last, OffsetMax the two between.
    panel->setSetOff(10, -20, -30, 40);
    EXPECT_EQ(panel->panelObj->OffsetMin(), Vector2(10, 40));
    EXPECT_EQ(panel->panelObj->OffsetMax(), Vector2(-20, -30));
    EXPECT_THROW(panel->width(), NotImplementedError);
    EXPECT_THROW(panel->size(1, 1), NotImplementedError);
    EXPECT_THROW(panel->localPosition(1, 1), NotImplementedError);
}

TEST_F(WidgetSet, AProgressBarClampsItsValueAndCutsItsPanelToIt) {
    const Ref<transform2D> root = Parent();
    const Ref<progressbar> bar = New<progressbar>(root);
    EXPECT_EQ(bar->value(), 1);
    const auto image = [&](const char* name) {
        const Ref<image2D> picture =
            UICreate::Instance().CreateImage(name, "newAtlas", "ui_CampMark_1", root->rectTrans);
        picture->size(400, 30);
        return picture;
    };
    const Ref<image2D> back = image("Back"), over = image("Over");
    over->size(10, 30);
    bar->setBarBg(back);
    bar->setBarOverImg(over);
    bar->setCutPanel(Child(root));
    EXPECT_EQ(bar->component->barBg, "Back");
    EXPECT_EQ(bar->component->cutPanel, "Child");
    EXPECT_EQ(over->transform()->width(), 400);

    // The value is held between 0 and 1 and the cut panel takes that share of the 400 wide
    // background, so 1.5 gives 400, -0.2 gives 0 and 0.25 gives 100.
    for (const auto& [set, stored] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}}) {
        bar->setValue(set);
        EXPECT_EQ(bar->value(), stored) << set;
        EXPECT_EQ(bar->cutPanel()->width(), 400 * stored);
    }
}

TEST_F(WidgetSet, TheSampleScrollViewStacksFivePicturesInAVerticalView) {
    const Handle<ScrollView> sample = UICreate::Instance().ScrollView();
    EXPECT_EQ(sample->Name(), "testScrollView");
    EXPECT_FALSE(sample->horizontal);
    EXPECT_TRUE(sample->vertical);
    EXPECT_EQ(RectTransform::Require(*sample)->SizeDelta(), Vector2(200, 200));
    const auto pictures = sample->content->GetComponentsInChildren<Image>();
    ASSERT_EQ(pictures.size(), 5u);
    ASSERT_TRUE(pictures[0]->GetSprite()) << "the sample's picture is packaged";
    const float each = pictures[0]->GetRectTransform()->Height();
    // Pictures without height would pass the two checks below, since 0 is every multiple of
    // itself.
    EXPECT_GT(each, 0);
    EXPECT_EQ(pictures[2]->GetRectTransform()->AnchoredPosition().y, -2 * each);
    EXPECT_EQ(sample->content->Height(), 5 * each);

    const Ref<scrollRect> scroll = New<scrollRect>(sample);
    EXPECT_EQ(sample->movementType, ScrollMovement::Clamped);
    EXPECT_EQ(scroll->content()->rectTrans, sample->content);
    const Ref<transform2D> footed = Child(Parent());
    footed->setPivot({0.5f, 0});
    footed->setLocalTranslate({5, 30});
    // The pivot goes to the top left corner, x is kept and y changes its sign. setPivot alone
    // would hold the drawn place and give (-45, 80).
    scroll->setContent(footed);
    EXPECT_EQ(footed->pivot(), Vector2(0, 1));
    EXPECT_EQ(footed->localTranslate(), Vector2(5, -30));
    EXPECT_EQ(sample->content, footed->rectTrans);
}
