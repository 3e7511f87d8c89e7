/*
 * Fills the popup of a collectables event and hands out the tiers that are due. Setup takes the
 * event block and the number of tiers to give, pairs tiles with tiers by index, and keeps both
 * values for the collect button. Tiles point into the block's own reward list, so a tier marked as
 * given there shows on its tile the next time SetRewarded runs. Without a block from Setup the
 * collect button does nothing; after Setup, Update just keeps the countdown fresh.
 */
#include "liveops/collectables/Popup_TrophyRoad.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(Popup_TrophyRoad::RewardView) {
    FIELD(m_rewardIcon);
    FIELD(m_rewarName);
    FIELD(m_tick);
    FIELD(m_grayFX);
    FIELD(m_grayFX2);
    FIELD(m_collectableIcon);
    FIELD(m_collectablesAmountLabel);
    FIELD(m_glow);
    FIELD(m_infoIcon);
}

REGISTER(Popup_TrophyRoad) {
    FIELD(m_progresbar);
    FIELD(m_rewardsView);
    FIELD(m_collectablesCollectedLabel);
    FIELD(m_iconToCollect);
    FIELD(m_timeToNextCollectables);
    FIELD(m_buttonCollect);
    FIELD(m_descriptionLabel);
    FIELD(m_morePartText);
    MESSAGE(ShowItemInfo);
    MESSAGE(OnButton_Collect);
}

namespace {

constexpr float kGreyedOut = -1;  // saturation of a tier already given

std::string TrophyAmount(int amount) {
    return Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", amount);
}

bool IsCurrencySku(std::string_view sku) { return sku == "Coins" || sku == "Gems"; }

}  // namespace

// The result ends up in the tile's m_shopItem, which is why ShowItemInfo opens nothing for a tile
// that shows an amount.
Ref<ShopItem> ShowTrophyReward(const LiveEventCollectablesManager::Reward& reward, Image& icon, Label& name,
                               GameObject& info) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(reward.mSku);
    int shownAmount = reward.mAmount;
    // The given type matters once a tier is collected: the player then owns the item, and the
    // quantity test alone would switch the tile to the alternative.
    if (item && (inventory.GetItemQuantity(reward.mSku) == 0 ||
                 reward.mGivenType == LiveEventCollectablesManager::FIRST_REWARD)) {
        if (!IsCurrencySku(reward.mSku)) {
            icon.SetSprite(Atlas::GetShopItem(item));
            name.SetText(item->LocalisedName());
            return item;
        }
        icon.SetSprite(Atlas::GetCurrencyIconByAmount(reward.mAmount, reward.mSku == "Gems" ? 1 : 0));
    } else if (item) {
        // An alternative that is neither Coins nor Gems leaves the icon's sprite as it was; the
        // label changes to the alternative's amount either way.
        if (IsCurrencySku(reward.mAltSku))
            icon.SetSprite(Atlas::GetCurrencyIconByAmount(reward.mAltAmount, reward.mAltSku == "Gems" ? 1 : 0));
        shownAmount = reward.mAltAmount;
    } else if (IsCurrencySku(reward.mSku)) {
        icon.SetSprite(Atlas::GetCurrencyIconByAmount(reward.mAmount, reward.mSku == "Gems" ? 1 : 0));
    }
    name.SetText(TrophyAmount(shownAmount));
    info.SetActive(false);
    return nullptr;
}

void Popup_TrophyRoad::RewardView::Setup(Reward& reward, int index) {
    m_reward = &reward;
    ShowGlow(false);
    m_shopItem = ShowTrophyReward(reward, *m_rewardIcon, *m_rewarName, *m_infoIcon);
    const int perInterval = LiveEventCollectablesManager::Instance()->CollectablesToCollectPerInterval();
    // Index 0 is the first tier, hence the added one: with 5 per interval, the tile at index 2
    // shows 15.
    m_collectablesAmountLabel->SetText(std::to_string(perInterval * (index + 1)));
    m_tick->SetActive(false);
}

void Popup_TrophyRoad::RewardView::SetIcon(const Ref<Sprite>& sprite) { m_collectableIcon->SetSprite(sprite); }

void Popup_TrophyRoad::RewardView::ShowGlow(bool show) { m_glow->SetActive(show); }

// Goes by the tier's mGiven, so it can be called on a tile in either state. For a tier not yet
// given it returns before the saturation is touched, so it does not undo an earlier greying.
void Popup_TrophyRoad::RewardView::SetRewarded() {
    const bool given = m_reward && m_reward->mGiven;
    m_tick->SetActive(given);
    if (!given) return;
    m_grayFX->SetSaturation(kGreyedOut);
    m_grayFX2->SetSaturation(kGreyedOut);
}

void Popup_TrophyRoad::Setup(const Ref<LiveEventCollectablesManager::LiveEventCollectables>& block, int rewardsToGive) {
    m_liveEventCollectables = block;
    m_rewardsToGive = rewardsToGive;
    const Ref<Sprite> icon = Resources::Load<Sprite>("Textures/ShopIcons/" + block->m_iconName);
    // A tile without a tier would read past the road.
    const size_t tiles = std::min(m_rewardsView.size(), block->m_rewards.size());
    for (size_t index = 0; index < tiles; ++index) {
        RewardView& view = m_rewardsView[index];
        Reward& reward = block->m_rewards[index];
        view.Setup(reward, static_cast<int>(index));
        if (icon) view.SetIcon(icon);
        // The count runs from the first tier and includes tiers already given: with 3 to give and
        // tier 0 given before, tiles 1 and 2 glow.
        view.ShowGlow(rewardsToGive > 0 && !reward.mGiven && static_cast<int>(index) < rewardsToGive);
        view.SetRewarded();
    }
    // While something is due the player has to collect before closing; OnButton_Collect brings the
    // close button back.
    if (rewardsToGive > 0) SetShowClosePopupButton(false);
    if (rewardsToGive == 0) m_buttonCollect->SetInteractable(false);

    const int total = block->m_maxCollectablesToCollect;
    // The cast makes this a float division, so 5 of 20 fills 0.25 of the bar. A total of zero
    // shows an empty bar instead of dividing by zero.
    m_progresbar->SetNormalizedValue(total > 0 ? static_cast<float>(block->m_totalItemsCollected) / total : 0);
    if (icon) m_iconToCollect->SetSprite(icon);
    m_collectablesCollectedLabel->SetText(Concat(block->m_totalItemsCollected, "/", total));
    // Decided once per Setup; Update relies on it and does not compare the counts again.
    m_showTimer = block->m_totalItemsCollected < total;
    if (m_showTimer) {
        m_timeToNextCollectables->SetText(LiveEventCollectablesManager::Instance()->GetTimeLeftToNextCollectables());
    } else {
        m_timeToNextCollectables->GetGameObject()->SetActive(false);
        m_morePartText->SetActive(false);
    }
    SetTitleId(block->m_tidTitle);
    m_descriptionLabel->SetText(Localization::instance()->Get(block->m_tidDesc));
}

void Popup_TrophyRoad::Update() {
    UIPopup::Update();
    if (m_showTimer) {
        m_timeToNextCollectables->SetText(LiveEventCollectablesManager::Instance()->GetTimeLeftToNextCollectables());
    }
}

void Popup_TrophyRoad::OnButton_Collect() {
    if (!m_liveEventCollectables) return;
    LiveEventCollectablesManager& manager = *LiveEventCollectablesManager::Instance();
    const size_t tiles = std::min(m_rewardsView.size(), m_liveEventCollectables->m_rewards.size());
    for (size_t index = 0; index < tiles && static_cast<int>(index) < m_rewardsToGive; ++index) {
        Reward& reward = m_liveEventCollectables->m_rewards[index];
        // Tiers inside the count may have been given earlier, and skipping them keeps a reward
        // from being handed out twice.
        if (reward.mGiven) continue;
        RewardView& view = m_rewardsView[index];
        // Comes before SetRewarded, which reads mGiven afresh to decide on the tick and the
        // greying.
        manager.GiveReward(reward, view.m_rewardIcon->GetTransform()->Position(), false);
        view.SetRewarded();
        view.ShowGlow(false);
    }
    // Saved once after the loop, so one save covers all the tiers given by this press.
    Rozu::SaveGame();
    m_buttonCollect->SetInteractable(false);
    SetShowClosePopupButton(true);
}

void Popup_TrophyRoad::ShowItemInfo(int index) {
    // std::ssize is signed, so the index is compared without turning a negative one into a huge
    // number.
    if (index < 0 || index >= std::ssize(m_rewardsView)) return;
    const Ref<ShopItem>& item = m_rewardsView[static_cast<size_t>(index)].GetShopItem();
    if (!item) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(item, nullptr, true, false, {});
    popup->ShowPopup();
}
