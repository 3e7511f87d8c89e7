#pragma once

#include "offers/crosspromo/XpromoManager.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine
class ScrollSnapContent;
class XPromoDayView;
class XpromoRewardView;

/// The sibling-game promotion's whole cycle: a strip of days over a strip of rewards that scroll together, and a button
/// that collects today's reward of this game or opens the other game for one of its own.
class Popup_Xpromo : public UIPopup {
public:
    void Setup();
    void SetButton();
    void OnButton_ArrowLeft();
    void OnButton_ArrowRight();
    /// The collect or install button; `day` is not read.
    void OnButton_DayX(int day);
    /// A tap on a reward cell or a day cell.
    void OnReward_Clicked(const Handle<Component>& cell);
    void OnButtonClose() override;

    Handle<XPromoDayView> m_dayTemplate;
    Handle<XpromoRewardView> m_rewardTemplateZQE;
    Handle<XpromoRewardView> m_rewardTemplateZV;
    Handle<GameObject> m_collectButton;
    Handle<Label> m_buttonLabel;
    Handle<ScrollSnapContent> m_scroll;
    Handle<GameObject> m_arrowLeft, m_arrowRight;
    Handle<RectTransform> m_rewardsContent, m_daysContent;

    bool m_todaysRewardAlreadyCollected = false;
    int m_currentDayToReward = 0;
    std::vector<Ref<XpromoManager::Reward>> m_allRewards;
    std::vector<Handle<XPromoDayView>> m_daysViews;
    std::vector<Handle<XpromoRewardView>> m_rewardsViews;
    Ref<XpromoManager::Reward> m_todayReward;
    int m_currentRewardSelected = 0;

private:
    void Update() override;
    void Select(int index, bool animate);
    void CollectToday(const Handle<XpromoRewardView>& view, const XpromoManager::Reward& reward);

    REGISTERED(Popup_Xpromo, UIPopup);
};

/// One reward that the sibling game announced, to collect here; an owned one is replaced by its alternative.
class Popup_XpromoReward : public UIPopup {
public:
    void Setup(const Ref<XpromoManager::Reward>& reward, const std::string& deepLink, const std::string& experiment,
               const Ref<XpromoManager::Reward>& originalReward);
    void OnButton_Collect();
    void OpenAlternativeReward(const Ref<XpromoManager::Reward>& reward);

    Handle<XpromoRewardView> m_rewardBox;
    Handle<GameObject> m_collectButton;
    Handle<Label> m_description;

private:
    Ref<XpromoManager::Reward> m_reward;
    std::string m_deepLink;
    std::string m_experiment;
    bool mIsAlternativeReward = false;

    REGISTERED(Popup_XpromoReward, UIPopup);
};
