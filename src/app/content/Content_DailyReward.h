#pragma once

#include "liveops/rewards/DailyReward.h"

/// The calendar of daily rewards.
class Content_DailyReward : public Asset {
public:
    std::vector<Ref<DailyReward>> mRewards;

    REGISTERED(Content_DailyReward, Asset);
};

/// The same shape under its older name; nothing reads it.
class Settings_DailyReward : public Content_DailyReward {
    REGISTERED(Settings_DailyReward, Content_DailyReward);
};
