#pragma once

#include "analytics/facade/AnalyticsEnums.h"
#include "liveops/rewards/DailyRewardTiles.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class TweenAnimation;
}  // namespace engine
class ButtonAddOns;
enum class AdResultType : int;
class DailyReward;
class Popup_DailyReward_Screen;

/// One day of the front end's reward calendar: its reward, and whether it is claimable now or claimed.
class ScreenDailyRewardView : public Component {
public:
    void Setup(int index, const Handle<Popup_DailyReward_Screen>& popup);
    void SetCurrent();
    void SetTweensActive(bool active);
    void SetGiven();
    void PlayTick();

    Handle<Image> m_rewardIcon;
    Handle<Label> m_dayLabel;
    Handle<Label> m_amountLabel;
    Handle<Image> m_tick;
    Handle<GameObject> m_claimableAspect;
    Handle<GameObject> m_claimedAspect;
    Handle<GameObject> m_normalPill;
    std::vector<Handle<TweenAnimation>> m_tweenClaimable;
    Ref<DailyReward> m_reward;
    int m_day = 0;
    Handle<Popup_DailyReward_Screen> m_popup;
    float time = 0;

    static inline int m_coinsIndex = 0;
    static inline int m_gemsIndex = 0;

private:
    void OnEnable() override;
    Routine FillTick();

    bool m_labelled = false;

    REGISTERED(ScreenDailyRewardView, Component);
};

/// The calendar's frame: the row of tiles, the buttons under it, and a progress bar through the days.
class DailyRewardLayout : public Component {
public:
    void SetTitle(const std::string& text);
    void SetDayText(const Handle<GameObject>& indicator, int index);
    void EnableAdButton(bool enable);

    Handle<ScreenDailyRewardView> m_lastDayView;
    Handle<Label> m_tile;
    Handle<RectTransform> m_rewardsContainer;
    Handle<GameObject> m_adButton;
    Handle<GameObject> m_gotItButton;
    Handle<GameObject> m_claimButton;
    Handle<GameObject> m_x2Label;
    Handle<ButtonAddOns> m_adsButtonAddOns;
    Handle<GameObject> m_description;
    Handle<GameObject> m_timeIcon;
    Handle<Label> m_timerLabel;
    Handle<RectTransform> m_progressBar;
    Handle<RectTransform> m_progressBarFill;
    Handle<RectTransform> m_progressIndicator;
    bool m_changeLayoutFor4_3 = false;
    Handle<RectTransform> m_bgRect;
    int m_dayToReward = 0;
    Handle<TweenAnimation> m_adButtonTween;

private:
    void OnEnable() override;
    void PlaceProgressBar();

    bool m_laidOut = false;

    REGISTERED(DailyRewardLayout, Component);
};

/// The front end's daily reward: the calendar of the cycle with today's tile claimable, once plainly and once
/// doubled by an advert, or a countdown to the next reward when none is due.
class Popup_DailyReward_Screen : public UIPopup {
public:
    void Setup();
    void OnButton_Claim();
    void OnButton_AdClaim();
    void GetReward(bool doubled);
    void OnButtonClose() override;

    Handle<DailyRewardLayout> m_layoutA;
    Handle<ScreenDailyRewardView> m_rewardViewTemplate;
    Handle<DailyRewardLayout> m_currentLayout;
    std::vector<Handle<ScreenDailyRewardView>> m_rewardsViews;
    bool m_dailyRewardActive = false;
    int m_dayToReward = 0;
    Ref<DailyReward> m_currentReward;
    int m_rewardsCount = 7;
    Handle<ScreenDailyRewardView> m_currentRewardView;
    TarvoAnalytics::EMultiplyEarnedCoinsResult mMultiplyEarnedCoinsResult =
        TarvoAnalytics::EMultiplyEarnedCoinsResult::NoVideoAdsSupported;
    int m_rewardAmount = 0;
    std::string m_textAvailableIn;

private:
    void Update() override;
    void KeepTodayInSight();
    void BuildTiles();
    void ClearTiles();
    void OnAdResult(AdResultType result);
    Routine Countdown();
    Routine ShowGotItLater();

    DailyRewardAdOffer m_adOffer;
    bool m_doubleAvailable = false;
    bool m_claimed = false;
    RoutineHandle m_countdown;
    float m_rowWidthShown = 0;  // the width of the row's view when today's card was last brought into it

    REGISTERED(Popup_DailyReward_Screen, UIPopup);
};
