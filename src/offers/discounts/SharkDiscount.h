#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// A time-limited price cut on one shark.
class SharkDiscount : public Object {
public:
    SharkType sharkType = SharkType::none;
    std::optional<std::string> eventID;         // the feeder's id of its source
    float coinsDiscount = 0, gemsDiscount = 0;  // fractions
    /// A price after the discount means something only while its fraction is above 0.
    int coinsWithDiscount = 0, gemsWithDiscount = 0;
    DateTime localEndDate;
    bool notificationPopupShown = false;  // during this run of the app
    bool notificationPopupAccepted = false;
    int priority = 5;
    bool newUserOnly = false;
    bool disableLiveEvents = false;
    bool isSimulated = false;

    /// Whole seconds from now to the end, negative once past.
    int GetSecondsLeft() const;
    bool IsAlive() const { return GetSecondsLeft() > 0; }
};
