#include "debug/panel/DebugPanelInputField.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"

namespace MorvaneDebugPanel {

REGISTER(DebugPanelInputField) { FIELD(SelectTextOnFocus); }

void DebugPanelInputField::OnSelect() {
    if (SelectTextOnFocus) {
        InputField::OnSelect();
        return;
    }
    // Without its text the field cannot start editing; the selection and its notification still happen.
    const engine::Handle<engine::Label> text = TextLabel();
    SetTextLabel(nullptr);
    InputField::OnSelect();
    SetTextLabel(text);
}

}  // namespace MorvaneDebugPanel
