/*
 * Sells the point shop's offers: it matches server entries to items, orders them, and carries a
 * purchase from tap to grant. The base class holds the common path, in which buy sends the
 * request, OnBuyAnswered sorts the replies, and buySuccess grants, saves and calls back. The
 * equipment and shark classes fill in identity, ownership, display and the grant itself. An item
 * needs a successful parseItem before it is bought, because the request is built from its key.
 */
#include "regional/duel/PointShopItem.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointController.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/widgets/SmallViews.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"

namespace QRV {
namespace {

// Compared with the server's error text as a whole, so it has to match character for character.
constexpr const char* kNotEnoughPoints = "not enough pvp point";
constexpr const char* kBoughtWithPoints = "BuyWithPoint";

void ShowPointShopPopup(const char* messageKey) {
    QRVPopupMessage::show("QRV_PVP_SHOP", messageKey, QRVPopupMessage::ContentIconType::Insular,
                          QRVPopupMessage::TitleIconType::None, true);
}

// Null when the catalogue has no such item; each caller here checks for that.
Ref<ShopItem> ShopItemOf(const std::string& id) { return Rozu::_Instance->_ShopManager->GetItemFromName(id); }

const Ref<QRVPointController>& Points() { return QRVManager::Instance()->pointController; }

}  // namespace

// A balance equal to the price is enough: 500 points buy an offer at 500.
bool PointShopItem::isBroke() const { return Points()->pointAmount() < price; }

std::string PointShopItem::priceFormat() const { return Format("{0:N0}", price); }

// An entry that is not a map, or whose name is missing or not a string, simply matches nothing.
bool PointShopItem::checkKey(const Value& entry) const {
    const Value* name = entry.IsMap() ? entry.Find("name") : nullptr;
    return name && name->IsString() && isSameID(name->AsString());
}

bool PointShopItem::parseItem(const std::string& offerKey, const Value& entry) {
    // An entry without a numeric price is not an offer that can be shown.
    if (!checkKey(entry) || !entry["price"].IsNumber()) return false;
    // Key and price are taken together, after all checks, so a rejected entry leaves the item as
    // it was.
    key = offerKey;
    price = entry["price"].ToInt();
    return true;
}

// The first difference decides, and 0 means equal rank. Of two unowned offers at 300 and 500, the
// cheaper one computes 0 - 1 = -1 and comes first.
int PointShopItem::isShownBefore(const PointShopItem& other) const {
    if (isReady() != other.isReady()) return isReady() ? -1 : 1;
    const bool owned = isOwned();
    if (owned != other.isOwned()) return owned ? 1 : -1;
    return (price > other.price) - (price < other.price);
}

// Sends the user's id and the offer's key, and grants nothing until the answer is in. The balance
// is not checked here; the server's refusal is handled in OnBuyAnswered.
void PointShopItem::buy(Action<> onSuccess) {
    // Runs ahead of the checks, so a tap is reported even when the purchase is then turned away.
    beforeBuy();
    // A spinner that is already up means another request is under way, perhaps an earlier
    // purchase, so a second tap sends nothing.
    if (ZQEAPI::isSpinnerRunning() || !Tarvo::TarvoUtilities::InternetReachable()) {
        ShowPointShopPopup("QRV_POINT_SHOP_TIP");
        return;
    }
    ZQEAPI::SetIsSpinnerRunning(true);
    QRVConnectionManager::Instance()->SendParamsHttpRequest(
        QRVProtocol::POINT_SHOP_BUY, {QRVPVPManager::Instance()->UserID(), key}, {}, {},
        {this, [this, onSuccess](const Value& request,
                                 const Value& response) { OnBuyAnswered(request, response, onSuccess); }},
        QRVHttpMethod::POST, /*withAuth=*/false);
}

// Takes the spinner down first, so every outcome frees the shop again. Data without an error is a
// sale, a duplicate entry counts as one too, and anything else ends in a popup.
void PointShopItem::OnBuyAnswered(const Value&, const Value& response, const Action<>& onSuccess) {
    ZQEAPI::SetIsSpinnerRunning(false);
    if (!response.IsMap()) return ShowPointShopPopup("QRV_POINT_SHOP_TIP");
    const Value* err = response.Find("err");
    if (!err && response.Contains("data")) {
        // The balance is updated from the reply before the grant, so that it is current when
        // buySuccess saves and calls back.
        Points()->parsePoint(response["data"], "balance");
        return buySuccess(onSuccess);
    }
    const std::string error = err && err->IsString() ? err->AsString() : std::string();
    // The server has already recorded this purchase for this user, for example because an earlier
    // answer got lost. The item is granted, and the balance stays as it is because this branch
    // reads none.
    if (err && error == DuplicateEntryError()) return buySuccess(onSuccess);
    // An error that is not a string was turned into an empty text above and so gets the general
    // message.
    ShowPointShopPopup(err && error == kNotEnoughPoints ? "QRV_POINT_SHOP_NOT_ENOUGH" : "QRV_POINT_SHOP_TIP");
}

// Rebuilds the database's message with user id and key joined by a hyphen: user 42 and key 7 give
// the entry '42-7'. The comparison is exact, so a change in the server's wording would make a
// repeated purchase show as a failure.
std::string PointShopItem::DuplicateEntryError() const {
    return "Error 1062: Duplicate entry '" + QRVPVPManager::Instance()->UserID() + "-" + key + "' for key 'PRIMARY'";
}

// Grants before saving, so that the save contains the item, and calls back last, so that the
// caller sees the finished state.
void PointShopItem::buySuccess(const Action<>& callback) {
    doBuySuccess();
    ZQEAPI::savePlayerData();
    if (callback) callback();
}

bool PointShopItemEquipment::isOwned() const {
    const Ref<ShopItem> item = ShopItemOf(id);
    // Owned means holding exactly the maximum; an item held in a smaller number still counts as
    // unowned and can be bought. An id unknown to the catalogue is unowned.
    return item && Rozu::_Instance->_InventoryManager->GetItemQuantity(id) == item->MaxCarryable();
}

std::string PointShopItemEquipment::nameLocalized() const {
    const Ref<ShopItem> item = ShopItemOf(id);
    return item ? item->LocalisedName() : "no item " + id;
}

// Falls back to the bare id when the item is unknown, and to an empty text when it has no gameplay
// effects.
std::string PointShopItemEquipment::attributeLocalized() const {
    const Ref<ShopItem> item = ShopItemOf(id);
    if (!item) return id;
    const std::optional<GameplayEffects> effects = ShopManager::GetGameplayEffectsForShopItem(item);
    return effects ? effects->GetItemText() : std::string();
}

Ref<Sprite> PointShopItemEquipment::iconSprite() const { return Atlas::GetShopItem(id); }

void PointShopItemEquipment::showItemInfo() {
    const Ref<ShopItem> item = ShopItemOf(id);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    if (!item || !popup) return;
    // Opened for information only, so the purchase stays with the point shop.
    popup->SetupTarvo(item, nullptr, /*onlyInfo=*/true, false, {});
    popup->ShowPopup();
}

void PointShopItemEquipment::beforeBuy() { QRVTracking::Instance()->clickBuyPointShopItem(id); }

void PointShopItemEquipment::doBuySuccess() {
    Rozu::_Instance->_InventoryManager->AddItemToInventory(id, 1, /*autoEquip=*/true, SharkType::none);
    TarvoAnalytics::reportSpendPoint(price, id);
}

// The server names sharks by their enum names, so renaming an enumerator would stop its offer from
// matching.
bool PointShopItemShark::isSameID(std::string_view text) const { return text == EnumName(id); }

// Ownership is the play lock itself, so a shark unlocked in some other way is also shown as owned.
bool PointShopItemShark::isOwned() const { return !SharkStats::OfRoot()->GetStats(id)->m_progress.playLocked; }

std::string PointShopItemShark::nameLocalized() const { return SharkStats::OfRoot()->GetStats(id)->LocalisedName(); }

Ref<Sprite> PointShopItemShark::iconSprite() const {
    return MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(id);
}

void PointShopItemShark::showItemInfo() { QRVShowSharkInfo::showSharkInfo(id); }

void PointShopItemShark::beforeBuy() { QRVTracking::Instance()->clickBuyPointShopItem(EnumName(id)); }

// Unlocks the shark before reporting the spending, under the same name that is used to match its
// offer.
void PointShopItemShark::doBuySuccess() {
    QRVTool::UnlockShark(id, kBoughtWithPoints);
    TarvoAnalytics::reportSpendPoint(price, EnumName(id));
}

}  // namespace QRV
