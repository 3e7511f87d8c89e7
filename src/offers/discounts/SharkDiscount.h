#pragma once

#include "foundation/Prelude.h"

/// A shark's lower prices while a sale lasts.
class SharkDiscount : public Object {
public:
    int coinsWithDiscount = 0;
    int gemsWithDiscount = 0;
};
