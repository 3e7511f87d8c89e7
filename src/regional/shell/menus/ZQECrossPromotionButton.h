#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Opens the cross-promotion.
class ZQECrossPromotionButton : public ButtonOnMenu {
public:
    static Handle<ZQECrossPromotionButton> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<ZQECrossPromotionButton>(parent, menu, "prefabs/ZQECrossPromotionButton");
    }

    REGISTERED(ZQECrossPromotionButton, ButtonOnMenu);
};

}  // namespace QRV
