/*
 * Declares the day tile and the popup that drives it. The popup owns the list of tiles and tells
 * each one which state to show; a tile reads its reward from the manager and knows nothing of the
 * popup. Setup must run before the claim and advert handlers, since they rely on the day, the tile
 * and the claim flag it prepares.
 */
#pragma once

#include "analytics/facade/AnalyticsEnums.h"
#include "engine/core/Color.h"
#include "liveops/rewards/DailyRewardTiles.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class GridLayout;
class Image;
class Label;
class Material;
class ParticleSystem;
class TweenAnimation;
}  // namespace engine
class ButtonAddOns;
enum class AdResultType : int;
class DailyReward;
class UIColorFX;

/// One day of the run's reward calendar: given, today's, tomorrow's, or still to come.
class DailyRewardView : public Component {
public:
    // Takes the position from 0 and shows day index + 1. It also resets the tile's look, so the
    // state methods come after it.
    void Setup(int index);
    void SetupGiven();
    void SetupCurrent();
    void SetupTomorrow();
    void PlayTick();
    Ref<Material> GetMaterial(const Ref<Material>& material) const;
    static std::string GetLanguageCode();

    Handle<Label> m_dayTitle;
    Handle<Label> m_rewardAmount;
    Handle<Image> m_rewardSprite;
    Handle<Image> m_tick;
    Handle<GameObject> m_bubblesActive;
    Handle<GameObject> m_bubbleInactive;
    Handle<GameObject> m_glow;
    Handle<GameObject> m_backGlow;
    Handle<GameObject> m_rays;
    Handle<TweenAnimation> m_tween;
    Ref<Material> m_fontGemsMaterial;
    Ref<Material> m_fontTomorrowMaterial;
    // Only the first colour is used, as the face colour of tomorrow's title; an empty list leaves
    // the colour alone.
    std::vector<Color> m_gradient;
    Handle<UIColorFX> m_colorFX;
    Ref<DailyReward> m_reward;
    int m_day = 0;
    float m_currentTime = 0;
    bool m_playTick = false;

    // Shared by all tiles and reset by the tile at index 0.
    static inline int m_coinsIndex = 0;
    static inline int m_gemsIndex = 0;

private:
    void Update() override;
    void StopSpin();

    REGISTERED(DailyRewardView, Component);
};

/// The run's daily reward, shown after the treasure chest has paid a due reward: the week's calendar with
/// tomorrow's tile. When a reward is still due it can be claimed here, plainly or doubled by an advert.
class Popup_DailyReward : public UIPopup {
public:
    void Setup();
    void EnableAdButton(bool enable);
    void OnButton_Claim();
    void OnButton_AdClaim();
    // Pays at most once for each Setup; later calls return without effect.
    void GetReward(bool doubled);
    void ShowTomorrow();
    void OnButtonClose() override;

    std::vector<Handle<DailyRewardView>> m_rewardViews;
    Handle<GameObject> m_claimButton;
    Handle<GameObject> m_adButton;
    Handle<ButtonAddOns> m_adButtonAddOns;
    Handle<GameObject> m_goItButton;
    Handle<GameObject> m_x2Label;
    Handle<DailyRewardView> m_rewardViewFirstDay;
    Handle<DailyRewardView> m_rewardViewLastDay;
    Handle<GridLayout> m_gridLayout;
    Handle<GameObject> m_bubbles;
    Ref<DailyReward> m_currentReward;
    // Counts from 1. It is the day due now, or the next one to come when m_dailyRewardActive is
    // false.
    int m_dayToReward = 0;
    Handle<DailyRewardView> m_currentRewardView;
    Handle<DailyRewardView> m_tomorrowRewardView;
    int m_rewardsCount = 0;
    TarvoAnalytics::EMultiplyEarnedCoinsResult mMultiplyEarnedCoinsResult =
        TarvoAnalytics::EMultiplyEarnedCoinsResult::NoVideoAdsSupported;
    int m_rewardAmount = 0;
    bool m_dailyRewardActive = false;
    Handle<TweenAnimation> m_adButtonTween;

private:
    void OnEnable() override;
    void Update() override;
    void BuildTiles();
    void OnAdResult(AdResultType result);
    Routine ShowTomorrowLater();

    DailyRewardAdOffer m_adOffer;
    // Set as soon as a claim starts and cleared only by Setup.
    bool m_claimed = false;
    bool m_enabledOnce = false;

    REGISTERED(Popup_DailyReward, UIPopup);
};
