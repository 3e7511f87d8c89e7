/*
 * Pointer clicks and submits both end in `Click`, whose `AcceptsInput` check decides whether
 * `onClick` runs.
 */
#include "engine/ui/controls/Button.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(Button) { FIELD(onClick); }

void Button::Click() {
    if (AcceptsInput()) onClick();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary()) Click();
}

void Button::OnSubmit() {
    FlashPressed();
    Click();
}

}  // namespace engine
