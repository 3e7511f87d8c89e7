/*
 * Applies a fixed table of changes to the shop's items and puts the component's own items at the
 * front of the catalogue. The small builders below turn a price or a shark into an action on a
 * ShopItem, and modifyOldItems looks up each row's name and runs its action on the item found. The
 * actions work by setting fields of the item in place, so rows for one name build on each other in
 * table order. QRVShopItemInfoView separately fills the view of a single item.
 */
#include "regional/store/QRVShopManager.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/Atlas.h"

namespace QRV {

namespace {

using Adjustment = std::function<void(ShopItem&)>;

// Gives the item a price in gems and puts it on sale, clearing both flags that hold it back.
// PricedAt changes the price alone.
Adjustment OnSaleAt(int gems) {
    return [gems](ShopItem& item) { QRVShopManager::setPriceToSale(item, gems, 0); };
}

Adjustment PricedAt(int gems) {
    return [gems](ShopItem& item) { QRVShopManager::setPrice(item, gems, 0); };
}

Adjustment UnlockedBy(SharkType shark) {
    return [shark](ShopItem& item) { QRVShopManager::setLockLevelSharkID(item, shark); };
}

Adjustment Both(Adjustment first, Adjustment second) {
    // Both actions are captured by value because the result outlives this call inside the static
    // table. The second runs last, so it wins where the two set the same field.
    return [first, second](ShopItem& item) {
        first(item);
        second(item);
    };
}

}  // namespace

REGISTER(QRVShopManager) { FIELD(shopItems); }

const std::vector<QRVShopItemAction>& QRVShopManager::shopItemAdjust() {
    // Built once, on the first call, and shared by later ones.
    static const std::vector<QRVShopItemAction> table{
        {"Facebook", removeFromSale},
        {"Twitter", removeFromSale},
        {"Gold Medal", removeFromSale},
        {"Talisman", liveEventReward},
        {"Telescope", Both(OnSaleAt(90), noMarkAsNew)},
        {"Shark Signal Upgrade1", markAsNew},
        {"Shark Signal Upgrade2", Both(PricedAt(180), markAsNew)},
        {"Shark Signal Upgrade3", Both(PricedAt(360), markAsNew)},
        {"Baby Narwhal", Both(OnSaleAt(204), noMarkAsNew)},
        {"Baby Oceana", removeFromSale},
        {"Baby Pyro", noMarkAsNew},
        {"Baby Horror", noMarkAsNew},
        {"Baby Ball", Both(OnSaleAt(100), noMarkAsNew)},
        {"Baby Alien Reef", Both(OnSaleAt(504), noMarkAsNew)},
        {"Baby Bunny", Both(OnSaleAt(294), noMarkAsNew)},
        {"Baby Mexican", Both(OnSaleAt(90), noMarkAsNew)},
        {"Baby Monkey", removeFromSale},
        {"Baby Ice", Both(OnSaleAt(204), noMarkAsNew)},
        {"Baby Robo", noMarkAsNew},
        {"Carnival Hat", Both(OnSaleAt(18), noMarkAsNew)},
        {"Bicorne", Both(OnSaleAt(294), noMarkAsNew)},
        {"Shark Week Hat", removeFromSale},
        {"Jawsome Hat", OnSaleAt(204)},
        {"Custard Pie", removeFromSale},
        {"Venetian Mask", Both(OnSaleAt(594), markAsNew)},
        {"Cupid Arrow", Both(OnSaleAt(180), markAsNew)},
        {"Party hat", removeFromSale},
        {"Santa Hat", removeFromSale},
        {"Shamrock", Both(OnSaleAt(594), noMarkAsNew)},
        {"Baby Guest Pip", Both(noRemoveFromSale, markAsNew)},
        {"Baby Guest Pop", Both(noRemoveFromSale, markAsNew)},
        {"Tie", OnSaleAt(105)},
        {"Baby Pirate", noRemoveFromSale},
        {"Blood Bath", removeFromSale},
        {"Baby Pyro", UnlockedBy(SharkType::hammerhead)},
        {"Baby Horror", OnSaleAt(80)},
        {"Baby Moby", markAsNew},
        {"Baby Motorbike", removeFromSale},
        {"Plunger", removeFromSale},
        {"Antler Hat", removeFromSale},
        {"Ribbon", liveEventReward},
        {"Commando", PricedAt(60)},
        {"Sharkinator", PricedAt(60)},
        {"Chelonoid", PricedAt(90)},
        {"Firescale", PricedAt(90)},
        {"Harlequin", PricedAt(90)},
        {"MossyDick", PricedAt(90)},
        {"Crocoshark", PricedAt(90)},
        {"Skin GreatWhite Scarfin", PricedAt(90)},
        {"Skin Megalodon Darkalodon", PricedAt(90)},
        {"Skin Alien BigSkin", PricedAt(90)},
        {"Skin Mosasaur Pinchy", PricedAt(90)},
        {"Skin Xeno TheMartian", PricedAt(90)},
        {"Skin Moby Melville", PricedAt(90)},
        {"Skin Dino Stegoshark", PricedAt(90)},
        {"Skin Devada Harajuku", PricedAt(90)},
        {"Skin Sharkjira NuclearThreat", PricedAt(180)},
        {"Skin Devada InvinciDevada", PricedAt(180)},
    };
    return table;
}

void QRVShopManager::addShopItemsFromQRV(ShopManager& shop) const {
    // Inserting the whole range keeps the items in their own order ahead of the base ones. Each
    // call inserts them again, so one call per catalogue is enough.
    shop.m_shopItems.insert(shop.m_shopItems.begin(), shopItems.begin(), shopItems.end());
}

void QRVShopManager::modifyOldItems(ShopManager& shop) const {
    // Every action assigns fixed values, so running the table again on the same items gives the
    // same result.
    for (const QRVShopItemAction& row : shopItemAdjust()) {
        if (const Ref<ShopItem> item = shop.GetItemFromName(row.name)) row.action(*item);
    }
}

void QRVShopManager::liveEventReward(ShopItem& item) {
    // The item is not withdrawn, but is marked for live events only. setPriceToSale clears both
    // flags and so ends this state.
    item.removeFromSale = false;
    item.liveEventOnly = true;
}

void QRVShopManager::setPriceToSale(ShopItem& item, int gems, int coins) {
    item.removeFromSale = item.liveEventOnly = false;
    setPrice(item, gems, coins);
}

void QRVShopManager::setPrice(ShopItem& item, int gems, int coins) {
    item.priceInCoins = coins;
    item.priceInGems = gems;
}

void QRVShopManager::saleWhen(ShopItem& item, DateTime start, DateTime end) {
    const DateTime now = DateTime::Now();
    // Both ends count as on sale: with an end of noon, the item is still sold at noon exactly and
    // withdrawn just after. The flag is worked out at the moment of the call and does not follow
    // the clock, so it holds until something sets it again.
    item.removeFromSale = now < start || now > end;
    item.liveEventOnly = false;
}

void QRVShopManager::saleBabyPirate() {
    // Needs Rozu and its shop manager to exist already. An item that is not found is skipped, and
    // the price is left alone.
    if (const auto item = Rozu::_Instance->_ShopManager->GetItemFromName("Baby Pirate")) noRemoveFromSale(*item);
}

REGISTER(QRVShopItemInfoView) {
    FIELD(m_name);
    FIELD(m_description);
    FIELD(m_icon);
}

void QRVShopItemInfoView::setup(const Ref<ShopItem>& item) {
    m_name->SetText(item->LocalisedName());
    if (const auto effects = ShopManager::GetGameplayEffectsForShopItem(item); effects && !effects->IsAllZero()) {
        m_description->SetText(effects->GetItemText());
    } else {
        // Hides the parent rather than the label, so that whatever surrounds the text goes with
        // it.
        m_description->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    }
    m_icon->SetSprite(Atlas::GetShopItem(item));
}

REGISTER(QRVStarterPackManager) { FIELD(m_timer); }

}  // namespace QRV
