#include "support/ScreenFit.h"

#include <gmock/gmock.h>

#include "engine/ui/ControlsFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LineLayout.h"
#include "ui/framework/UIPopup.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// Scenes of plain pictures and buttons, on which the window walk's checks are seen to tell a fault from a screen
/// that is right.
class TheWindowWalk : public ControlsFixture {
protected:
    /// An object that holds others and draws nothing itself, placed from its parent's lower left corner.
    Handle<RectTransform> Holder(const std::string& name, Rect place, const Handle<SceneThing>& parent = nullptr) {
        const Handle<RectTransform> holder = RectTransform::Of(
            *GameObject::Create<RectTransform>(name, parent ? parent->GetTransform() : screen->GetTransform()));
        holder->SetAnchorPreset(AnchorPreset::BottomLeft);
        holder->SetAnchoredPosition(place.Min());
        holder->SetSizeDelta(place.Size());
        return holder;
    }

    /// A picture of a colour, translucent below an alpha of 1.
    Handle<GameObject> Picture(const std::string& name, Rect place, float alpha = 1,
                               const Handle<SceneThing>& parent = nullptr) {
        const Handle<GameObject> picture = Box(name, place, parent);
        picture->GetComponent<Image>()->SetAlpha(alpha);
        return picture;
    }

    /// A line of text in its own box, placed from its parent's lower left corner.
    Handle<Label> Text(const std::string& name, const std::string& text, Rect place,
                       const Handle<SceneThing>& parent = nullptr) {
        const Handle<RectTransform> box = Holder(name, place, parent);
        const Handle<Label> label = box->GetGameObject()->AddComponent<Label>();
        label->SetFontSize(30);
        label->SetWrap(false);
        label->SetText(text);
        return label;
    }

    static std::vector<std::string> Faults() {
        RunFrame();
        return ScreenFit::Faults();
    }
};

TEST_F(TheWindowWalk, FindsAButtonThatLiesInPartOverAPictureBesideIt) {
    Picture("Panel", {100, 100, 400, 300});
    const Handle<RectTransform> column = Holder("Column", {0, 0, 1920, 1080});
    const Handle<Button> button = Add<Button>("Button", {450, 150, 200, 80}, column);
    EXPECT_THAT(Faults(), Contains(AllOf(HasSubstr("Column/Button lies over Screen/Panel"), HasSubstr("not its own"))));

    RectTransform::Of(*button)->SetAnchoredPosition({250, 150});  // wholly on the panel, as a button on its card
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("lies over"))));
}

TEST_F(TheWindowWalk, LetsAPopupHangAButtonAcrossItsPanelButNotPushARowOutOfIt) {
    const Handle<RectTransform> popup = Holder("Popup", {600, 300, 400, 300});
    const Handle<RectTransform> base = RectTransform::Of(*Picture("Base", {0, 0, 400, 300}, 1, popup));
    base->SetAnchorPreset(AnchorPreset::Fill);
    base->SetSizeDelta(kZero2);
    // A row of buttons hung across the panel's foot by hand.
    const Handle<RectTransform> buttons = Holder("Buttons", {50, -40, 300, 80}, popup);
    buttons->GetGameObject()->AddComponent<RowLayout>();
    Add<Button>("Next", {0, 0, 200, 80}, buttons);
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("lies over"))));

    // A column that has no room for its third row pushes it over the panel's foot.
    const Handle<RectTransform> body = Holder("Body", {0, 0, 400, 300}, popup);
    body->GetGameObject()->AddComponent<ColumnLayout>();
    for (const char* row : {"First", "Second", "Third"}) Add<Button>(row, {0, 0, 400, 120}, body);
    const std::vector<std::string> faults = Faults();
    EXPECT_THAT(faults, Contains(HasSubstr("Body/Third lies over Screen/Popup/Base")));
    EXPECT_THAT(faults, Each(Not(AllOf(HasSubstr("lies over"), Not(HasSubstr("Body/Third"))))));
}

TEST_F(TheWindowWalk, SeesAButtonOnAPanelOfItsOwnAgainstThatPanel) {
    Picture("Portrait", {100, 100, 100, 100});
    const Handle<RectTransform> overlay = Holder("Overlay", {0, 0, 1920, 1080});
    const Handle<GameObject> readout = Picture("Readout", {150, 150, 200, 150}, 0.75f, overlay);
    const Handle<Button> button = Add<Button>("Button", {10, 10, 100, 60}, readout);
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("lies over"))));

    // The same button where it was, without the panel.
    button->GetTransform()->SetParent(overlay);
    RectTransform::Of(*button)->SetAnchoredPosition({160, 160});
    readout->SetActive(false);
    EXPECT_THAT(Faults(), Contains(HasSubstr("Overlay/Button lies over Screen/Portrait")));
}

TEST_F(TheWindowWalk, FindsAButtonUnderATranslucentPanelThatIsNotItsOwn) {
    const Handle<RectTransform> offer = Holder("Offer", {0, 0, 1920, 1080});
    Add<Button>("Button", {100, 100, 200, 80}, offer);
    Picture("Stroke", {120, 130, 160, 10}, 0.5f, offer);  // a mark of the offer's own, across its button
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("hidden under"))));

    Picture("Glass", {250, 50, 300, 300}, 0.5f);
    EXPECT_THAT(Faults(), Contains(HasSubstr("Offer/Button is hidden under the translucent Screen/Glass")));
}

TEST_F(TheWindowWalk, FindsAButtonCutAcrossWhereAScrollingColumnOfButtonsEndsButNotARowOfAList) {
    // A column 250 high over three items 100 high, 20 apart, of which it shows the first two and 10 of the third.
    const auto column = [&](const std::string& name, float x, bool buttons) {
        const Handle<RectTransform> view = Holder(name, {x, 100, 200, 250});
        view->GetGameObject()->AddComponent<ClipMask>();
        const Handle<ScrollView> scroll = view->GetGameObject()->AddComponent<ScrollView>();
        scroll->horizontal = false;
        scroll->content = Holder("Items", {0, -350, 200, 600}, view);
        scroll->content->GetGameObject()->AddComponent<ColumnLayout>()->SetSpacing(20);
        for (const char* item : {"First", "Second", "Third"}) {
            if (buttons) {
                Add<Button>(item, {0, 0, 200, 100}, scroll->content);
            } else {
                Picture(item, {0, 0, 200, 100}, 1, scroll->content);
            }
        }
        return view;
    };
    const Handle<RectTransform> buttons = column("Buttons", 100, true);
    column("Rows", 500, false);
    const std::vector<std::string> faults = Faults();
    EXPECT_THAT(faults, Contains(HasSubstr("Buttons/Items/Third shows in part where its scrolling column")));
    EXPECT_THAT(
        faults,
        Each(Not(AnyOf(HasSubstr("Rows/Items"), HasSubstr("Buttons/Items/First"), HasSubstr("Buttons/Items/Second")))));

    // Ended between the second and the third, which now begins 260 down.
    buttons->GetComponent<ScrollView>()->content->GetComponent<ColumnLayout>()->SetSpacing(30);
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("shows in part"))));
}

TEST_F(TheWindowWalk, FindsAPopupsBackdropThatStopsShortOfTheWindowsEdges) {
    const Handle<RectTransform> popup = Holder("Popup", {0, 0, 1920, 1080});
    popup->GetGameObject()->AddComponent<UIPopup>();
    // As wide as the window, but 100 short of its top and its foot.
    const Handle<GameObject> backdrop = Picture("Backdrop", {-200, 100, 2320, 880}, 1, popup);
    EXPECT_THAT(Faults(), Contains(AllOf(HasSubstr("Popup/Backdrop covers (0, 100) to (1920, 980)"),
                                         HasSubstr("leaves its edge uncovered"))));

    RectTransform::Of(*backdrop)->SetSizeDelta({2320, 1280});
    RectTransform::Of(*backdrop)->SetAnchoredPosition({-200, -100});
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("uncovered"))));
    // A band across the window, such as a banner behind a title, is no backdrop.
    RectTransform::Of(*backdrop)->SetSizeDelta({2320, 300});
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("uncovered"))));
}

TEST_F(TheWindowWalk, FindsATextThatStartsOnItsPictureAndRunsOffItsEdge) {
    const Handle<RectTransform> offer = Holder("Offer", {100, 100, 1000, 400});
    Picture("Card", {0, 0, 400, 300}, 1, offer);
    const Handle<Label> name = Text("Name", "Unlock the great white now", {300, 200, 400, 40}, offer);
    EXPECT_THAT(
        Faults(),
        Contains(HasSubstr("Offer/Name \"Unlock the great white now\" is written on Screen/Offer/Card and runs off")));

    RectTransform::Of(*name)->SetAnchoredPosition({420, 200});  // beside the card
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("runs off"))));
    // Laid across the foot of a picture by design, no character of it lies wholly on the picture.
    RectTransform::Of(*name)->SetAnchoredPosition({20, -20});
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("runs off"))));
}

TEST_F(TheWindowWalk, FindsANameCutShortToFitItsBox) {
    const Handle<Label> name = Text("Name", "珍珠人鱼诺拉", {100, 100, 130, 40});
    name->SetOverflow(TextOverflow::Ellipsis);
    EXPECT_THAT(Faults(), Contains(HasSubstr("Screen/Name \"珍珠人鱼诺拉\" is cut short to \"珍珠人…\"")));

    RectTransform::Of(*name)->SetSizeDelta({400, 40});
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("cut short"))));
}

TEST_F(TheWindowWalk, FindsContentThatItsScrollViewCannotBringIntoView) {
    // A view 200 high over a column 400 high, whose second half holds a text.
    const Handle<RectTransform> view = Holder("View", {100, 100, 400, 200});
    view->GetGameObject()->AddComponent<ClipMask>();
    const Handle<ScrollView> scroll = view->GetGameObject()->AddComponent<ScrollView>();
    scroll->horizontal = false;
    scroll->content = Holder("Column", {0, -200, 400, 400}, view);
    const Handle<Label> last = Text("Last", "Coins spent", {0, 20, 380, 40}, scroll->content);
    EXPECT_THAT(Faults(), Each(Not(HasSubstr("cannot bring it into"))));

    // The same text below the column's end, where the view stops scrolling.
    RectTransform::Of(*last)->SetAnchoredPosition({0, -100});
    EXPECT_THAT(Faults(), Contains(HasSubstr("Column/Last \"Coins spent\" lies at")));
}

}  // namespace
}  // namespace engine
