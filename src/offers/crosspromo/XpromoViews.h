#pragma once

#include "offers/crosspromo/XpromoManager.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class ShopItem;
enum class SharkType : int;

/// One day of the sibling-game promotion's strip: its number, and whether it is collected, open or yet to come, with
/// the time until it opens for the next one.
class XPromoDayView : public Component {
public:
    void Setup(int day, int currentDay, bool isLastDay);
    void UpdateTimer();

    Handle<Label> m_clockLabel;
    Handle<Label> m_dayLabel;
    Handle<GameObject> m_tick, m_bgClaimable, m_bgClaimed, m_bgNonClaimable, m_separator;
    bool m_alreadyGiven = false;

private:
    void Update() override;

    REGISTERED(XPromoDayView, Component);
};

/// One reward of the promotion's strip, of this game or of the sibling game.
class XpromoRewardView : public Component {
public:
    void Setup(const Ref<XpromoManager::Reward>& reward, bool given);
    void ShowTick(bool given);
    const Ref<XpromoManager::Reward>& GetReward() const { return m_reward; }
    SharkType GetSharkReward() const { return m_sharkReward; }
    const Ref<ShopItem>& GetShopItem() const { return m_shopItem; }

    Handle<Image> m_ImgReward;
    Handle<Label> m_txtReward;
    Handle<Image> m_currencyReward;
    Handle<GameObject> m_tick;
    Handle<Image> m_logo;

private:
    void SetupSiblingReward(const XpromoManager::Reward& reward);
    void SetupOwnReward(const XpromoManager::Reward& reward);

    Ref<XpromoManager::Reward> m_reward;
    SharkType m_sharkReward{-1};
    Ref<ShopItem> m_shopItem;

    REGISTERED(XpromoRewardView, Component);
};
