#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Opens a shark's evolution screen.
class SharkEvoEnter : public ButtonOnMenu {
public:
    static Handle<SharkEvoEnter> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<SharkEvoEnter>(parent, menu, "prefabs/sharkEvoEnter");
    }

    REGISTERED(SharkEvoEnter, ButtonOnMenu);
};

}  // namespace QRV
