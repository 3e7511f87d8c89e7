#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/Prelude.h"

namespace MorvaneDebugPanel {

class ButtonDebugActionWidget;
class ButtonListSelectorDebugActionWidget;
class DynamicInfoDebugActionWidget;
class ElementListSelectorDebugActionWidget;
class InfoDebugActionWidget;
class IntSelectorDebugActionWidget;
class LongSelectorDebugActionWidget;
class ToggleDebugActionWidget;

/// A sample of the debug panel for checking its widgets: placed in a scene with the row templates, it opens the panel
/// with controller support and fills it with sections that use most kinds of row, long texts among them.
class VeskoDebugPanelNode : public Component {
public:
    CLASS_ENUM(TestEnum, Element1, Element2, Element3, Element4);

    Handle<ButtonDebugActionWidget> ButtonDebugActionWidgetPrefab;
    Handle<InfoDebugActionWidget> InfoDebugActionWidget;
    Handle<DynamicInfoDebugActionWidget> DynamicInfoDebugActionWidget;
    Handle<ToggleDebugActionWidget> ToggleDebugActionWidget;
    Handle<IntSelectorDebugActionWidget> IntSelectorDebugActionWidget;
    Handle<ButtonListSelectorDebugActionWidget> ButtonListSelectorDebugActionWidget;
    Handle<ElementListSelectorDebugActionWidget> ElementListSelectorDebugActionWidget;
    Handle<LongSelectorDebugActionWidget> LongSelectorDebugActionWidget;

    bool _toggle = false;
    int32_t _dynamicInt = 0;
    int32_t _intSelector = 0;
    int32_t _elementListSelected = 0;
    TestEnum _elementEnumSelected = TestEnum::Element1;
    int64_t _longSelector = 0;
    const std::vector<std::string> _elementsList;

    VeskoDebugPanelNode();

protected:
    void Start() override;
    void Update() override { ++_dynamicInt; }

private:
    void RegisterWidgetPrefabs();
    void FillSampleSection();

    REGISTERED(VeskoDebugPanelNode, Component);
};

}  // namespace MorvaneDebugPanel
