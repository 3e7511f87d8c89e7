#pragma once

#include "regional/shell/menus/SharkAwayTip.h"

namespace QRV {

/// Stands in the play button's place while the shown shark is in the pub.
class PubTaskTip : public SharkAwayTip {
public:
    static Handle<PubTaskTip> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        return doCreateOn<PubTaskTip>(parent, menu, "prefabs/PubTaskTip");
    }

protected:
    bool isAway(SharkType shark) const override;

    REGISTERED(PubTaskTip, SharkAwayTip);
};

}  // namespace QRV
