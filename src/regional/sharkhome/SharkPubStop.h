#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Calls the shown shark back from the pub or from an exploration.
class SharkPubStop : public ButtonOnMenu {
public:
    static Handle<SharkPubStop> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<SharkPubStop>(parent, menu, "prefabs/sharkPubStop");
    }
    void InitStopType(bool /*pubTask*/) { PENDING(); }

    REGISTERED(SharkPubStop, ButtonOnMenu);
};

}  // namespace QRV
