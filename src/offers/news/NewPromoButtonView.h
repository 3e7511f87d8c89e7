#pragma once

#include "foundation/Prelude.h"

/// The main menu's button for a running promotion.
class NewPromoButtonView : public Component {
public:
    void UpdateTimeLeft() { PENDING(); }

    REGISTERED(NewPromoButtonView, Component);
};
