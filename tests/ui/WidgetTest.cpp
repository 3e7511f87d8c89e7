/*
 * Drives widgets built from small YAML trees and compares what they show with exact values. Most
 * tests change a widget, run frames so that it can react, and then read labels, colours or
 * rectangles. The selector test records events instead, and the ring is read as soon as it is
 * built.
 */
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Testing.h"
#include "support/Trees.h"
#include "ui/widgets/ButtonAddOns.h"
#include "ui/widgets/CircularLayout.h"
#include "ui/widgets/RichTextLinks.h"
#include "ui/widgets/UIColorFX.h"
#include "ui/widgets/UICurrency.h"
#include "ui/widgets/UISelectorTemplate.h"

namespace {

struct Page {
    bool CanBeSelected() const { return open; }
    bool open = true;
};

// A concrete, registered type lets the YAML below name the selector. It registers no fields of its
// own, so m_loop and m_enableEvents come from the template.
class PageSelector : public UISelectorTemplate<Page> {
    REGISTERED(PageSelector, UISelectorTemplate);
};
REGISTER(PageSelector) {}

TEST(CurrencyBar, ACountThatIsExtendedGoesOnFromTheNumberOnScreen) {
    const auto bar = Tree(R"(
UICurrency: {m_goldLabel: Gold, m_gemsLabel: Gems, m_goldButton: Add, m_goldAddOns: Add, m_coinsPosition: Gold,
             m_gemsPosition: Gems, m_goldLabelTeenColor: Gold, m_goldLabelTeenScale: Gold}
children: {Gold: {Label: , TweenAnimation: }, Gems: {Label: }, Add: {extends: UI/Kit/Button}}
)")
                         .root->GetComponent<UICurrency>();
    // With game time stopped, the label can only move if the count runs on unscaled time.
    Time::SetScale(0);
    bar->SetGold(1000);
    bar->AddGold(50000);
    bar->AddGold(-5);
    RunFrames(120);
    // The count heads from 1,000 to 51,000 and has covered 20,000 so far. The -5 leaves no trace
    // in the number.
    EXPECT_EQ(bar->m_goldLabel->GetText(), "21,000");
    // The amount is passed as a negative: the goal drops from 51,000 to 46,000, and the count goes
    // on from the 21,000 on screen. TotalGold still reads 21,000 after 2.5 seconds, just before
    // the label is seen at its goal.
    bar->SubstractGold(-5000);
    EXPECT_EQ(bar->TotalGold(), 21000);
    RunSeconds(2.5);
    EXPECT_EQ(bar->TotalGold(), 21000);
    RunSeconds(0.05);
    EXPECT_EQ(bar->m_goldLabel->GetText(), "46,000");
}

TEST(ButtonAddOns, TheDisabledLookIsGreyAndNormalRestoresIt) {
    const auto button = Tree(R"(
name: Buy
Image:
UIColorFX:
Button:
ButtonAddOns:
children: {Text: {Label: {richText: false, color: "#ff0000"}}}
)")
                            .root;
    const auto addOns = button->GetComponent<ButtonAddOns>();
    const auto label = button->GetComponentInChildren<Label>();
    const auto saturation = [&] { return button->GetComponent<Image>()->GetMaterial()->GetFloat("_SaturationAmount"); };
    addOns->RenderAs_Disabled();
    // The grey look is not applied within the call: saturation is still 0 here and reads -1 only
    // after a frame.
    EXPECT_EQ(saturation(), 0);
    RunFrames();
    EXPECT_EQ(std::pair(saturation(), label->GetColor()), std::pair(-1.0f, Color::kGray));
    addOns->RenderAs_Normal();
    RunFrames();
    EXPECT_EQ(std::pair(saturation(), label->GetColor()), std::pair(0.0f, Color::kRed));
}

TEST(Selector, SkipsClosedItemsWrapsAndStepsOncePerSwipe) {
    const auto selector = Tree("PageSelector: {m_loop: true, m_enableEvents: true}").root->GetComponent<PageSelector>();
    std::vector<std::tuple<int, int, bool>> steps;
    // Subscribed before Init so that the first selection, reported as 0 to 0, is recorded too.
    selector->OnSelectionIndexChanged +=
        {kNoOwner, [&](int from, int to, bool looped) { steps.emplace_back(from, to, looped); }};
    selector->Init({{true}, {false}, {false}, {true}});
    selector->SelectNextItem();
    selector->SelectItem(1);
    // Three positions of one swipe give a single step. From 3 both neighbours lead to 0 or 2's
    // side, so the looped flag in {3, 0, true} shows that the step went forward past the end.
    for (const float x : {-50.0f, -51.0f, -300.0f}) selector->OnDrag({.position = {x, 0}});
    EXPECT_EQ(steps, (decltype(steps){{0, 0, false}, {0, 3, false}, {3, 0, true}}));
}

TEST(CircularLayout, SpreadsActiveChildrenClockwiseFromTheTop) {
    const auto ring =
        Tree("CircularLayout: {m_skipMaxAngle: true}\nchildren: {A: , Off: {active: false}, B: , C: , D: }").root;
    const auto place = [&](const char* name) {
        return RectTransform::Of(*ring->GetTransform()->Find(name))->AnchoredPosition();
    };
    // Four active children stand 90 degrees apart on a radius of 10; counting Off would make it
    // 72. Distances cannot be negative, so a small sum bounds each of them.
    EXPECT_LT(Distance(place("A"), {0, 10}) + Distance(place("B"), {10, 0}) + Distance(place("D"), {-10, 0}), 1e-3f);
}

TEST(TextFitting, ALongTextIsCappedAtItsContainer) {
    const auto box = Tree(R"(
RectTransform: {size: [600, 100]}
children:
  Text:
    Label: {text: ok, size: 30, wrap: false}
    CopyTextSizeToRect: {Text: ., TargetRect: .}
    CopyTextSizeToRectContainerWidthConstraint: {CopyTextSizeToRect: ., ContainerRect: ..}
)")
                         .root;
    const auto label = box->GetComponentInChildren<Label>();
    RunFrames();
    EXPECT_NEAR(label->GetRectTransform()->Width(), label->PreferredWidth(), 1);
    label->SetText(std::string(80, 'w'));
    RunFrames();
    // The cap is 500 in a container 600 wide, so the constraint holds back 100 by default. It also
    // turns on wrapping, which the YAML had switched off.
    EXPECT_EQ(label->GetRectTransform()->Width(), 500);
    EXPECT_TRUE(label->AutoSizes() && label->Wraps());
}

TEST(Links, KnownKeysBecomeLinksToTheLegalSite) {
    const auto text = Tree("Label: {text: '<LINK terms>a</LINK><LINK other>'}\nRichTextOpenLink:").root;
    RunFrames();
    EXPECT_EQ(text->GetComponent<Label>()->GetText(),
              R"(<link="http://127.0.0.1/termsofuse"><u><color=#FFFF00>a</color></u></link><LINK other>)");
}

}  // namespace
