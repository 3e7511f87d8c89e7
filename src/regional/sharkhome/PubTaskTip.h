#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Stands in the play button's place while the shown shark is in the pub.
class PubTaskTip : public ButtonOnMenu {
public:
    static Handle<PubTaskTip> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<PubTaskTip>(parent, menu, "prefabs/PubTaskTip");
    }
    void addHidden(const Handle<GameObject>& /*button*/) { PENDING(); }
    void setOffset(std::optional<float> /*x*/, std::optional<float> /*y*/) { PENDING(); }
    /// True when the shark is at home.
    bool check() {
        PENDING();
        return true;
    }

    REGISTERED(PubTaskTip, ButtonOnMenu);
};

}  // namespace QRV
