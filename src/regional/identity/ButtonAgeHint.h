#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace engine {
class Button;
}

namespace QRV {

/// The age-rating badge of the first menu, which opens the notice of the ages the game is meant for.
class ButtonAgeHint : public ButtonOnMenu {
public:
    /// Its parent's first child.
    static Handle<ButtonAgeHint> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& uIMenu);

    void OnBtnAgeHintClick();

    Handle<Button> btnAgeHint;

    REGISTERED(ButtonAgeHint, ButtonOnMenu);
};

}  // namespace QRV
