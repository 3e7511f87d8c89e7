#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// A time-limited price cut on one shark.
class SharkDiscount : public Object {
public:
    SharkType sharkType = SharkType::none;
    float coinsDiscount = 0, gemsDiscount = 0;  // fractions
    int coinsWithDiscount = 0, gemsWithDiscount = 0;
};
