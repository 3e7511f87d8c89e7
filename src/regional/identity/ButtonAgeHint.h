#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Shows for which ages the game is meant.
class ButtonAgeHint : public ButtonOnMenu {
public:
    static Handle<ButtonAgeHint> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<ButtonAgeHint>(parent, menu, "prefabs/ButtonAgeHint");
    }

    REGISTERED(ButtonAgeHint, ButtonOnMenu);
};

}  // namespace QRV
