#pragma once

#include "regional/shell/celebrations/CelebrationUIManager.h"

class UIMenu_Main_SharkEquip;

/// The summer celebration. It also keeps what both celebrations share: the ownership markers already counted and the
/// main menu's equipment panel.
class SummerCelebrationUIManager : public CelebrationUIManager {
public:
    static SummerCelebrationUIManager* Instance();

    bool& OpenFlag() override { return activityisOpen; }
    Value Claims() const override { return rewardsIsGetDic; }

    bool activityisOpen = false;
    Handle<UIMenu_Main_SharkEquip> sharkEquipObj;

    static constexpr const char* summerCelebrationActivityHaveSharkKey = "summerCelebrationActivityHaveShark";
    static constexpr const char* summerCelebrationActivityRewardsState = "summerCelebrationActivityRewardsState";

    Value activityHaveSharkDic = Value::NewMap();  // marker to "isStatistics"
    Value rewardsIsGetDic = Value::NewMap();       // claim key to the stamp of the claim

private:
    SummerCelebrationUIManager();
};
