/*
 * Shows a shark pack full screen and sells it, and drives the buttons that lead there. A button
 * looks its pack up by product id, and a click opens the menu and hands it the pack through setup.
 * setup fills in what the pack itself knows, then turns the spinner on and asks for the store's
 * purchases to be consolidated; the price appears with that answer. A completed purchase ends in a
 * tip that lists goods of the pack.
 */
#include "regional/store/QRVMenuDino.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/QRVSprite.h"
#include "regional/shell/menus/QRVMenu.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/shell/widgets/SmallViews.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QRVShopManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace QRV {
namespace {

// Groups the digits: 12000 becomes "12,000" in a culture that separates thousands with commas.
std::string Thousands(int amount) { return Format("{0:N0}", amount); }

void OpenMainMenu() { MenuManager::Instance()->backMain(SharkStats::OfRoot()->currentShark); }

bool IsLockedForPlay(SharkType shark) { return SharkStats::OfRoot()->GetStats(shark)->m_progress.playLocked; }

}  // namespace

REGISTER(QRVMenuDino) {
    FIELD(iconCoin);
    FIELD(labelCoin);
    FIELD(itemRow);
    FIELD(priceOriginal);
    FIELD(priceRuling);
    FIELD(discount);
    OPTIONAL_FIELD(sharkInfoButton);
    MESSAGE(OnBackButtonClicked);
    MESSAGE(onBuy);
    MESSAGE(onSharkInfo);
}

REGISTER(QRVIAPShark) {
    FIELD(buttonGO);
    FIELD(nameLabel);
    FIELD(pid);
    MESSAGE(clicked);
}

void QRVMenuDino::setup(const Ref<PackLocalStoreProduct>& shown) {
    pack = shown;
    const Goods& goods = pack->Goods();
    iconCoin->SetSprite(QRVSprite::Instance()->coin(goods.Coins()));
    labelCoin->SetText("X" + Thousands(goods.Coins()));
    // The pattern row stays hidden, so each copy is switched on by itself once it is filled.
    itemRow->GetGameObject()->SetActive(false);
    for (const ShopItemIAP& item : goods.ShopItems()) {
        const Ref<ShopItem> shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(item.ID());
        // An item whose name the shop does not know gets no row.
        if (!shopItem) continue;
        const Handle<QRVShopItemInfoView> row = Instantiate(itemRow, itemRow->GetTransform()->Parent());
        row->setup(shopItem);
        row->GetGameObject()->SetActive(true);
    }
    // The info button can show one shark, so it takes the first of the pack. The button is
    // optional in the scene, hence the check.
    if (sharkInfoButton && !goods.Sharks().empty()) {
        sharkInfoButton->GetComponent<QRVShowSharkInfo>()->sharkType = goods.Sharks().front();
    }
    priceOriginal->SetText(pack->OriginalPrice());
    discount->SetText(pack->Discount());
    priceRuling->SetText("");
    ZQEAPI::SetIsSpinnerRunning(true);
    // Set before the call, so that an answer given at once finds the flag on and clears it for
    // OnDestroy.
    m_awaitingTheStore = true;
    PopupManager::Instance()->ConsolidateIAPsWithPopup({this, &QRVMenuDino::OnConsolidated});
}

/// A menu that takes this one's place before the store answers would otherwise find the spinner on for good, and every
/// touch held by it.
void QRVMenuDino::OnDestroy() {
    if (m_awaitingTheStore) ZQEAPI::SetIsSpinnerRunning(false);
}

// Ends the wait on success and failure alike, before anything else, so that the message popup does
// not open under a running spinner.
void QRVMenuDino::OnConsolidated(Ref<Tarvo::IAPResult> result) {
    m_awaitingTheStore = false;
    ZQEAPI::SetIsSpinnerRunning(false);
    if (result->IsSuccess()) {
        const auto info = pack->RemoteProductInfo();
        // The store may succeed and still have no details for this pack; the price then stays
        // blank.
        priceRuling->SetText(info ? info->FormattedPrice() : "");
        return;
    }
    // Without the store's answer there is no price to show, so closing the message in whatever way
    // leads to the main menu. The callback captures nothing and so does not depend on this menu
    // still being there.
    const Handle<Popup_Message> popup = PopupManager::Instance()->OpenShowMessage(
        Localization::instance()->Get("FE_POPUP_STORE_FAILED"), result->GetLocalizedErrorMessage().value_or(""),
        {kNoOwner, [](ECloseAction) { OpenMainMenu(); }});
    popup->SetButtonAccept("WX_CONFIRM");
    popup->SetLayoutType(EMessageLayout::One_Button);
}

void QRVMenuDino::OnBackButtonClicked() {
    // Leaving is also refused while the spinner runs, so the back button does not cut off the wait
    // for the store.
    if (IsMenuTouchBlocked() || ZQEAPI::isSpinnerRunning()) return;
    OpenMainMenu();
}

void QRVMenuDino::onBuy() {
    if (IsMenuTouchBlocked() || !pack) return;
    // A result other than Purchased changes nothing here, and the menu stays open for another try.
    BuyingProgress::Instance()->BuyIAP(pack, {this, [this](BuyingProgress::Result result) {
                                                  if (result == BuyingProgress::Result::Purchased) OnBought();
                                              }});
}

// Builds the tip's lines in the order shark, shop items, coins. Coins get a line when there are
// some: 12000 with the name "Coins" reads "Coinsx12,000". The tip is run as a routine because it
// waits until the popups of the purchase are closed.
void QRVMenuDino::OnBought() {
    const Goods& goods = pack->Goods();
    QRVTipReward::Items tips;
    if (!goods.Sharks().empty()) {
        const SharkType shark = goods.Sharks().front();
        tips.push_back({SharkStats::OfRoot()->GetStats(shark)->LocalisedName(),
                        MENUS::SharkIconsLoader::Instance()->Get(shark).GetOrDefault()});
    }
    for (const ShopItemIAP& item : goods.ShopItems()) tips.push_back({item.getTitle(), Atlas::GetShopItem(item.ID())});
    if (goods.Coins() > 0) {
        tips.push_back(
            {Format(infoFormat, Localization::instance()->Get("FE_POPUP_IAP_COINS"), Thousands(goods.Coins())),
             QRVSprite::Instance()->coin(goods.Coins())});
    }
    StartRoutine(QRVTipReward::showWhenPopupsClose(std::move(tips)));
}

void QRVMenuDino::onSharkInfo() {
    if (IsMenuTouchBlocked() || !sharkInfoButton) return;
    sharkInfoButton->GetComponent<QRVShowSharkInfo>()->onClick();
}

// Looked up anew on each call rather than kept, so callers check for null each time.
Ref<PackLocalStoreProduct> QRVIAPShark::pack() const {
    return Tarvo::InAppPurchase::Instance()->GetByProductId(pid).As<PackLocalStoreProduct>();
}

void QRVIAPShark::setup(const Handle<UIMenu>& holder) { menu = holder; }

void QRVIAPShark::Awake() {
    // The marker starts hidden; Update turns it on if the pack's shark proves to be locked.
    buttonGO->SetActive(false);
    if (const Ref<PackLocalStoreProduct> shown = pack()) {
        nameLabel->SetText(shown->PackName());
    } else {
        GetGameObject()->SetActive(false);  // the store has no such pack
    }
}

// Follows the shark's lock every frame, so the marker goes away soon after the shark is unlocked.
// A pack without sharks keeps the marker hidden as Awake left it.
void QRVIAPShark::Update() {
    const Ref<PackLocalStoreProduct> shown = pack();
    if (!shown || shown->Goods().Sharks().empty()) return;
    const bool locked = IsLockedForPlay(shown->Goods().Sharks().front());
    // Switches the object only when its state differs, which spares a needless SetActive in each
    // frame.
    if (buttonGO->ActiveSelf() != locked) buttonGO->SetActive(locked);
}

// A menu given through setup is asked first. Otherwise the nearest QRVMenu above this object is
// asked, and with neither of them the click goes through.
bool QRVIAPShark::IsHolderBlocked() const {
    if (menu) return menu->IsMenuTouchBlocked();
    const Handle<QRVMenu> overlay = GetComponentInParent<QRVMenu>();
    return overlay && overlay->IsMenuTouchBlocked();
}

void QRVIAPShark::clicked() {
    if (IsHolderBlocked()) return;
    const Ref<PackLocalStoreProduct> shown = pack();
    if (!shown) return;
    // The menu is opened first and then filled, since setup works on the opened menu's own
    // widgets.
    MenuManager::Instance()->openMenuDino()->setup(shown);
}

}  // namespace QRV
