/*
 * Grants what a pack holds, works out what it would pay back, and names its contents for the
 * player. Goods walks its sharks and its ShopItemIAP entries and adds the plain amounts of gems,
 * coins and honor, while an entry looks its item up in the shop's catalogue by id. An id the
 * catalogue lacks is tolerated here: it has no title and no payback, and does not stop a purchase.
 * Payback is computed from the inventory as it stands, so it has to be asked for before the goods
 * are added.
 */
#include "regional/store/Goods.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "engine/core/Format.h"
#include "regional/duel/QRVHonorPointsManager.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/save/QRVTool.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/inventory/InventoryManager.h"

namespace QRV {

namespace {

using Mode = SharkStats::EAddCurrencyMode;

Ref<ShopItem> CatalogueItem(const std::string& id) { return Rozu::_Instance->_ShopManager->GetItemFromName(id); }
InventoryManager& Inventory() { return *Rozu::_Instance->_InventoryManager; }
std::string Text(std::string_view key) { return Localization::instance()->Get(key); }
// "N0" writes no decimals and groups the digits as the player's language does, such as 1,000 in
// English.
std::string Amount(int amount) { return ToText(amount, "N0", Localization::instance()->CurrentCultureInfo()); }

void LogGrant(std::string_view method, const std::string& line) {
    tovi_test::SendLog(tovi_test::MsgLevel::Info, "GemsLocalStoreProduct", method, line);
}

}  // namespace

void ShopItemIAP::addToInventory() const { Inventory().AddItemToInventory(id, amount, true); }

void ShopItemIAP::back(int& coins, int& gems) const {
    coins = gems = 0;
    const Ref<ShopItem> item = CatalogueItem(id);
    if (!item) return;  // the shop does not sell it, so it has no price to pay back
    // With 3 in the pack, 4 owned and room for 5, the overflow is 2, so at 100 coins each 200
    // coins go back. The lower bound of 0 keeps free room from turning into a negative payback.
    const int overflow = std::max(0, amount + Inventory().GetItemQuantity(id) - item->MaxCarryable());
    coins = overflow * item->priceInCoins;
    gems = overflow * item->priceInGems;
}

std::string ShopItemIAP::getTitle() const {
    const Ref<ShopItem> item = CatalogueItem(id);
    if (!item) return {};
    return amount >= 2 ? item->LocalisedName() + "X" + std::to_string(amount) : item->LocalisedName();
}

// An item missing from the catalogue counts as purchasable. The reason is cleared on success, so
// no text from an earlier call is left in it.
bool ShopItemIAP::needPurchaseDO(std::string& reason) const {
    const Ref<ShopItem> item = CatalogueItem(id);
    if (item && Inventory().HasBoughtItem(id)) {
        reason = Localization::instance()->Get("IASP_TIP", item->LocalisedName());
        return false;
    }
    reason.clear();
    return true;
}

bool ShopItemIAP::needPurchase() const {
    std::string reason;
    return needPurchaseDO(reason);
}

// The headline content decides: sharks come before gems, and a pack of items alone gets the coin
// sound.
SoundEffect Goods::SoundToPlayOnPurchase() const {
    if (!sharks.empty()) return SoundEffect::sfx_BuyShark;
    return gems > 0 ? SoundEffect::sfx_BuyGems : SoundEffect::sfx_BuyCoins;
}

// One shark already playable or one item already owned rules out the whole pack, whatever else it
// holds. A pack of currency alone passes both loops and can be bought again and again.
bool Goods::needPurchase() const {
    for (const SharkType shark : sharks)
        if (!QRVTool::sharkStats(shark)->m_progress.playLocked) return false;
    for (const ShopItemIAP& item : shopItemIaps)
        if (!item.needPurchase()) return false;
    return true;
}

void Goods::addToInventory(TarvoAnalytics::CURRENCY_SOURCES source) const {
    for (const SharkType shark : sharks) {
        LogGrant("Goods_addToInventory", "shark: " + EnumName(shark));
        QRVTool::UnlockShark(shark, "IAP");
    }
    for (const ShopItemIAP& item : shopItemIaps) {
        LogGrant("Goods_addToInventory", "item: " + item.id + " x" + std::to_string(item.amount));
        item.addToInventory();
    }
    // Amounts of zero are skipped, so a pack without gems, coins or honor makes no call for them.
    if (gems > 0) Currency::addGems(gems, source, Mode::Animated);
    if (coins > 0) Currency::addCoins(coins, source, Mode::Animated);
    if (honor > 0) QRVHonorPointsManager::Instance()->AddHonorPoints(honor);
}

void Goods::back(int& coinsBack, int& gemsBack) const {
    coinsBack = gemsBack = 0;
    for (const ShopItemIAP& item : shopItemIaps) {
        int coins = 0, gems = 0;
        item.back(coins, gems);
        coinsBack += coins;
        gemsBack += gems;
    }
}

// Gems, coins and honor are not granted again. A shark is named only if UnlockShark reports true,
// whereas items are added on each call.
std::string Goods::doRestore() const {
    std::string text;
    for (const SharkType shark : sharks)
        if (QRVTool::UnlockShark(shark, "IAPRestore"))
            text += separator(text) + QRVTool::sharkStats(shark)->LocalisedName();
    for (const ShopItemIAP& item : shopItemIaps) {
        item.addToInventory();
        text += separator(text) + item.getTitle();
    }
    return text;
}

Ref<Tarvo::IAP::ReconcilableIAP> Goods::generateReconcilableIAP(Tarvo::IAP::ReconcilableIAP::EType type,
                                                                const std::string& transactionId) const {
    Tarvo::IAP::ReconcilableIAP::Counts items, rewards;
    // The counts are keyed by id, so of two entries with the same id the later one's amount
    // stands.
    for (const ShopItemIAP& item : shopItemIaps) items.insert_or_assign(item.id, item.amount);
    for (const SharkType shark : sharks) rewards.insert_or_assign(EnumName(shark), 1);
    return New<Tarvo::IAP::ReconcilableIAP>(type, transactionId, coins, gems, SharkType::none, std::move(items),
                                            std::move(rewards), "", "");
}

// Sharks come first, then items, gems and coins, as in "Hammerhead, PotionX3, 1,000 Gems". An item
// without a title is left out together with its comma.
std::string Goods::getTitle() const {
    std::string title;
    for (const SharkType shark : sharks) title += separator(title) + QRVTool::sharkStats(shark)->LocalisedName();
    for (const ShopItemIAP& item : shopItemIaps)
        if (std::string itemTitle = item.getTitle(); !itemTitle.empty()) title += separator(title) + itemTitle;
    if (gems > 0) title += separator(title) + Amount(gems) + " " + Text("FE_POPUP_IAP_GEMS");
    if (coins >= 1) title += separator(title) + Amount(coins) + " " + Text("FE_POPUP_IAP_COINS");
    return title;
}

// Empty for the first part and ", " from then on, so a list built by appending neither starts nor
// ends with a comma.
std::string Goods::separator(const std::string& text) { return text.empty() ? "" : ", "; }

}  // namespace QRV
