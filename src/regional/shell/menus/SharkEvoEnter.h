#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Opens a shark's evolution screen.
class SharkEvoEnter : public ButtonOnMenu {
public:
    static Handle<SharkEvoEnter> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        return doCreateOn<SharkEvoEnter>(parent, menu, "prefabs/sharkEvoEnter");
    }

    /// Opens the trial of the evolved form of the shark that the carousel shows.
    void onClick();

    REGISTERED(SharkEvoEnter, ButtonOnMenu);
};

}  // namespace QRV
