#pragma once

#include "regional/shell/celebrations/CelebrationUIManager.h"

/// The national-day celebration, which shares the summer one's ownership markers and equipment panel.
class ZhongqiuCelebrationUIManager : public CelebrationUIManager {
public:
    static ZhongqiuCelebrationUIManager* Instance();

    bool& OpenFlag() override { return nationalDayActivityisOpen; }
    Value Claims() const override { return rewardsIsGetDic; }

    bool nationalDayActivityisOpen = false;

    static constexpr const char* zhongqiuCelebrationActivityRewardsState = "zhongqiuCelebrationActivityRewardsState";

    Value rewardsIsGetDic = Value::NewMap();  // claim key to the stamp of the claim

private:
    ZhongqiuCelebrationUIManager();
};
