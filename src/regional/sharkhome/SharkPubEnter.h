#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Sends the shown shark to the pub.
class SharkPubEnter : public ButtonOnMenu {
public:
    static Handle<SharkPubEnter> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<SharkPubEnter>(parent, menu, "prefabs/sharkPubEnter");
    }

    Handle<Component> m_SharkHomeButton;

    REGISTERED(SharkPubEnter, ButtonOnMenu);
};

}  // namespace QRV
