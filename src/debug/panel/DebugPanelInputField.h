#pragma once

#include "engine/ui/controls/InputField.h"

namespace MorvaneDebugPanel {

/// A text field of the debug panel that, unless told otherwise, does not start editing when it is merely selected
/// (by keys or a gamepad walking past it); a click still does.
class DebugPanelInputField : public engine::InputField {
public:
    void OnSelect() override;

    bool SelectTextOnFocus = false;

    REGISTERED(DebugPanelInputField, engine::InputField);
};

}  // namespace MorvaneDebugPanel
