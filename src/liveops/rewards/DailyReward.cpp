/*
 * Registers a day's four reward fields, leaving out its two run-time flags.
 */
#include "liveops/rewards/DailyReward.h"

#include "engine/core/Register.h"

REGISTER(DailyReward) {
    FIELD(sku);
    FIELD(type);
    FIELD(amount);
    FIELD(currencyIconName);
}
