#pragma once

#include "offers/rewards/IncomingRewardsManager.h"
#include "ui/framework/UIPopup.h"

/// Shows a reward that arrived by its code, to collect or as collected already.
class Popup_IncomingReward : public UIPopup {
public:
    void Setup(const IncomingRewardsManager::RewardDef& /*reward*/, bool /*alreadyGiven*/) { PENDING(); }

    REGISTERED(Popup_IncomingReward, UIPopup);
};
