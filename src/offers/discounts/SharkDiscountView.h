#pragma once

#include "foundation/Prelude.h"

class SharkDiscount;

/// The badge that shows a discount on a buy button.
class SharkDiscountView : public Component {
public:
    void Setup(const Ref<SharkDiscount>& /*discount*/, bool /*showGems*/) { PENDING(); }

    REGISTERED(SharkDiscountView, Component);
};
