#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Opens the pager of the sibling games. It shows once the cross-promotion's window is open, and stays.
class ZQECrossPromotionButton : public ButtonOnMenu {
public:
    static Handle<ZQECrossPromotionButton> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        return doCreateOn<ZQECrossPromotionButton>(parent, menu, "prefabs/ZQECrossPromotionButton");
    }

    void clicked();

    Handle<GameObject> enableGO;

private:
    void Start() override;
    void Update() override;

    REGISTERED(ZQECrossPromotionButton, ButtonOnMenu);
};

}  // namespace QRV
