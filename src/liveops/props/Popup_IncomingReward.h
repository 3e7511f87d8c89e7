#pragma once

#include "offers/rewards/IncomingRewardsManager.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// The box of a reward that arrived by its code: the coins or gems, with a tick once collected.
class IncomingRewardView : public Component {
public:
    static constexpr float kGivenScale = 0.8f;

    void Setup(const IncomingRewardsManager::RewardDef& reward, bool given);

    Handle<Label> m_txtReward;
    Handle<Image> m_ImgReward;
    Handle<Image> m_currencyReward;
    Handle<GameObject> m_tick;

    REGISTERED(IncomingRewardView, Component);
};

/// Shows a reward that arrived by its code, to collect or as collected already. Its opener grants it on the close.
class Popup_IncomingReward : public UIPopup {
public:
    void Setup(const IncomingRewardsManager::RewardDef& reward, bool alreadyGiven);
    void OnButton_Collect() { OnButtonClose(); }

    Handle<IncomingRewardView> m_rewardBox;
    Handle<GameObject> m_collectButton;
    Handle<Label> m_description;
    IncomingRewardsManager::RewardDef m_reward;  // kept as shown

    REGISTERED(Popup_IncomingReward, UIPopup);
};
