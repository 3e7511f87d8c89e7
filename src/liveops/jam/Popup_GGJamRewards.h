#pragma once

#include "liveops/battlepass/BattlePassEvent.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class TweenAnimation;
}  // namespace engine
class BattlePassRewardView;
class DAZManager;
class ShopItem;
class UIColorFX;

/// The jam's rewards popup: its road of garbage with the segment goals, the seeds and the good actions, or in the ocean
/// variant a reward tile at each threshold, and the Play button of an event run.
class Popup_GGJamRewards : public UIPopup {
public:
    using Reward = BattlePassEvent::Reward;

    static constexpr float kGivenContrast = -0.2f;
    static constexpr float kGivenBrightness = -0.2f;

    void SetupDAZ();
    void Setup4Roviz();
    void ShowRewardGiven();
    void OnButton_Play();
    void OnButton_Logo();
    void OnButton_Info();
    void OnButton_RewardInfo();
    void Update4RovizFillBar();
    bool PlayIncrement() const { return m_playIncrement; }

    Handle<GameObject> m_DAZContent, m_4RovizContent;
    Handle<Label> m_timerLabel;
    Handle<Button> m_acceptButton;
    Handle<GameObject> m_goalPrefab;
    Handle<RectTransform> m_garbagefill;
    Handle<Label> m_goodActionsLabel;
    Handle<RectTransform> m_goodActionsFill;
    Handle<Label> m_tokensLabel;
    Handle<Image> m_rewardImage;
    Handle<Label> m_rewardLabel;
    Handle<GameObject> m_tick;
    Handle<TweenAnimation> m_rewardTween;
    Handle<UIColorFX> m_colorFx;
    Handle<RectTransform> m_progressFill;
    Handle<Transform> m_progressBarRewardsContainer;
    Handle<Transform> m_rewardsContainer;
    Handle<RectTransform> m_currentAmount;
    Handle<GameObject> m_goalThresholdPrefab;
    Handle<GameObject> m_4rovizRewardSmallPrefab, m_4rovizRewardLargePrefab;
    std::vector<Ref<Reward>> m_rewards;
    std::vector<Handle<BattlePassRewardView>> m_4rovizRewardViews;
    std::vector<Handle<RectTransform>> m_threshholds;
    float m_maxWidth = 0;
    float m_progressBarFillTotalDuration = 5;  // seconds for the whole total
    float m_progressBarFillCurrentDuration = 0;
    int m_progressBarFillIncrement = 0;  // garbage a second
    Ref<ShopItem> m_shopItem;
    int mProgressGarbageCollectedOld = 0;
    Ref<DAZManager> m_dazManager;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceGoals();
    void PlaceRewardTiles(int garbagePerReward);
    void ShowMainReward();
    void UpdateTimer();
    /// The carousel's shark may play the jam.
    static bool SharkMayPlay(bool noveltyBars);
    int GarbagePerReward() const;

    bool m_playIncrement = false;

    REGISTERED(Popup_GGJamRewards, UIPopup);
};
