#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
class TweenAnimation;
}  // namespace engine

/// The main menu's cluster of event buttons with their timers: the live event, the battle pass, the current yearly
/// event's panel (the jam's or the partner's) and the idle expeditions. Each is refreshed every frame.
class LiveEventIconView : public Component {
public:
    /// "3天", "5小时", "12分钟", "即将结束" or "已结束".
    static std::string FormatTimeSpan(TimeSpan timeLeft);

    Handle<GameObject> m_liveEventButtonGO;
    Handle<Label> m_timeLeftLabel;
    Handle<GameObject> m_battlePassButtonGO;
    Handle<Label> m_battlePassTimerLabel;
    Handle<GameObject> m_notification;
    Handle<Label> m_pendantRewards;
    Handle<Label> m_bpTitle;
    Handle<GameObject> m_bpSparkles;
    Handle<TweenAnimation> m_bpPendentRewardsTween;
    Handle<Image> m_bpIcon;
    Ref<Sprite> m_BPSprite;
    Handle<GameObject> m_dazPanel;
    Handle<Label> m_dazTimer;
    Handle<Image> m_dazImage;
    Handle<GameObject> m_4RovizPanel;
    Handle<Label> m_4RovizTimer;
    Handle<GameObject> m_afkButton;
    Handle<GameObject> m_afkNotification;
    Handle<Label> m_afkTimer;
    Handle<GameObject> m_panelLeft;  // no operation reads it

private:
    void Start() override;
    void Update() override;
    void UpdateAll();
    void UpdateStateLiveEvent();
    void UpdateStateBattlePass();
    void UpdateDAZTimer();
    void UpdateAFK();
    void LoadBattlePassIcon();

    bool m_pendingRewardsTweenActive = false;

    REGISTERED(LiveEventIconView, Component);
};
