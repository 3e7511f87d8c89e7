/*
 * Turns reward records into the entries of a collect panel. ShowWaiting and ShowAll pick the
 * rewards, and Show sends each through CalCollectRewards, which either adds to the currency sums
 * or returns an item to list. Entries are added to whatever the parent already holds, so Clear has
 * to come first when a list is filled again.
 */
#include "regional/duel/modes/RewardCollectList.h"

#include "regional/duel/modes/EventModeWidgets.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/Atlas.h"

namespace QRV {

namespace {

using EventModeWidgets::kCoinsIcon;
using EventModeWidgets::kGemsIcon;

std::string CollectTimes(int amount) {
    return "x" + ToText(amount, "N0", Localization::instance()->CurrentCultureInfo());
}

}  // namespace

// Adds to coins and gems without resetting them, so the caller starts both at 0. A null result
// means that there is no item to list.
Ref<ShopItem> RewardCollectList::CalCollectRewards(const Reward& reward, int& coins, int& gems) {
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(reward.mSku);
    // An owned item counts as its alternative: with mAltSku "Gems" and mAltAmount 20, gems grows
    // by 20 and no item is listed. FIRST_REWARD skips this, since an item that was itself given
    // may be owned for that very reason.
    if (item && Rozu::_Instance->_InventoryManager->HasBoughtItem(reward.mSku) &&
        reward.mGivenType != LiveEventCollectablesManager::FIRST_REWARD) {
        if (reward.mAltSku == "Coins") coins += reward.mAltAmount;
        if (reward.mAltSku == "Gems") gems += reward.mAltAmount;
        return nullptr;
    }
    if (reward.mSku == "Coins") {
        coins += reward.mAmount;
        return nullptr;
    }
    if (reward.mSku == "Gems") {
        gems += reward.mAmount;
        return nullptr;
    }
    return item;
}

void RewardCollectList::Clear() {
    // Goes from the last child to the first, because each immediate removal would shift the
    // indices of the children after it.
    for (int i = m_parent->ChildCount() - 1; i >= 0; --i) DestroyImmediate(m_parent->GetChild(i)->GetGameObject());
}

void RewardCollectList::ShowWaiting(int count, std::vector<Reward>& rewards) {
    std::vector<const Reward*> waiting;
    // A count beyond the list stops at the list's end, and a count of 0 or less shows nothing.
    for (int i = 0; i < count && i < static_cast<int>(rewards.size()); ++i)
        if (!rewards[i].mGiven) waiting.push_back(&rewards[i]);
    Show(waiting);
}

void RewardCollectList::ShowAll(const std::vector<Reward>& rewards) {
    std::vector<const Reward*> all;
    for (const Reward& reward : rewards) all.push_back(&reward);
    Show(all);
}

// Items get their entries during the loop, while currencies wait until all are summed: 5 coins, an
// item and 10 coins give one entry for 15 coins, then the item. A sum of 0 gets no entry.
void RewardCollectList::Show(const std::vector<const Reward*>& rewards) {
    int coins = 0, gems = 0;
    for (const Reward* reward : rewards)
        if (const Ref<ShopItem> item = CalCollectRewards(*reward, coins, gems))
            AddEntry(Atlas::GetShopItem(item), item->LocalisedName(), false);
    // Each goes first, so the coins lead, then the gems, then the items.
    if (gems != 0) AddEntry(Atlas::GetCurrencyIconByAmount(gems, kGemsIcon), CollectTimes(gems), true);
    if (coins != 0) AddEntry(Atlas::GetCurrencyIconByAmount(coins, kCoinsIcon), CollectTimes(coins), true);
}

void RewardCollectList::AddEntry(const Ref<Sprite>& picture, const std::string& text, bool first) {
    const Handle<GameObject> entry = Instantiate(m_template, m_parent);
    // The copy starts with the template's active state, so it is switched on in case the template
    // is kept hidden. The template needs a picture as child 0 and a label as child 1.
    entry->SetActive(true);
    entry->GetTransform()->GetChild(0)->GetComponent<Image>()->SetSprite(picture);
    entry->GetTransform()->GetChild(1)->GetComponent<Label>()->SetText(text);
    if (first) entry->GetTransform()->SetAsFirstSibling();
}

}  // namespace QRV
