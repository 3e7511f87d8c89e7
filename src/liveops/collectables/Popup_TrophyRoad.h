#pragma once

#include "liveops/collectables/LiveEventCollectablesManager.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine
class ShopItem;
class UIColorFX;

/// Shows a tier's reward on a tile: the shop item that it gives while the player lacks it (or gave as its first
/// reward), else the coins or gems of the alternative, or its own; a tile without an item shows the amount and hides
/// `info`. Returns the item shown, or none.
Ref<ShopItem> ShowTrophyReward(const LiveEventCollectablesManager::Reward& reward, Image& icon, Label& name,
                               GameObject& info);

/// The trophy road of a live event's collectables: a tile per tier, lit while it is due, and a button that collects
/// every tier due at once.
class Popup_TrophyRoad : public UIPopup {
public:
    using Reward = LiveEventCollectablesManager::Reward;

    /// One tier's tile.
    struct RewardView {
        void Setup(Reward& reward, int index);
        void SetIcon(const Ref<Sprite>& sprite);
        void ShowGlow(bool show);
        void SetRewarded();
        const Ref<ShopItem>& GetShopItem() const { return m_shopItem; }

        Handle<Image> m_rewardIcon;
        Handle<Label> m_rewarName;
        Handle<GameObject> m_tick;
        Handle<UIColorFX> m_grayFX;
        Handle<UIColorFX> m_grayFX2;
        Handle<Image> m_collectableIcon;
        Handle<Label> m_collectablesAmountLabel;
        Handle<GameObject> m_glow;
        Handle<GameObject> m_infoIcon;

        Ref<ShopItem> m_shopItem;
        Reward* m_reward = nullptr;  // in the block, which outlives the popup

        REGISTERED_STRUCT(RewardView);
    };

    void Setup(const Ref<LiveEventCollectablesManager::LiveEventCollectables>& block, int rewardsToGive);
    void ShowItemInfo(int index);
    void OnButton_Collect();

    Handle<Slider> m_progresbar;
    std::vector<RewardView> m_rewardsView;
    Handle<Label> m_collectablesCollectedLabel;
    Handle<Image> m_iconToCollect;
    Handle<Label> m_timeToNextCollectables;
    Handle<Button> m_buttonCollect;
    Handle<Label> m_descriptionLabel;
    Handle<GameObject> m_morePartText;

    Ref<LiveEventCollectablesManager::LiveEventCollectables> m_liveEventCollectables;
    int m_rewardsToGive = 0;
    bool m_showTimer = false;

private:
    void Update() override;

    REGISTERED(Popup_TrophyRoad, UIPopup);
};
