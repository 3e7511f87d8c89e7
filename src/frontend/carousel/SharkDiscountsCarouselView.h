#pragma once

#include "foundation/Prelude.h"

class SharkDiscount;

/// Shows the running shark discounts in turn.
class SharkDiscountsCarouselView : public Component {
public:
    void Refresh(const std::vector<Ref<SharkDiscount>>& /*discounts*/) { PENDING(); }

    REGISTERED(SharkDiscountsCarouselView, Component);
};
