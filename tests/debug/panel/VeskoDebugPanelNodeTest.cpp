/*
 * Builds the sample debug panel from a node on an empty screen and checks the sections, rows and
 * shared values that come out of it. The test gives the node one row template for each widget kind
 * and runs some frames before it reads the sections back from the MDebugPanel singleton. From
 * there it calls the rows' set and get actions directly, so no widget has to be clicked.
 */
#include "debug/panel/VeskoDebugPanelNode.h"

#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugActions.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ControlsFixture.h"

namespace MorvaneDebugPanel {

namespace {

// The component comes from the loaded prefab itself, not from an instance of it on the screen.
template <class Widget>
Handle<Widget> WidgetTemplate(std::string_view name) {
    return Resources::Load<GameObject>("MorvaneDebugPanel/Widgets/" + std::string(name))->GetComponent<Widget>();
}

// Rows keep the section's order, and rows of another kind fail the cast and are skipped. The
// pointers are borrowed, so they hold only while the section keeps its actions.
template <class Kind>
std::vector<Kind*> RowsOf(const IDebugActionsSection& section) {
    std::vector<Kind*> rows;
    for (const Ref<IDebugAction>& action : section.DebugActions()) {
        if (auto* row = dynamic_cast<Kind*>(action.Get())) rows.push_back(row);
    }
    return rows;
}

}  // namespace

/// The sample on an empty screen, with the packaged row templates.
class VeskoDebugPanelNodeTest : public engine::ControlsFixture {};

TEST_F(VeskoDebugPanelNodeTest, TheSamplePanelOpensWithItsSectionsAndItsTwinRowsShareOneValue) {
    const Handle<VeskoDebugPanelNode> node = screen->AddComponent<VeskoDebugPanelNode>();
    node->ButtonDebugActionWidgetPrefab = WidgetTemplate<ButtonDebugActionWidget>("ButtonDebugActionWidget");
    node->InfoDebugActionWidget = WidgetTemplate<InfoDebugActionWidget>("InfoDebugActionWidget");
    node->DynamicInfoDebugActionWidget = WidgetTemplate<DynamicInfoDebugActionWidget>("DynamicInfoDebugActionWidget");
    node->ToggleDebugActionWidget = WidgetTemplate<ToggleDebugActionWidget>("ToggleDebugActionWidget");
    node->IntSelectorDebugActionWidget = WidgetTemplate<IntSelectorDebugActionWidget>("IntSelectorDebugActionWidget");
    node->ButtonListSelectorDebugActionWidget =
        WidgetTemplate<ButtonListSelectorDebugActionWidget>("ButtonListSelectorDebugActionWidget");
    node->ElementListSelectorDebugActionWidget =
        WidgetTemplate<ElementListSelectorDebugActionWidget>("ElementListSelectorDebugActionWidget");
    node->LongSelectorDebugActionWidget =
        WidgetTemplate<LongSelectorDebugActionWidget>("LongSelectorDebugActionWidget");
    RunFrames(10);

    EXPECT_TRUE(MDebugPanel::IsVisible());
    EXPECT_TRUE(MDebugPanel::Instance().ControllersData->ControllerSupport);
    std::vector<std::string> names;
    for (const Ref<DebugActionsSection>& section : MDebugPanel::Instance().Sections()) names.push_back(section->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"DumDum1", "DumDum2", "DumDum3", "DumDum4", "DumDum5", "DumDum6"}));
    const DebugActionsSection& sample = *MDebugPanel::Instance().Sections()[1];
    // An assertion that stops the test, because the fixed indexes below, up to 4, would run past
    // the end of a shorter list.
    ASSERT_EQ(sample.DebugActions().size(), 15u);
    EXPECT_EQ(sample.DebugActions()[1]->Name().size(), 220u);
    EXPECT_EQ(sample.DebugActions()[3]->Name().size(), 151u);

    const auto toggles = RowsOf<ToggleDebugAction>(sample);
    ASSERT_EQ(toggles.size(), 2u);
    // Writes through one twin and reads through the other, so only a value that both share can
    // carry the change across. The long rows do the same in the other direction, from the second
    // to the first.
    toggles[0]->SetAction()(true);
    EXPECT_TRUE(toggles[1]->GetAction()());
    const auto longs = RowsOf<LongSelectorDebugAction>(sample);
    ASSERT_EQ(longs.size(), 2u);
    longs[1]->SetAction()(-7);
    EXPECT_EQ(longs[0]->GetAction()(), -7);

    const auto* counter = dynamic_cast<DynamicInfoDebugAction*>(sample.DebugActions()[4].Get());
    ASSERT_TRUE(counter);
    // The row's name is the count itself, so it is parsed before and after. Three frames must add
    // exactly 3, which also shows that the name follows the count and is not fixed when the row is
    // made.
    const int before = std::stoi(counter->Name());
    RunFrames(3);
    EXPECT_EQ(std::stoi(counter->Name()), before + 3);
    EXPECT_EQ(RowsOf<ButtonDebugAction>(sample).size(), 2u);
    for (const auto* button : RowsOf<ButtonDebugAction>(sample)) EXPECT_FALSE(button->ClosePanelOnInput());
}

}  // namespace MorvaneDebugPanel
