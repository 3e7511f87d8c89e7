#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Stands in the play button's place while the shown shark is in the pub, and hides what must not be used meanwhile.
class PubTaskTip : public ButtonOnMenu {
public:
    static Handle<PubTaskTip> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        return doCreateOn<PubTaskTip>(parent, menu, "prefabs/PubTaskTip");
    }
    void addHidden(const Handle<GameObject>& button) { list.push_back(button); }
    /// Moves the tip to the coordinates given, keeping the others.
    void setOffset(std::optional<float> x, std::optional<float> y);
    /// True when the shark is at home.
    bool check();

    Handle<GameObject> root;
    std::vector<Handle<GameObject>> list;

    REGISTERED(PubTaskTip, ButtonOnMenu);
};

}  // namespace QRV
