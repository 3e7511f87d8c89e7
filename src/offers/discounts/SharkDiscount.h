#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// A time-limited price cut on one shark.
class SharkDiscount : public Object {
public:
    SharkType sharkType = SharkType::none;
    float coinsDiscount = 0, gemsDiscount = 0;  // fractions
    int coinsWithDiscount = 0, gemsWithDiscount = 0;
    std::optional<std::string> eventID;
    DateTime localEndDate;
    bool notificationPopupShown = false;

    bool IsAlive() const {
        PENDING();
        return false;
    }
};
