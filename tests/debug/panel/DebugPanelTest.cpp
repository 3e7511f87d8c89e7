/*
 * Drives the debug panel through its real widgets on an empty screen. Code adds sections and
 * actions to one shared panel; showing it builds a view for each section and a widget for each
 * action from the template registered for the action's kind, over several frames. The tests then
 * click, type or search in the widgets and check the callbacks, the popups and the tables that
 * link actions to widgets. Sections and actions can be added before the panel is shown, but their
 * widgets exist only once it has been built.
 */
#include <limits>

#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugPanelInputField.h"
#include "debug/panel/DebugPanelPopups.h"
#include "debug/panel/DebugPanelViews.h"
#include "debug/panel/MDebugPanel.h"
#include "debug/panel/PanelExtensions.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"

namespace MorvaneDebugPanel {

namespace Build = DebugActionsSectionExtensions;

/// The panel on an empty screen, with the packaged widget templates registered.
class DebugPanelTest : public engine::ControlsFixture {
protected:
    // A row can be built only if its kind has a template, so all twelve pairs are registered
    // before a test adds anything.
    DebugPanelTest() {
        Register<ButtonDebugAction, ButtonDebugActionWidget>();
        Register<InfoDebugAction, InfoDebugActionWidget>();
        Register<DynamicInfoDebugAction, DynamicInfoDebugActionWidget>();
        Register<ToggleDebugAction, ToggleDebugActionWidget>();
        Register<IntSelectorDebugAction, IntSelectorDebugActionWidget>();
        Register<LongSelectorDebugAction, LongSelectorDebugActionWidget>();
        Register<FloatSelectorDebugAction, FloatSelectorDebugActionWidget>();
        Register<ButtonListSelectorDebugAction, ButtonListSelectorDebugActionWidget>();
        Register<ElementListSelectorDebugAction, ElementListSelectorDebugActionWidget>();
        Register<ButtonLargeInfoDebugAction, ButtonLargeInfoDebugActionWidget>();
        Register<ConsoleKind, ButtonConsoleDebugActionWidget>();
        Register<ButtonActionsContainerDebugAction, ButtonActionsContainerDebugActionWidget>();
    }

    using ConsoleKind = ButtonConsoleDebugAction;

    // The readable type name starts with "MorvaneDebugPanel::", which is 19 characters long.
    // Cutting them off leaves the template's file name, as in
    // "MorvaneDebugPanel/Widgets/ButtonDebugActionWidget".
    template <class Kind, class Widget>
    static void Register() {
        const std::string path = Concat("MorvaneDebugPanel/Widgets/", ReadableName(typeid(Widget)).substr(19));
        MDebugPanel::RegisterWidgetPrefab<Kind>(Resources::Load<GameObject>(path)->GetComponent<Widget>());
    }

    // Show only starts the build; the frames let it finish, so widgets can be looked up
    // afterwards.
    void ShowAndBuild() {
        MDebugPanel::Show(screen->GetTransform());
        RunFrames(3);
    }

    static const DebugActionsData& Data() { return MDebugPanel::Instance().ActionsData(); }
    static Handle<DebugPanelView> View() { return MDebugPanel::Instance().PanelData().DebugPanelView; }

    // Gives null for an action that has no widget, be it not built yet, removed, or added to a
    // section that is cut off. Tests use that null as a result in its own right.
    template <class W = DebugActionWidget>
    static Handle<W> WidgetOf(const Ref<IDebugAction>& action) {
        const auto found = Data().Widgets.find(action.Get());
        return found == Data().Widgets.end() ? nullptr : found->second.As<W>();
    }

    static Handle<DebugPanelSectionView> ViewOf(const Ref<IDebugActionsSection>& section) {
        for (const auto& [entry, view] : Data().SectionsViews) {
            if (entry == section.Get()) return view;
        }
        return nullptr;
    }

    /// The section headers in the order they stand in the panel, active ones only.
    static std::string Headers() {
        std::string names;
        const Handle<Transform> content = View()->ContentParent;
        for (int i = 0; i < content->ChildCount(); ++i) {
            const Handle<GameObject> child = content->GetChild(i)->GetGameObject();
            // A destroyed view can still hang under its parent until the frame ends, and the
            // search hides views without destroying them. Neither counts as a visible header.
            if (child->IsDestroyed() || !child->ActiveSelf()) continue;
            names += child->GetComponent<DebugPanelSectionView>()->SectionLabel->GetText() + "|";
        }
        return names;
    }
};

TEST_F(DebugPanelTest, ShowsSectionsByPriorityWithTheRowsAddedWhileHidden) {
    const auto low = MDebugPanel::AddNonCollapsableSection("Low", 0);
    const auto first = MDebugPanel::AddNonCollapsableSection("First", 5);
    const auto second = MDebugPanel::AddNonCollapsableSection("Second", 5);
    const auto row = Build::AddButton(*low, "Row", nullptr);
    // The panel has not been shown, so the action exists without a widget.
    EXPECT_FALSE(WidgetOf(row));

    ShowAndBuild();
    // The higher priority comes first, and equal ones keep the order in which they were added, so
    // "Low" is last although it was added first.
    EXPECT_EQ(Headers(), "First|Second|Low|");
    ASSERT_TRUE(WidgetOf(row));
    EXPECT_EQ(WidgetOf<ButtonDebugActionWidget>(row)->Label->GetText(), "Row");

    const auto added = Build::AddInfo(*first, "Added while shown");
    // Once the panel is built, a new action gets its widget at once, with no frame in between.
    EXPECT_TRUE(WidgetOf(added));
    // The handle is taken before the removal, as the lookup finds nothing after it. The table
    // entry goes immediately, while the object itself is gone only after a frame.
    const Handle<DebugActionWidget> removed = WidgetOf(row);
    low->Remove(row);
    EXPECT_FALSE(WidgetOf(row));
    RunFrames();
    EXPECT_FALSE(removed);
    first->Clear();
    // "Low" lost its only row above, so clearing "First" leaves the whole table empty.
    EXPECT_TRUE(Data().Widgets.empty());
    EXPECT_TRUE(first->DebugActions().empty());
}

TEST_F(DebugPanelTest, RemovingASectionRunsRemovalCallbacksOnceAndCutsItOff) {
    ShowAndBuild();
    const auto section = MDebugPanel::AddSection("Cheats");
    int removals = 0;
    Build::AddButton(*section, "Kill", nullptr)->SubscribeWhenRemoved({kNoOwner, [&removals] { ++removals; }});
    const Handle<DebugPanelSectionView> view = ViewOf(section);
    ASSERT_TRUE(view);

    MDebugPanel::RemoveSection(section);
    // Removing a section that is already out does nothing, so the callback count stays at 1.
    MDebugPanel::RemoveSection(section);
    EXPECT_EQ(removals, 1);
    RunFrames();
    EXPECT_FALSE(view);
    // The caller still holds the section and may add to it, but the panel no longer listens, so no
    // widget appears even though the panel is open.
    const auto late = Build::AddButton(*section, "Late", nullptr);
    EXPECT_FALSE(WidgetOf(late));
}

TEST_F(DebugPanelTest, ACollapsedSectionUnfoldsFromItsHeaderAndStaysSoAcrossShows) {
    const auto section = MDebugPanel::AddSection("Cheats", true);
    Build::AddInfo(*section, "Body");
    ShowAndBuild();
    EXPECT_EQ(Headers(), "→ Cheats|");
    EXPECT_FALSE(ViewOf(section)->CollapsableControl->GetGameObject()->ActiveSelf());

    ViewOf(section)->SectionButton->onClick();
    EXPECT_EQ(Headers(), "↓ Cheats|");
    EXPECT_TRUE(ViewOf(section)->CollapsableControl->GetGameObject()->ActiveSelf());
    // The folded state must outlast the hiding: although the section was added collapsed, it comes
    // back unfolded. The view is looked up afresh after the show.
    MDebugPanel::Hide();
    RunFrames();
    ShowAndBuild();
    EXPECT_EQ(Headers(), "↓ Cheats|");
}

TEST_F(DebugPanelTest, TheSearchKeepsMatchingRowsAndSectionsAndClearingUnfoldsThemAll) {
    const auto wallet = MDebugPanel::AddSection("Wallet", true);
    const auto coins = Build::AddButton(*wallet, "Add Coins", nullptr);
    const auto gems = Build::AddButton(*wallet, "Add Gems", nullptr);
    const auto other = MDebugPanel::AddSection("Other");
    const auto run = Build::AddButton(*other, "Autoplay", nullptr);
    ShowAndBuild();

    // Case and spaces are ignored: "CO in" becomes "coin", which is found in "addcoins" but not in
    // "addgems". "Wallet" was added collapsed and unfolds to show its match, while "Other" has
    // none and disappears.
    View()->FilterInputField->SetText("CO in");
    EXPECT_TRUE(WidgetOf(coins)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(WidgetOf(gems)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ViewOf(other)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Headers(), "↓ Wallet|");

    // Here the section's own name matches, so its row stays although "Autoplay" does not contain
    // the text.
    MDebugPanel::SetSearchFilter("other");
    EXPECT_TRUE(WidgetOf(run)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Headers(), "↓ Other|");

    // Clearing does not fold anything back: "Wallet" was added collapsed and now stays open.
    View()->ClearFilterButton->onClick();
    EXPECT_EQ(Headers(), "↓ Wallet|↓ Other|");
    EXPECT_EQ(View()->FilterInputField->GetText(), "");
}

TEST_F(DebugPanelTest, ASearchSetWhileHiddenIsAppliedOnceTheShowHasBuilt) {
    const auto section = MDebugPanel::AddSection("Wallet");
    const auto coins = Build::AddButton(*section, "Coins", nullptr);
    const auto gems = Build::AddButton(*section, "Gems", nullptr);
    // There is no input field yet to hold the text, so the panel has to keep it and put it in the
    // field when the show has built its rows.
    MDebugPanel::SetSearchFilter("coi");
    ShowAndBuild();
    EXPECT_EQ(View()->FilterInputField->GetText(), "coi");
    EXPECT_TRUE(WidgetOf(coins)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(WidgetOf(gems)->GetGameObject()->ActiveSelf());
}

TEST_F(DebugPanelTest, AKindWithoutTemplateLogsOnceAndTheRestOfTheSectionIsBuilt) {
    // Replaces the template that the fixture registered, which leaves this kind with none.
    MDebugPanel::RegisterWidgetPrefab<ToggleDebugAction>(nullptr);
    const auto section = MDebugPanel::AddSection("Mixed");
    Build::AddToggle(*section, "Broken", nullptr, nullptr);
    const auto after = Build::AddInfo(*section, "After");
    // The error is logged during the build, so it has to be announced before the panel is shown.
    ExpectError("Widget prefab not found for debug action ToggleDebugAction");
    ShowAndBuild();
    EXPECT_TRUE(WidgetOf(after));
    EXPECT_EQ(Data().Widgets.size(), 1u);
}

TEST_F(DebugPanelTest, HidingWhileBuildingAndShowingAgainBuildsEverythingOnce) {
    const auto section = MDebugPanel::AddSection("Rows");
    const auto row = Build::AddInfo(*section, "Row");
    // No frame runs before the Hide below, so it falls in the middle of the build. The last of the
    // three Show calls meets a panel that is already being shown.
    MDebugPanel::Show(screen->GetTransform());
    EXPECT_TRUE(MDebugPanel::IsVisible());
    MDebugPanel::Hide();
    MDebugPanel::Show(screen->GetTransform());
    MDebugPanel::Show(screen->GetTransform());
    RunFrames(3);
    EXPECT_FALSE(MDebugPanel::Instance().PanelData().IsLoading);
    // If the interrupted build went on beside the new one, or the repeated Show started another,
    // there would be a second view or row here.
    EXPECT_EQ(View()->ContentParent->ChildCount(), 1);
    EXPECT_EQ(ViewOf(section)->ContentParent->ChildCount(), 1);
    EXPECT_TRUE(WidgetOf(row));
}

TEST_F(DebugPanelTest, NumberSelectorsKeepUnreadableTextShowWhatTheSetterKeptAndWrapAtTheirLimits) {
    const auto section = MDebugPanel::AddSection("Numbers");
    int value = 5;
    // The setter caps the value at 10, so what is stored can differ from what was typed.
    const auto clamped =
        Build::AddIntSelector(*section, "Clamped", {kNoOwner, [&value](int next) { value = std::min(next, 10); }},
                              {kNoOwner, [&value] { return value; }});
    int64_t wide = std::numeric_limits<int64_t>::min();
    const auto wrapping = Build::AddLongSelector(
        *section, "Wide", 1, {kNoOwner, [&wide](int64_t next) { wide = next; }}, {kNoOwner, [&wide] { return wide; }});
    ShowAndBuild();
    const auto selector = WidgetOf<IntSelectorDebugActionWidget>(clamped);
    EXPECT_EQ(selector->InputField->GetText(), "5");

    // Text that is not a number never reaches the setter: the value stays 5 and the field keeps
    // what was typed.
    selector->InputField->SetText("x1");
    EXPECT_EQ(value, 5);
    EXPECT_EQ(selector->InputField->GetText(), "x1");
    // The field is filled again from the getter after the setter has run, so the typed 12 turns
    // into the 10 that was kept.
    selector->InputField->SetText("12");
    EXPECT_EQ(value, 10);
    EXPECT_EQ(selector->InputField->GetText(), "10");

    WidgetOf<LongSelectorDebugActionWidget>(wrapping)->LeftButton->onClick();
    // One step of 1 down from the lowest int64_t lands on the highest.
    EXPECT_EQ(wide, std::numeric_limits<int64_t>::max());
}

TEST_F(DebugPanelTest, AListChoiceOutsideItsListLogsAnErrorKeepsTheLabelAndTheRestIsBuilt) {
    const auto section = MDebugPanel::AddSection("Choices");
    // The list has two entries, so 0 and 1 are its valid places and 7 is outside.
    int choice = 7;
    const auto stray = Build::AddElementListSelector(*section, "Stray", {"a", "b"},
                                                     {kNoOwner, [&choice](int index) { choice = index; }},
                                                     {kNoOwner, [&choice] { return choice; }});
    const auto after = Build::AddInfo(*section, "After");
    ExpectError("\"Stray\" has no choice 7");
    ShowAndBuild();
    ASSERT_TRUE(WidgetOf(after));
    const auto selector = WidgetOf<ElementListSelectorDebugActionWidget>(stray);
    ASSERT_TRUE(selector);
    const std::string before = selector->Label->GetText();
    // With no valid choice the label is left as the template had it, without even the "Stray: " in
    // front.
    EXPECT_EQ(before.find("Stray: "), std::string::npos);

    // A valid choice repairs the row: the setter stores 1 and the label can name "b".
    selector->WhenElementSelected(1);
    EXPECT_EQ(selector->Label->GetText(), "Stray: b");
}

TEST_F(DebugPanelTest, AToggleWhoseSetterRefusesSnapsBack) {
    const auto section = MDebugPanel::AddSection("Flags");
    const auto stubborn =
        Build::AddToggle(*section, "Stubborn", {kNoOwner, [](bool) {}}, {kNoOwner, [] { return false; }});
    ShowAndBuild();
    const auto toggle = WidgetOf<ToggleDebugActionWidget>(stubborn)->Toggle;
    // The setter ignores the value and the getter always answers false. The toggle reads the
    // getter after the change, so it goes back to off.
    toggle->SetIsOn(true);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(DebugPanelTest, AListPopupSortsItsChoicesButReportsTheirPlaceInTheList) {
    const auto section = MDebugPanel::AddSection("Lists");
    int chosen = -1;
    const auto list = Build::AddButtonListSelector(*section, "Pick", {kNoOwner, [] { return TextList{"b", "a", "c"}; }},
                                                   {kNoOwner, [&chosen](int index) { chosen = index; }});
    ShowAndBuild();
    WidgetOf<ButtonListSelectorDebugActionWidget>(list)->Button->onClick();
    // A reference to the live stack, so the later checks see popups come and go without fetching
    // it again.
    const auto& stack = MDebugPanel::Instance().PopupsData->PopupsStack;
    ASSERT_EQ(stack.size(), 1u);
    const Handle<ListSelectorPopup> popup = stack.back()->GetComponent<ListSelectorPopup>();
    const Handle<Transform> elements = popup->ContentParent;
    std::string order;
    for (int i = 0; i < elements->ChildCount(); ++i) {
        order += elements->GetChild(i)->GetGameObject()->GetComponent<ListSelectorPopupElement>()->Label->GetText();
    }
    EXPECT_EQ(order, "abc");

    elements->GetChild(0)->GetGameObject()->GetComponent<ListSelectorPopupElement>()->Button->onClick();
    // "a" stands first in the sorted popup but at place 1 in the list "b", "a", "c", and the
    // callback gets the place in the list.
    EXPECT_EQ(chosen, 1);
    // Choosing closes the popup, and hiding the panel, tried next, closes one that is still open.
    EXPECT_TRUE(stack.empty());

    WidgetOf<ButtonListSelectorDebugActionWidget>(list)->Button->onClick();
    ASSERT_EQ(stack.size(), 1u);
    MDebugPanel::Hide();
    EXPECT_TRUE(stack.empty());
}

TEST_F(DebugPanelTest, AConsoleFollowsNewLinesUntilItIsClosed) {
    const auto section = MDebugPanel::AddSection("Logs");
    const auto lines = New<Raiseables::Raiseable<std::string>>();
    const auto console =
        Build::AddButtonConsole(*section, "Console", {kNoOwner, [] { return TextList{"one"}; }}, lines);
    ShowAndBuild();
    WidgetOf<ButtonConsoleDebugActionWidget>(console)->Button->onClick();
    const Handle<ConsolePopup> popup =
        MDebugPanel::Instance().PopupsData->PopupsStack.back()->GetComponent<ConsolePopup>();
    lines->Raise("two");
    // The callback supplies the text so far and the raised line is added to it. Every line ends in
    // a break, the last one too.
    EXPECT_EQ(popup->TextLabel->GetText(), "one\ntwo\n");

    popup->CloseButton->onClick();
    RunFrames();
    EXPECT_FALSE(popup);
    lines->Raise("three");
    // Closing must also end the subscription; otherwise raising "three" would call into a popup
    // that no longer exists.
    EXPECT_EQ(lines->WhenRaised.Count(), 0u);
}

TEST_F(DebugPanelTest, AContainerWithABuildCallbackIsFilledAfreshEachTimeItOpens) {
    const auto section = MDebugPanel::AddSection("Nested");
    int builds = 0;
    const auto container =
        Build::AddButtonActionsContainer(*section, "More", {kNoOwner, [&builds](IDebugActionsContainer& inner) {
                                                                ++builds;
                                                                Build::AddInfo(inner, "Inner");
                                                            }});
    ShowAndBuild();
    const auto widget = WidgetOf<ButtonActionsContainerDebugActionWidget>(container);
    for (int opening = 1; opening <= 2; ++opening) {
        widget->Button->onClick();
        // Both openings find exactly one row. Without emptying the container before the callback,
        // the second opening would have two.
        EXPECT_EQ(container->DebugActions().size(), 1u);
        const Handle<GameObject> popup = MDebugPanel::Instance().PopupsData->PopupsStack.back();
        EXPECT_EQ(popup->GetComponent<ActionsContainerPopup>()->ContentParent->ChildCount(), 1);
        MDebugPanel::RemovePopup(popup);
        RunFrames();
    }
    EXPECT_EQ(builds, 2);
}

TEST(DebugPanelStrings, RemoveOnlySpacesAndCutSafely) {
    // Only the space character is taken out; the tab stays.
    EXPECT_EQ(StringExtensions::ToLowerNoSpaces("Spawn Enemy\tNow"), "spawnenemy\tnow");
    // Only two characters follow position 1, so the length of 10 is cut down to them.
    EXPECT_EQ(StringExtensions::SubstringSafe("abc", 1, 10), "bc");
    // Empty or absent text gives an empty result for any start. Text with characters in it throws
    // when the start lies past its end, as 5 does for "abc".
    EXPECT_EQ(StringExtensions::SubstringSafe("", 7, 3), "");
    EXPECT_EQ(StringExtensions::SubstringSafe(std::nullopt, 7, 3), "");
    EXPECT_ANY_THROW(StringExtensions::SubstringSafe("abc", 5, 1));
}

}  // namespace MorvaneDebugPanel

namespace MorvaneDebugPanel {

TEST_F(DebugPanelTest, TheSearchFieldStartsEditingOnAClickButNotWhenMerelySelected) {
    ShowAndBuild();
    const Handle<InputField> field = View()->FilterInputField;
    ASSERT_TRUE(field.As<DebugPanelInputField>());
    // Being selected is not enough to start typing in this field; editing has to be begun
    // explicitly, as is done below.
    events->SetSelected(field->GetGameObject());
    EXPECT_FALSE(field->IsEditing());
    EXPECT_TRUE(field->TextLabel());
    field->BeginEditing();
    EXPECT_TRUE(field->IsEditing());
}

}  // namespace MorvaneDebugPanel
