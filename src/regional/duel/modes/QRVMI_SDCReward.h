#pragma once

#include "foundation/Prelude.h"
#include "liveops/jam/DAZManager.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class ShopItem;
class UIColorFX;

namespace QRV {

/// One tier of a reward track, for the honour road and the seven-day challenge alike: the amount that opens it, its
/// normal reward below and its paid reward above, locked without the road's pass.
class QRVMI_SDCReward : public Component {
public:
    using Reward = DAZManager::Reward;
    using SDCRewardType = DAZManager::SDCRewardType;

    /// The rewards are the manager's own records, which outlive the view.
    void Setup(Reward& reward, int index, Reward& iapReward, SDCRewardType type);
    void SetRewarded();
    void SetAllBG(bool canGet, bool given, bool iapCanGet, bool iapGiven);
    void ShowLock(bool bought);
    void ShowGlow(bool shown);
    void ShowIAPRays(bool shown);
    Ref<ShopItem> GetShopItem() const { return m_shopItem; }

    /// Lays a track's two lists over its views in turn, as far as all three go: the tiers reached glow until given,
    /// and the paid ones stay locked until `bought`.
    static void ShowTrack(const std::vector<Handle<QRVMI_SDCReward>>& views, std::vector<Reward>& rewards,
                          std::vector<Reward>& iapRewards, SDCRewardType type, int rewardsToGive, int iapRewardsToGive,
                          bool bought);

    Handle<GameObject> m_tipBubble;
    Handle<GameObject> m_parentCenterBG;
    Handle<GameObject> m_parentBottomBG;
    Handle<GameObject> m_parentTopBG;
    Handle<Label> m_collectablesAmountLabel;
    Handle<UIColorFX> m_grayFX;
    Handle<UIColorFX> m_grayFX2;
    Handle<GameObject> m_glow;
    Handle<Image> m_rewardIcon;
    Handle<Label> m_rewarName;
    Handle<GameObject> m_infoButton;
    Ref<ShopItem> m_shopItem;
    Reward* m_reward = nullptr;
    Handle<GameObject> m_iapRays;
    Handle<Image> m_iapIcon;
    Handle<Label> m_iapName;
    Handle<GameObject> m_objLock;
    Ref<ShopItem> m_iapItem;
    Reward* m_iapReward = nullptr;
    Handle<GameObject> m_tick;
    Handle<GameObject> m_tick1;
    SDCRewardType sDCRewardType = SDCRewardType::SevenDayChallenge;

private:
    /// Shows a reward's picture and name, or its currency and amount; the item when it is one.
    static Ref<ShopItem> ShowReward(const Reward& reward, const Handle<Image>& icon, const Handle<Label>& name);

    REGISTERED(QRVMI_SDCReward, Component);
};

}  // namespace QRV
