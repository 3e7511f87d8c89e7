#pragma once

#include "foundation/Prelude.h"

/// The main menu's button for a running promotion.
class NewPromoButtonView : public Component {
public:
    /// The pictures the offers button and the store's offers tab may show, by the offers-icon rule.
    CLASS_ENUM(EIconTypes, Pig, Fish, Shark, ShopCar);

    void UpdateTimeLeft() { PENDING(); }

    REGISTERED(NewPromoButtonView, Component);
};
