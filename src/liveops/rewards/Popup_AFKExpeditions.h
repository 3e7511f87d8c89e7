#pragma once

#include "engine/core/Color.h"
#include "liveops/rewards/AFKManager.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Tween;
}  // namespace engine
class ShopItem;
enum class AdResultType : int;
class Popup_AFKExpeditions;

/// One expedition of the list: its stars, title, reward and time, with the button that its state offers: dispatch,
/// an advert that shortens it, or claim.
class AFKExpeditionsMissionView : public Component {
public:
    void Setup(const Ref<AFKManager::AFKMission>& mission, const Handle<Popup_AFKExpeditions>& list);
    void SetInProgress();
    void SetCompleted();
    /// True when the expedition has just been found complete.
    bool UpdatedView();
    void OnButton_Dispatch();
    void OnButton_Ads();
    void OnButton_ClaimReward();
    void OnButton_Info();
    void OnButton_GamePad();

    Ref<AFKManager::AFKMission> mMission;
    std::vector<Handle<Image>> m_stars;
    Handle<Label> m_duration;
    Handle<RectTransform> m_progressFill;
    Handle<Label> m_title;
    Handle<Image> m_rewardIcon;
    Handle<Label> m_rewardAmount;
    Handle<GameObject> m_buttonDispatch;
    Handle<GameObject> m_buttonClaim;
    Handle<GameObject> m_buttonAds;
    Handle<Label> m_buttonAdsText;
    Handle<Button> m_buttonRewardInfo;
    std::vector<Color> m_colorPerDifficulty;  // by difficulty id less one
    Color m_completedColor = Color::kGreen;
    float m_progressWidthMax = -1;
    Ref<ShopItem> m_shopItem;
    bool mIsMainReward = false;
    bool mWaiting = false;

private:
    void OnDestroy() override;
    Routine RowTimer();
    void ShowFill();
    void ShowReward();
    void OnAdResult(AdResultType result);
    void ReportDispatch(std::string_view action) const;

    Handle<Popup_AFKExpeditions> m_list;
    RoutineHandle m_timer;

    REGISTERED(AFKExpeditionsMissionView, Component);
};

/// The batch of expeditions: finished ones first, then those under way, then those on offer, with the countdown to
/// the next batch and a tip that explains it.
class Popup_AFKExpeditions : public UIPopup {
public:
    void Setup();
    void OnButton_Info();
    void CloseTooltip();
    void SelectNextPill();

    Handle<AFKExpeditionsMissionView> m_rowTemplate;
    Handle<Label> m_resetExpeditoinsTimer;
    Handle<GameObject> m_tooltip;
    Handle<Label> m_toolTipText;
    Handle<GameObject> m_closeTooltip;
    std::vector<Handle<AFKExpeditionsMissionView>> m_expeditions;
    Handle<RectTransform> m_expeditionsContainer;
    Handle<RectTransform> m_viewPort;
    Handle<GameObject> m_noExpeditionsText;
    bool m_canScroll = false;

private:
    void Awake() override;
    void Update() override;
    void ShowResetTimer();

    Ref<Tween> m_closeTooltipCall;

    REGISTERED(Popup_AFKExpeditions, UIPopup);
};
