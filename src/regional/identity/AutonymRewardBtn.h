#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Offers the reward for giving a real name.
class AutonymRewardBtn : public ButtonOnMenu {
public:
    static Handle<AutonymRewardBtn> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<AutonymRewardBtn>(parent, menu, "prefabs/AutonymRewardBtn");
    }

    REGISTERED(AutonymRewardBtn, ButtonOnMenu);
};

}  // namespace QRV
