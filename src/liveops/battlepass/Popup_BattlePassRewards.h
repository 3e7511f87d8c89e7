/*
 * Declares the popup that owns the tiles of both tracks, the goal markers and the one scroll that
 * may run. Setup fills it from an event before it starts; afterwards SetProgressBar and
 * RefreshRewards redraw from the event and the rewards without rebuilding anything.
 */
#pragma once

#include "liveops/battlepass/BattlePassEvent.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class ScrollView;
}  // namespace engine
class BattlePassRewardView;
class InterstitialRewards;

/// The season's two reward tracks side by side, with the progress bar of tokens, the time left and the upgrade to
/// the premium pass.
class Popup_BattlePassRewards : public UIPopup {
public:
    // Added to the marker's x to give the fill's width.
    static constexpr float PROGRESS_BAR_MARGIN = 200;

    void Setup(const Ref<BattlePassEvent>& battlePassEvent);
    // Needs the tiles laid out, since their positions place the marker.
    void SetProgressBar();
    void RefreshRewards();
    // Switches the object that covers the popup while the opening scroll is pending or running.
    void BlockPopup(bool block);
    void OnButton_Upgrade();
    void OnButton_Info();
    Handle<GameObject> OpenRewardInterstitial();
    /// The tile to show first: the newest one to collect, or the newest collected one.
    Handle<BattlePassRewardView> CheckThereIsRewardToCollect() const;
    void GetGoCurrentRewardPos(bool direct);
    // The duration is the time for the way to the first tile, not to the given one, and is ignored
    // when direct.
    void ScrollToReward(Handle<RectTransform> tile, bool direct, float duration);
    void UpdateTimer();

    Handle<RectTransform> m_progressBarLayout;
    Handle<RectTransform> m_progresbarFill;
    Handle<Label> m_txtTokenAmount;
    Handle<Image> m_tokenImage;
    Handle<GameObject> m_BattlePassFreeRewardViewPrefab, m_BattlePassPremiumRewardViewPrefab;
    Handle<GameObject> m_reachBookmark;
    Handle<RectTransform> m_freeContent, m_premiumContent;
    Handle<RectTransform> m_currentAmountRect;
    Handle<GameObject> m_uiBlocker;
    Handle<GameObject> m_upgradeButton, m_blankSpace;
    Handle<Label> m_bpTimerLabel;
    Handle<ScrollView> m_scrollRect;
    Handle<Image> m_BPIcon;
    Handle<GameObject> m_interstitialPrefab;

private:
    void Start() override;
    void LateUpdate() override;
    void OnUpgradeClosed(ECloseAction action);
    Routine InitialScroll();
    Routine SmoothScroll(float targetX, float duration);
    std::vector<Handle<BattlePassRewardView>> MakeTiles(const std::vector<Ref<BattlePassEvent::Reward>>& rewards,
                                                        const Handle<GameObject>& prefab,
                                                        const Handle<RectTransform>& content, bool nameThem);
    float TileX(int index) const;
    void RefreshInterstitialFor(const Handle<InterstitialRewards>& interstitial) const;

    Ref<BattlePassEvent> m_battlePassEvent;
    // Each reward shares its index with the tile made for it in the lists below.
    std::vector<Ref<BattlePassEvent::Reward>> m_freeRewards, m_premiumRewards;
    std::vector<Handle<BattlePassRewardView>> m_freeRewardsView, m_premiumRewardsView;
    std::vector<Handle<GameObject>> m_goals;
    Handle<GameObject> m_interstitial;
    Handle<GameObject> m_currentSelection;
    float m_scrolltime = 0;
    // Lets LateUpdate tell a change of focus from one it has already scrolled to.
    Handle<GameObject> m_lastFocused;
    // Holds the opening wait first, then whichever smooth scroll started last.
    RoutineHandle m_scrolling;

    REGISTERED(Popup_BattlePassRewards, UIPopup);
};
