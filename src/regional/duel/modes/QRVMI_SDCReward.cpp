/*
 * Fills the tiers of a reward track from the manager's reward records. ShowTrack walks the views
 * and both reward lists together and takes each view through the same steps: Setup binds the
 * records and fills texts and icons, then the glow, rays, ticks, backgrounds and lock follow from
 * what is reached, given and bought. Setup has to come first, because SetRewarded reads the
 * pointers it stores. Those pointers lead into the reward vectors, so growing a vector would leave
 * them dangling.
 */
#include "regional/duel/modes/QRVMI_SDCReward.h"

#include "regional/duel/modes/EventModeWidgets.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/Atlas.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

using namespace EventModeWidgets;

// The group's first two children are alternatives: exactly one of them is active after the call.
void ShowTierBackground(const Handle<GameObject>& group, bool second) {
    group->GetTransform()->GetChild(0)->GetGameObject()->SetActive(!second);
    group->GetTransform()->GetChild(1)->GetGameObject()->SetActive(second);
}

}  // namespace

REGISTER(QRVMI_SDCReward) {
    OPTIONAL_FIELD(m_tipBubble);
    FIELD(m_parentCenterBG);
    FIELD(m_parentBottomBG);
    FIELD(m_parentTopBG);
    FIELD(m_collectablesAmountLabel);
    FIELD(m_grayFX);
    FIELD(m_grayFX2);
    FIELD(m_glow);
    FIELD(m_rewardIcon);
    FIELD(m_rewarName);
    FIELD(m_infoButton);
    FIELD(m_iapRays);
    FIELD(m_iapIcon);
    FIELD(m_iapName);
    FIELD(m_objLock);
    FIELD(m_tick);
    FIELD(m_tick1);
}

Ref<ShopItem> QRVMI_SDCReward::ShowReward(const Reward& reward, const Handle<Image>& icon, const Handle<Label>& name) {
    std::string sku = reward.mSku;
    int amount = reward.mAmount;
    // A shop item the player already owns is shown as its alternative reward, unless the record is
    // marked FIRST_REWARD, which keeps the original item and amount on show.
    if (Rozu::_Instance->_ShopManager->GetItemFromName(sku) && GameProgress::OwnsReward(sku) &&
        reward.mGivenType != LiveEventCollectablesManager::FIRST_REWARD) {
        sku = reward.mAltSku;
        amount = reward.mAltAmount;
    }
    // A sku that is neither a currency nor a known item falls through to the currency look below,
    // with the coins icon.
    if (sku != "Coins" && sku != "Gems") {
        if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(sku)) {
            icon->SetSprite(Atlas::GetShopItem(item));
            name->SetText(item->LocalisedName());
            return item;
        }
    }
    icon->SetSprite(Atlas::GetCurrencyIconByAmount(amount, sku == "Gems" ? kGemsIcon : kCoinsIcon));
    name->SetText(ToText(amount, "N0", Localization::instance()->CurrentCultureInfo()));
    return nullptr;
}

void QRVMI_SDCReward::Setup(Reward& reward, int index, Reward& iapReward, SDCRewardType type) {
    m_reward = &reward;
    m_iapReward = &iapReward;
    sDCRewardType = type;
    ShowGlow(false);
    ShowIAPRays(false);
    m_shopItem = ShowReward(reward, m_rewardIcon, m_rewarName);
    // Without an item GetShopItem returns null, so there is nothing for the info button to
    // describe.
    if (!m_shopItem) m_infoButton->SetActive(false);
    m_iapItem = ShowReward(iapReward, m_iapIcon, m_iapName);
    DAZManager& jam = RegionalJam();
    // The index picks the tier's threshold, counted in honour for the Invader track and in
    // collected garbage otherwise.
    const int needed = type == SDCRewardType::Invader ? jam.GetCurrentNeedHonor(index)
                                                      : jam.GetAmountGarbageToCollectToGiveRewardQRV(index);
    m_collectablesAmountLabel->SetText(std::to_string(needed));
    m_tick->SetActive(false);
    m_tick1->SetActive(false);
}

void QRVMI_SDCReward::SetRewarded() {
    const bool given = m_reward && m_reward->mGiven;
    m_tick->SetActive(given);
    if (given) m_grayFX->SetSaturation(kGrey);
    const bool iapGiven = m_iapReward && m_iapReward->mGiven;
    m_tick1->SetActive(iapGiven);
    if (iapGiven) m_grayFX2->SetSaturation(kGrey);
}

void QRVMI_SDCReward::SetAllBG(bool canGet, bool given, bool iapCanGet, bool iapGiven) {
    // A tier reached but not given has its second background at the bottom and centre; once given,
    // the bottom goes back to the first while the centre stays. The top follows the paid reward as
    // the bottom does the normal one.
    ShowTierBackground(m_parentTopBG, iapCanGet && !iapGiven);
    ShowTierBackground(m_parentBottomBG, canGet && !given);
    ShowTierBackground(m_parentCenterBG, given || canGet);
}

void QRVMI_SDCReward::ShowLock(bool bought) { m_objLock->SetActive(!bought); }

void QRVMI_SDCReward::ShowGlow(bool shown) { m_glow->SetActive(shown); }

void QRVMI_SDCReward::ShowIAPRays(bool shown) { m_iapRays->SetActive(shown); }

void QRVMI_SDCReward::ShowTrack(const std::vector<Handle<QRVMI_SDCReward>>& views, std::vector<Reward>& rewards,
                                std::vector<Reward>& iapRewards, SDCRewardType type, int rewardsToGive,
                                int iapRewardsToGive, bool bought) {
    for (int i = 0; i < static_cast<int>(views.size()) && i < static_cast<int>(rewards.size()) &&
                    i < static_cast<int>(iapRewards.size());
         ++i) {
        QRVMI_SDCReward& view = *views[i];
        view.Setup(rewards[i], i, iapRewards[i], type);
        // rewardsToGive counts reached tiers from the start: with 2, tiers 0 and 1 glow unless
        // given, and tier 2 does not.
        view.ShowGlow(!rewards[i].mGiven && i < rewardsToGive);
        view.ShowIAPRays(!iapRewards[i].mGiven && i < iapRewardsToGive);
        view.SetRewarded();
        view.SetAllBG(i < rewardsToGive, rewards[i].mGiven, i < iapRewardsToGive, iapRewards[i].mGiven);
        view.ShowLock(bought);
    }
}

}  // namespace QRV
