#pragma once

#include "engine/core/Color.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class TweenAnimation;
}  // namespace engine
class GameEventManager2024;
class ShopItem;

/// The warming-sea event's popup: the text of the current phase, a bar with one goal a year, the batteries held
/// against those that the phase needs, and the event's prize, with Play, Claim, Info and Logo buttons.
class Popup_GGJamRewards_2024 : public UIPopup {
public:
    static constexpr float kPlayDelaySeconds = 0.5f;
    static constexpr float kFillDelaySeconds = 0.05f;
    static constexpr float kYearBobY = 103;
    static constexpr float kYearBobSeconds = 0.5f;

    void Setup();
    void SetReward();
    void InitGoals();
    void InitFillBar();
    /// The grant once the reward's interstitial has been seen.
    void GiveReward();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButton_Play();
    void OnButton_ClaimReward();
    void OnButton_Info();
    void OnButton_Logo();
    void DisablePlay();
    Routine FillBarSoon();

    Handle<Label> m_description;
    Handle<RectTransform> m_fillBar;
    std::vector<Handle<RectTransform>> m_goals;
    Handle<Label> m_batteriesAmount;
    Handle<GameObject> m_rewardClaimed;
    Handle<GameObject> m_lock;
    Handle<GameObject> m_particles, m_glowTop, m_glowBottom;
    Handle<TweenAnimation> m_tween;
    Handle<Label> m_statLabel;
    Handle<Label> m_amountLabel;
    Handle<Label> m_batteriesText;
    Handle<GameObject> m_batteriesContainer;
    float m_maxWidth = 0;
    Handle<Button> m_playbutton;
    Color m_goalIdle = Color::kBlack;
    Color m_goalCurrent = Color::kWhite;
    Color m_goalCurrentBG = Color::kWhite;
    Ref<GameEventManager2024> m_gameEventManager;
    Ref<BattlePassEvent::Reward> m_reward;
    Ref<ShopItem> m_shopItem;

    REGISTERED(Popup_GGJamRewards_2024, UIPopup);
};
