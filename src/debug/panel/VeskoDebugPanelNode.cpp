/*
 * Builds a demonstration of the debug panel when its node starts. Start registers the row
 * templates, opens the panel and adds its sections, one of which is filled with sample rows. Those
 * rows read and write the node's own fields through callbacks, so a change made in the panel lands
 * in the node and is read back from there. Update advances a counter that gives one info row a
 * changing text.
 */
#include "debug/panel/VeskoDebugPanelNode.h"

#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugActionsSection.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"

namespace MorvaneDebugPanel {

namespace Build = DebugActionsSectionExtensions;

namespace {

constexpr int kSampleElements = 4;

// Long names, to see how the rows wrap: 220 and 151 characters.
constexpr std::string_view kLongestText =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore "
    "magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo";
constexpr std::string_view kLongText =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore "
    "magna aliqua. Ut enim ad minim veniam, q.";

// The names count from 1 while the selectors' indices count from 0, so index 0 is "Element1".
std::vector<std::string> SampleElements() {
    std::vector<std::string> elements;
    for (int i = 1; i <= kSampleElements; ++i) elements.push_back("Element" + std::to_string(i));
    return elements;
}

// Uses no state of the node, which is why the buttons can pass it with kNoOwner.
void LogButton() { Log::Info("Button!"); }

}  // namespace

REGISTER(VeskoDebugPanelNode) {
    FIELD(ButtonDebugActionWidgetPrefab);
    FIELD(InfoDebugActionWidget);
    FIELD(DynamicInfoDebugActionWidget);
    FIELD(ToggleDebugActionWidget);
    FIELD(IntSelectorDebugActionWidget);
    FIELD(ButtonListSelectorDebugActionWidget);
    FIELD(ElementListSelectorDebugActionWidget);
    FIELD(LongSelectorDebugActionWidget);
}

// The list is const, so it has to be filled here, before the constructor's body.
VeskoDebugPanelNode::VeskoDebugPanelNode() : _elementsList(SampleElements()) {}

// The templates are registered before any row is added. The sample section is filled between the
// others so that it keeps its place in the numbering; the sections around it get no rows here.
void VeskoDebugPanelNode::Start() {
    RegisterWidgetPrefabs();
    MDebugPanel::Show(GetTransform(), true);
    MDebugPanel::AddSection("DumDum1", false, 0);
    FillSampleSection();
    for (const char* name : {"DumDum3", "DumDum4", "DumDum5", "DumDum6"}) MDebugPanel::AddSection(name, false, 0);
}

// Ties each action type to the template held in the matching field. A mismatched pair would give
// that kind of row the wrong template.
void VeskoDebugPanelNode::RegisterWidgetPrefabs() {
    MDebugPanel::RegisterWidgetPrefab<ButtonDebugAction>(ButtonDebugActionWidgetPrefab);
    MDebugPanel::RegisterWidgetPrefab<InfoDebugAction>(InfoDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<DynamicInfoDebugAction>(DynamicInfoDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ToggleDebugAction>(ToggleDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<IntSelectorDebugAction>(IntSelectorDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ButtonListSelectorDebugAction>(ButtonListSelectorDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ElementListSelectorDebugAction>(ElementListSelectorDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<LongSelectorDebugAction>(LongSelectorDebugActionWidget);
}

void VeskoDebugPanelNode::FillSampleSection() {
    IDebugActionsSection& section = *MDebugPanel::AddSection("DumDum2", false, 0);
    // These accessors capture the node and name it as their owner. The short and the long row of a
    // kind share one pair, so both work on the same field: switching one toggle changes what the
    // other reads.
    const Action<bool> setToggle{this, [this](bool on) { _toggle = on; }};
    const Callback<bool()> getToggle{this, [this] { return _toggle; }};
    const Action<int32_t> setInt{this, [this](int32_t value) { _intSelector = value; }};
    const Callback<int32_t()> getInt{this, [this] { return _intSelector; }};
    const Action<int64_t> setLong{this, [this](int64_t value) { _longSelector = value; }};
    const Callback<int64_t()> getLong{this, [this] { return _longSelector; }};

    Build::AddButton(section, "This is a button", {kNoOwner, LogButton});
    Build::AddButton(section, std::string(kLongestText), {kNoOwner, LogButton});
    Build::AddInfo(section, "This is info");
    Build::AddInfo(section, std::string(kLongText));
    // Reads the counter anew at each call, so the text follows the value that Update increases.
    Build::AddInfoDynamic(section, {this, [this] { return std::to_string(_dynamicInt); }});
    // The callback captures nothing and therefore needs no owner; its text is the same at each
    // call.
    Build::AddInfoDynamic(section, {kNoOwner, [] { return std::string(kLongText); }});
    Build::AddToggle(section, "This is toggle", setToggle, getToggle);
    Build::AddToggle(section, std::string(kLongText), setToggle, getToggle);
    Build::AddIntSelector(section, "This is an int", 1, setInt, getInt);
    Build::AddIntSelector(section, std::string(kLongText), 1, setInt, getInt);
    // This selector only logs the choice and keeps nothing: index 2 logs "Selected Element3". The
    // lookup with at throws if the index is outside the list.
    Build::AddButtonListSelector(
        section, "Select elements", {this, [this] { return _elementsList; }},
        {this, [this](int index) { Log::Info("Selected " + _elementsList.at(static_cast<size_t>(index))); }});
    // Here the chosen index is kept in the node and read back through the getter. It starts at 0,
    // which is "Element1".
    Build::AddElementListSelector(section, "Select elements", _elementsList,
                                  {this, [this](int index) { _elementListSelected = index; }},
                                  {this, [this] { return _elementListSelected; }});
    // Works like the selector above, but passes enum values instead of indices, so no conversion
    // is needed here.
    Build::AddEnum<TestEnum>(section, "Select elements",
                             {this, [this](TestEnum value) { _elementEnumSelected = value; }},
                             {this, [this] { return _elementEnumSelected; }});
    // The 64-bit rows have a field of their own, so changing them leaves the int rows alone.
    Build::AddLongSelector(section, "This is an long", 1, setLong, getLong);
    Build::AddLongSelector(section, std::string(kLongText), 1, setLong, getLong);
}

}  // namespace MorvaneDebugPanel
