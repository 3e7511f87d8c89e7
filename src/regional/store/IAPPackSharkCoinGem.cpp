/*
 * Shows packs that contain a shark and sells them, both inside popups and through a main-menu
 * button. The button looks its pack up once at start; a click or a promotion draw then goes
 * through PopupManager to a popup, which is filled right after it opens. Both popup views keep the
 * pack they were filled with and pay through one shared helper, so they must be filled before
 * their buy handlers run. The way the popup is closed carries the outcome back: a paid pack closes
 * it as accepted, and the button logs other closings as cancelled.
 */
#include "regional/store/IAPPackSharkCoinGem.h"

#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/QRVSprite.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/menus/QRVMenu.h"
#include "regional/shell/widgets/SmallViews.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/PopupManager.h"

namespace QRV {
namespace {

constexpr float kSharkPictureGrowth = 2;

// Gives an empty text while the pack has no remote info, so setup() can fill its view before the
// store has answered.
std::string FormattedPrice(const PackLocalStoreProduct& pack) {
    const auto info = pack.RemoteProductInfo();
    return info ? info->FormattedPrice() : "";
}

Ref<Sprite> GalleryIcon(SharkType shark) { return MENUS::SharkIconsLoader::Instance()->Get(shark).GetOrDefault(); }

std::vector<SharkType> SharksOf(const PackLocalStoreProduct& pack) {
    const auto sharks = pack.Goods().Sharks();
    return {sharks.begin(), sharks.end()};
}

/// Buys the pack, and on payment tells the main menu and closes the popup that holds the view.
void Buy(const Ref<PackLocalStoreProduct>& pack, Handle<UIPopup> popup, const Component& owner) {
    // The lambda holds the pack by Ref, so the pack outlives the wait for the store, and tests the
    // popup handle because the popup may be gone by then. Results other than Purchased leave the
    // popup open. AcceptButton matters as the closing action: OnPackClosed would log a cancel for
    // any other.
    BuyingProgress::Instance()->BuyIAP(pack, {&owner, [pack, popup](BuyingProgress::Result result) {
                                                  if (result != BuyingProgress::Result::Purchased) return;
                                                  UIMenu_Main::onSharksBought(SharksOf(*pack));
                                                  if (popup) popup->Close(ECloseAction::AcceptButton);
                                              }});
}

}  // namespace

REGISTER(IAPPackSharkCoinGem) {
    FIELD(description);
    FIELD(sharkInfoButton);
    FIELD(sharkImage);
    FIELD(gemImage);
    FIELD(coinImage);
    FIELD(sharkName);
    FIELD(oldPrice);
    FIELD(price);
    FIELD(gems);
    FIELD(coins);
    MESSAGE(onAcceptBuyClick);
}

REGISTER(Popup_HolidayPack) {
    FIELD(discount);
    FIELD(sharkName);
    FIELD(description);
    FIELD(oldPrice);
    FIELD(price);
    FIELD(noProductTip);
    FIELD(content);
    FIELD(sharkInfo);
    FIELD(sharkSprite);
    MESSAGE(OnBuyButtonClick);
}

REGISTER(IAPPackButtonViaShark) {
    FIELD(xDiscount);
    FIELD(packName);
    FIELD(productID);
    MESSAGE(onClick);
}

void IAPPackSharkCoinGem::setup(const Ref<PackLocalStoreProduct>& pack) {
    packLocalStoreProduct = pack;
    // The view pictures the first shark alone, so the pack must hold at least one; a purchase
    // still reports all of them through SharksOf.
    const SharkType shark = pack->Goods().Sharks().front();
    const Goods& goods = pack->Goods();
    description->SetText(pack->Description());
    sharkInfoButton->sharkType = shark;
    sharkImage->SetSprite(GalleryIcon(shark));
    // The gem and coin pictures are chosen by the amounts, so they have to come from the same
    // goods as the two labels below.
    gemImage->SetSprite(QRVSprite::Instance()->gem(goods.Gems()));
    coinImage->SetSprite(QRVSprite::Instance()->coin(goods.Coins()));
    sharkName->SetText(Rozu::_Instance->_SharkStats->GetStats(shark)->LocalisedName());
    oldPrice->SetText(pack->OriginalPrice());
    price->SetText(FormattedPrice(*pack));
    gems->SetText("+" + std::to_string(goods.Gems()));
    coins->SetText("+" + std::to_string(goods.Coins()));
}

void IAPPackSharkCoinGem::onAcceptBuyClick() { Buy(packLocalStoreProduct, ZQEAPI::getUIPopup(GetTransform()), *this); }

void Popup_HolidayPack::Step(const Ref<PackLocalStoreProduct>& pack) {
    // A null pack is accepted here and counts as not sold. In that case the method stops after
    // switching to the tip, and product keeps its earlier value.
    const bool sold = pack && pack->RemoteProductInfo();
    noProductTip->SetActive(!sold);
    content->SetActive(sold);
    if (!sold) return;
    product = pack;
    const SharkType shark = pack->Goods().Sharks().front();
    sharkName->SetText(Rozu::_Instance->_SharkStats->GetStats(shark)->LocalisedName());
    sharkInfo->sharkType = shark;
    discount->SetText(pack->Discount());
    description->SetText(pack->Description());
    oldPrice->SetText(pack->OriginalPrice());
    price->SetText(FormattedPrice(*pack));
    sharkSprite->SetOverrideSprite(GalleryIcon(shark));
    // The growth applies to the current size, so it adds up if Step runs again on the same view: a
    // side of 100 becomes 200, then 400. ShowPack calls it once for each view it opens.
    const Handle<RectTransform> rectangle = RectTransform::Require(*sharkSprite);
    rectangle->SetSizeDelta(rectangle->SizeDelta() * kSharkPictureGrowth);
}

void Popup_HolidayPack::OnBuyButtonClick() {
    // Logged before the purchase starts, so the click counts whatever its result. Both lines need
    // the product that Step stores once it has found the pack on sale.
    QRVTracking::Instance()->IAPPackClick(product->AnalyticsName(), "PopupHolidayPack", "IAPPurchase");
    Buy(product, ZQEAPI::getUIPopup(GetTransform()), *this);
}

void IAPPackButtonViaShark::Start() {
    product = Tarvo::InAppPurchase::Instance()->GetByProductId(productID).As<PackLocalStoreProduct>();
    if (product) {
        xDiscount->SetText(product->Discount());
        packName->SetText(product->PackName());
    } else {
        GetGameObject()->SetActive(false);  // the store does not sell it
    }
    // Subscribes even without a product; a promotion draw then ends at the null check in onClick.
    // Deactivating the object does not end the subscription, so OnDestroy must remove this same
    // pair, or the manager would go on calling a destroyed component.
    QRVOnMainMenuOpenManager::Instance()->OnGreatWhiteSharkPanelFun +=
        {this, &IAPPackButtonViaShark::OnGreatWhiteSharkPanelFun};
}

void IAPPackButtonViaShark::OnDestroy() {
    QRVOnMainMenuOpenManager::Instance()->OnGreatWhiteSharkPanelFun -=
        {this, &IAPPackButtonViaShark::OnGreatWhiteSharkPanelFun};
}

// Checks the pack's sharks against the player's progress until one is no longer locked both ways.
// With two sharks, the first locked for play and purchase is skipped; if the second is locked for
// play but not for purchase, the button is hidden. Nothing in this class activates it again.
void IAPPackButtonViaShark::Update() {
    if (!product) return;
    const Ref<SharkStats> sharks = Rozu::_Instance->_SharkStats;
    for (const SharkType shark : product->Goods().Sharks()) {
        const SharkProgress& progress = sharks->GetStats(shark)->m_progress;
        if (progress.playLocked && progress.buyLocked) continue;
        if (GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(false);
        return;
    }
}

void IAPPackButtonViaShark::onClick() {
    // A button outside any QRVMenu has no menu to block it, so its click goes on.
    if (const auto menu = GetComponentInParent<QRVMenu>(); menu && menu->IsMenuTouchBlocked()) return;
    if (!product) return;
    QRVTracking::Instance()->IAPPackClick(product->AnalyticsName(), "MainMenu", "IAPShow");
    // ShowPack is handed over as a callback, so PopupManager decides when it runs. The event above
    // therefore counts the request and not an opened view.
    PopupManager::Instance()->tryOpenIAP({this, &IAPPackButtonViaShark::ShowPack});
}

void IAPPackButtonViaShark::ShowPack() {
    // Passes the packName key itself, while Start puts the translated text of PackName() on the
    // button.
    const Handle<GameObject> view = ZQEAPI::showOnPopup(TemplatePath::popupIAPPackShark, product->packName,
                                                        {this, &IAPPackButtonViaShark::OnPackClosed}, true);
    view->GetComponent<Popup_HolidayPack>()->Step(product);
}

void IAPPackButtonViaShark::OnPackClosed(ECloseAction action) {
    if (action != ECloseAction::AcceptButton) {
        QRVTracking::Instance()->IAPPackClick(product->AnalyticsName(), "PopupHolidayPack", "IAPCancel");
    }
}

}  // namespace QRV
