#pragma once

#include "regional/shell/menus/SharkAwayTip.h"

namespace QRV {

/// Stands in the play button's place while the shown shark, or the base shark of an evolved one, is exploring.
class DiscoveringTip : public SharkAwayTip {
public:
    /// None while exploration is switched off.
    static Handle<DiscoveringTip> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu);

protected:
    bool isAway(SharkType shark) const override;

    REGISTERED(DiscoveringTip, SharkAwayTip);
};

}  // namespace QRV
