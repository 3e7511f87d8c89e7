#pragma once

#include "liveops/collectables/LiveEventCollectablesManager.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace engine
class ShopItem;
class UIColorFX;

/// The jam's trophy road: a row of reward tiles with ticks and glows, a tip bubble that passes from tile to tile while
/// nothing waits to be collected, and the collect and close buttons. No screen places it yet.
class Popup_TrophyRoad_DAZ : public UIPopup {
public:
    using Reward = LiveEventCollectablesManager::Reward;

    static constexpr float kTipSeconds = 10;
    static constexpr int kTipViews = 4;  // the bubbles of tiles 1 to 3 in turn, then a pause

    /// One reward's tile.
    struct RewardView {
        void Setup(Reward& reward, int index);
        void SetRewarded();
        void ShowGlow(bool show);
        const Ref<ShopItem>& GetShopItem() const { return m_shopItem; }

        Handle<Image> m_rewardIcon;
        Handle<Label> m_rewarName;
        Handle<GameObject> m_tick;
        Handle<GameObject> m_glow;
        Handle<GameObject> m_infoButton;
        Handle<GameObject> m_tipBubble;
        Handle<UIColorFX> m_grayFX;
        Handle<UIColorFX> m_grayFX2;
        Handle<Label> m_collectablesAmountLabel;  // not used

        Ref<ShopItem> m_shopItem;
        Reward* m_reward = nullptr;  // in the manager's list, which outlives the popup

        REGISTERED_STRUCT(RewardView);
    };

    void Setup(int rewardsToGive);
    void ShowItemInfo(int index);
    void OnButton_Collect() {}
    void OnButton_Glow() {}

    Handle<Slider> m_progresbar;
    std::vector<RewardView> m_rewardsView;
    Handle<Label> m_garbageCollected;
    Handle<Button> m_buttonCollect;
    std::vector<Handle<GameObject>> m_trashTubeParts;
    Handle<RectTransform> m_amountArrow;

    int m_rewardsToGive = 0;
    int tip = 0;  // the tile whose bubble shows
    float m_currentTime = kTipSeconds;

protected:
    void Awake() override;
    void Update() override;

private:
    void RotateTip();

    REGISTERED(Popup_TrophyRoad_DAZ, UIPopup);
};
