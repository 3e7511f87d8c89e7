/*
 * Fills the shop's pack widgets from a PackLocalStoreProduct and starts the purchase when the
 * player presses buy. setup() stores the product and calls onSetup(), where each kind of widget
 * writes its own labels and images. onBuyClick() passes the product to BuyingProgress, and only a
 * completed purchase closes the surrounding popup and reaches onBuySuccess(). The widgets read the
 * product without a null check, so setup() has to come before the rest.
 */
#include "regional/store/IAPPack.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Selectable.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "regional/shell/currency/QRVSprite.h"
#include "regional/shell/widgets/DateTimeObserver.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/UILocalizePro.h"
#include "ui/framework/UIPopup.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {
namespace {

constexpr Color kBuyableTint = Color::FromBytes(58, 130, 199);
constexpr Color kSoldTint = Color::FromBytes(78, 96, 115);
constexpr Color kBuyableBackground = Color::FromBytes(47, 106, 134);
constexpr Color kSoldBackground = Color::FromBytes(71, 85, 92);
// The saturation given to the effects of a pack that cannot be bought; one that can gets 0.
constexpr float kGrey = -1;

std::string PackText(std::string_view key) { return Localization::instance()->Get(key); }

// Switches the label's parent, so whatever is drawn around the text disappears along with it.
void ShowParentOf(const Handle<Label>& label, bool shown) {
    label->GetTransform()->Parent()->GetGameObject()->SetActive(shown);
}

}  // namespace

REGISTER(IAPPack) { MESSAGE(onBuyClick); }

REGISTER(UIGoodsItemBack) {
    FIELD(itemImage);
    FIELD(amount);
    FIELD(cost);
}

REGISTER(IAPPackBackItems) {
    FIELD(itemBack);
    FIELD(description);
    FIELD(price);
}

REGISTER(IAPPackCoinGem) {
    FIELD(coins);
    FIELD(gems);
    FIELD(description);
    FIELD(price);
    FIELD(coinImage);
    FIELD(gemImage);
}

REGISTER(IAPPackStarterItem) {
    FIELD(pid);
    OPTIONAL_FIELD(discount);
    OPTIONAL_FIELD(packName);
    OPTIONAL_FIELD(originalPrice);
    OPTIONAL_FIELD(price);
    FIELD(description);
    FIELD(bg);
}

REGISTER(QRVPopupPackShopItem) {
    FIELD(price);
    FIELD(priceOriginal);
    FIELD(timer);
    FIELD(des1);
    FIELD(des2);
    FIELD(iconItem);
    FIELD(amountItem);
    FIELD(discount);
}

// The product is stored first because onSetup() reads it.
void IAPPack::setup(const Ref<PackLocalStoreProduct>& pack) {
    product = pack;
    onSetup();
}

// Empty while the store has given no information on the product, so a label shows no price instead
// of a wrong one.
std::string IAPPack::CurrentPrice() const {
    const auto info = product->RemoteProductInfo();
    return info ? info->FormattedPrice() : "";
}

void IAPPack::onBuyClick() {
    // Looked up before the purchase starts and captured for its end. It is null when the widget
    // sits outside a popup, hence the test before closing.
    const Handle<UIPopup> popup = GetComponentInParent<UIPopup>(Inactive::Include);
    onBuyClicked();
    BuyingProgress::Instance()->BuyIAP(product, {this, [this, popup](BuyingProgress::Result result) {
                                                     // Any other result leaves the popup open, so the
                                                     // player can try again.
                                                     if (result != BuyingProgress::Result::Purchased) return;
                                                     if (popup) popup->Close(ECloseAction::AcceptButton);
                                                     onBuySuccess();
                                                 }});
}

void UIGoodsItemBack::setup(const ShopItemIAP& item) {
    itemImage->SetSprite(Atlas::GetShopItem(item.ID()));
    amount->SetText(item.getTitle());
    const Ref<ShopItem> catalogued = Rozu::_Instance->_ShopManager->GetItemFromName(item.ID());
    // A price in coins wins over one in gems. For 3 of an item at 100 coins the label reads 300
    // and the word for coins.
    const bool inCoins = catalogued->priceInCoins >= 1;
    const int unit = inCoins ? catalogued->priceInCoins : catalogued->priceInGems;
    cost->SetText(std::to_string(unit * item.Amount()) +
                  PackText(inCoins ? "FE_POPUP_IAP_COINS" : "FE_POPUP_IAP_GEMS"));
    // An item that only packs sell, such as a gift box, has no price to show: "0 gems" beside it would mislead.
    cost->GetGameObject()->SetActive(unit > 0);
}

void IAPPackBackItems::onSetup() {
    // Remembered from the template, so that the copies are placed beside it.
    if (!itemsParent) itemsParent = itemBack->GetTransform()->Parent();
    const auto items = product->Goods().ShopItems();
    // Starts at 1 because the template itself shows the first item, filled in after the loop. The
    // pack needs at least one item, since front() on an empty list is undefined.
    for (size_t index = 1; index < items.size(); ++index) {
        Instantiate(itemBack, itemsParent)->setup(items[index]);
    }
    itemBack->setup(items.front());

    std::string text = product->Description();
    int coinsBack = 0, gemsBack = 0;
    product->Goods().back(coinsBack, gemsBack);
    const std::string comma = PackText("QRV_COMMA"), payback = PackText("QRV_UPGRADE_PAYBACK");
    // The payback word is written once, before the first amount: with 200 coins and 5 gems the
    // gems follow after a comma alone. With nothing to give back the description stays as it is.
    if (coinsBack > 0) {
        text += comma + payback + std::to_string(coinsBack) + PackText("FE_POPUP_IAP_COINS");
        if (gemsBack > 0) text += comma + std::to_string(gemsBack) + PackText("FE_POPUP_IAP_GEMS");
    } else if (gemsBack > 0) {
        text += comma + payback + std::to_string(gemsBack) + PackText("FE_POPUP_IAP_GEMS");
    }
    description->SetText(text);
    price->SetText(CurrentPrice());
}

void IAPPackCoinGem::onSetup() {
    const Goods& goods = product->Goods();
    coins->SetText("+" + std::to_string(goods.Coins()));
    gems->SetText("+" + std::to_string(goods.Gems()));
    description->SetText(product->Description());
    price->SetText(CurrentPrice());
    coinImage->SetSprite(QRVSprite::Instance()->coin(goods.Coins()));
    gemImage->SetSprite(QRVSprite::Instance()->gem(goods.Gems()));
}

void IAPPackStarterItem::Start() {
    // An unknown id, or a product of another type, gives null here, and the widget then keeps the
    // look of its prefab.
    const auto pack = Tarvo::InAppPurchase::Instance()->GetByProductId(pid).As<PackLocalStoreProduct>();
    if (pack) setup(pack);
}

// Only the first shark decides. A pack without sharks, or one led by the reef shark, can be bought
// at any time; otherwise that shark must still be locked.
bool IAPPackStarterItem::CanBeBought() const {
    const auto sharks = product->Goods().Sharks();
    if (sharks.empty() || sharks.front() == SharkType::reef) return true;
    return Rozu::_Instance->_SharkStats->GetStats(sharks.front())->m_progress.playLocked;
}

void IAPPackStarterItem::onSetup() {
    if (discount) discount->SetText(product->Discount());
    if (packName) packName->SetText(product->PackName());
    if (originalPrice) originalPrice->SetText(product->OriginalPrice());
    if (price) price->SetText(CurrentPrice());

    const bool buyable = CanBeBought();
    if (price) {
        const Handle<GameObject> button = price->GetGameObject();
        // The button and its colour effect are searched for from the price label upwards, and
        // either may be absent.
        if (const auto control = button->GetComponentInParent<Selectable>()) control->SetInteractable(buyable);
        if (const auto effect = button->GetComponentInParent<UIColorFX>()) effect->SetSaturation(buyable ? 0 : kGrey);
    }
    if (discount) {
        if (const auto effect = discount->GetComponent<UIColorFX>()) effect->SetSaturation(buyable ? 0 : kGrey);
    }
    // Inactive images are tinted too, so they have the right colour if they are shown later. The
    // background gets its own colour after the loop, which would otherwise overwrite it if the
    // search returns bg as well.
    for (const Handle<Image>& image : bg->GetComponentsInChildren<Image>(Inactive::Include)) {
        image->SetColor(buyable ? kBuyableTint : kSoldTint);
    }
    bg->SetColor(buyable ? kBuyableBackground : kSoldBackground);

    const Goods& goods = product->Goods();
    // Coins are mentioned before gems, so a pack with both names its coins alone; the product's
    // own description serves packs with neither.
    if (goods.Coins() >= 1) {
        description->SetText(Localization::instance()->Get("OBTAIN_X_COINS", goods.Coins()));
    } else if (goods.Gems() >= 1) {
        description->SetText(Localization::instance()->Get("OBTAIN_X_GEMS", goods.Gems()));
    } else {
        description->SetText(product->Description());
    }
}

void IAPPackStarterItem::onBuySuccess() {
    const auto sharks = product->Goods().Sharks();
    if (!sharks.empty()) UIMenu_Main::onSharksBought({sharks.begin(), sharks.end()});
}

void QRVPopupPackShopItem::onSetup() {
    // The countdown runs to the end of the live event that carries the product's analytics name,
    // and the text keys below are built from that name too.
    timer->endTime = Tarvo::LiveEventsManager::Instance()->clientTimeEndDateTime(product->AnalyticsName());
    std::string name = product->AnalyticsName();
    // The character goes in as unsigned because std::toupper is undefined for negative values,
    // which a plain char may hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A product named "summer" looks up LEQRVIAP_SUMMER_DES1 and LEQRVIAP_SUMMER_DES2, so a new
    // pack needs both keys in upper case.
    des1->GetComponent<UILocalizePro>()->SetKey(Format("LEQRVIAP_{0}_DES1", name));
    des2->GetComponent<UILocalizePro>()->SetKey(Format("LEQRVIAP_{0}_DES2", name));
    const ShopItemIAP& item = product->Goods().ShopItems().front();
    iconItem->SetSprite(Atlas::GetShopItem(item.ID()));
    const Ref<ShopItem> catalogued = Rozu::_Instance->_ShopManager->GetItemFromName(item.ID());
    // An item the shop does not list is shown by its id instead of a name.
    amountItem->SetText(Format(amountFormat, catalogued ? catalogued->LocalisedName() : item.ID(), item.Amount()));
    // An empty original price or discount hides its whole block, not just the text.
    ShowParentOf(priceOriginal, !product->OriginalPrice().empty());
    priceOriginal->SetText(product->OriginalPrice());
    ShowParentOf(discount, !product->Discount().empty());
    discount->SetText(product->Discount());
    price->SetText(CurrentPrice());
}

}  // namespace QRV
