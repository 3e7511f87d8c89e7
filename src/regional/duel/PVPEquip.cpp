/*
 * Runs the equip screen before a duel: it shows the shark, fills a strip with the protective items
 * that shark may use, and starts the run once. Each strip cell reports back through a delegate, to
 * onBuy for a purchase or onShowInfo for the details popup. The play button and the countdown both
 * end in StartRun, the countdown by way of a wait for popups and spinners. setup must run after
 * the serialized handles are in place, since it uses the countdown, the loader and the strip's
 * content at once.
 */
#include "regional/duel/PVPEquip.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "regional/duel/QRVCountdownRealtime.h"
#include "regional/duel/QRVSharkPosition.h"
#include "regional/duel/SharkLoader.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/widgets/QRVTipText.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr const char* kItemCellPath = "UIPrefabs/Nested/Nested_edit_item_scroll";
// Both limits are inclusive and compare with the shark's enum number, so reordering SharkType
// would change who is offered what.
constexpr int kLastAntidoteShark = 4;    // greatWhite
constexpr int kLastFlakJacketShark = 5;  // megalodon

}  // namespace

REGISTER(PVPEquip) {
    FIELD(sharkLoader);
    FIELD(countdownRealtime);
    FIELD(left);
    FIELD(right);
    FIELD(scrollViewContent);
    MESSAGE(onButtonPlay);
    MESSAGE(onButtonLeft);
    MESSAGE(onButtonRight);
    MESSAGE(OnBackButtonClicked);
}

// A shark numbered 4 is offered both kinds, 5 only flak jackets, and 6 or above nothing, which
// leaves the strip empty.
bool PVPEquip::shopItemCanBePopulated(const ShopItem& item, SharkType sharkType) {
    const int type = static_cast<int>(sharkType);
    return (item.itemtype == ShopItem::ItemType::Antidote && type <= kLastAntidoteShark) ||
           (item.itemtype == ShopItem::ItemType::FlakJacket && type <= kLastFlakJacketShark);
}

void PVPEquip::Awake() {
    QRV::Menu::Awake();
    GetComponentInChildren<QRV::MenuBase>(Inactive::Include)->hideBackButton();
    countdownRealtime->CountdownComplete += {this, &PVPEquip::OnCountdownComplete};
}

void PVPEquip::OnDestroy() {
    // The countdown may be destroyed before this menu, hence the check; otherwise it must not keep
    // a handler to a menu that is gone.
    if (countdownRealtime) countdownRealtime->CountdownComplete.RemoveAll(this);
}

void PVPEquip::setup(SharkType sharkType) {
    countdownRealtime->setCountdownTime(countdownSeconds);
    sharkLoader->showShark(sharkType, QRVSharkPosition::center(sharkType));
    const Handle<MenuEdit_ItemView> cellTemplate = Resources::Load<MenuEdit_ItemView>(kItemCellPath);
    // The countdown and the shark are set up by now, so a missing prefab costs only the strip.
    if (!cellTemplate) return;
    int n = 0;
    for (const Ref<ShopItem>& item : Rozu::_Instance->_ShopManager->m_shopItems) {
        // Skipped items do not advance n, so the cells stay next to each other without gaps.
        if (!shopItemCanBePopulated(*item, sharkType)) continue;
        const Handle<MenuEdit_ItemView> cell = Instantiate(cellTemplate, scrollViewContent);
        cell->GetGameObject()->SetName(Concat("Item_", Text::Replace(item->id, " ", "")));
        cell->m_shopItem = item;
        cell->m_shopItemIndex = n;
        cell->UpdateButton();
        // The cell calls back with itself as the argument, so one pair of handlers serves the
        // whole strip.
        cell->shopItemButtonDelegate =
            MenuEdit_ItemView::ShopItemButtonDelegate{{this, &PVPEquip::onBuy}, {this, &PVPEquip::onShowInfo}};
        const float width = RectTransform::Require(*cell)->Width();
        // Cells are placed by hand from left to right: with a width of 200 the first three stand
        // at x = 0, 200 and 400.
        cell->GetTransform()->SetLocalPosition(Vector3(static_cast<float>(n) * width, 0, 0));
        ++n;
    }
}

void PVPEquip::onButtonPlay() {
    if (!IsMenuTouchBlocked()) StartRun();
}

void PVPEquip::onButtonLeft() { static_cast<void>(IsMenuTouchBlocked()); }

void PVPEquip::onButtonRight() { static_cast<void>(IsMenuTouchBlocked()); }

void PVPEquip::OnCountdownComplete() { StartRoutine(StartWhenFree()); }

// The countdown can end while a purchase or info popup is open, so the check is repeated each
// frame until both are gone. Pressing play meanwhile starts the run directly, and the later call
// to StartRun then does nothing.
Routine PVPEquip::StartWhenFree() {
    while (PopupManager::Instance()->IsPopupShowing() || QRV::ZQEAPI::isSpinnerRunning()) co_await NextFrame();
    StartRun();
}

void PVPEquip::StartRun() {
    // The exchange sets the flag and returns its old value in one step, so whichever of the button
    // and the countdown comes second is ignored.
    if (std::exchange(m_started, true)) return;
    QRV::ZQEAPI::startGame(/*checkShark=*/false);
}

void PVPEquip::onBuy(const Handle<MenuEdit_ItemView>& cell) {
    const ShopItem& item = *cell->m_shopItem;
    // The purchase charges the discounted price, so that is what the balance must cover; a free item needs no check.
    const int price = item.DiscountedPrice();
    if (price <= 0) return FinishPurchase(cell);
    BuyingProgress::Instance()->UpsellWithX(item.priceInGems > 0, price, TarvoAnalytics::ETopUpOrigin::BuyItem,
                                            {this, [this, cell](bool covered) {
                                                 // The answer may arrive after the strip is gone, so
                                                 // the captured cell is checked again before it is
                                                 // used.
                                                 if (covered && cell) FinishPurchase(cell);
                                             }});
}

// Grants one item and equips it automatically. The save follows both the purchase and the grant so
// that it holds the two together, and the button is refreshed only after the inventory has
// changed.
void PVPEquip::FinishPurchase(const Handle<MenuEdit_ItemView>& cell) {
    BuyingProgress::Instance()->BuyItem(cell->m_shopItem);
    Rozu::_Instance->_InventoryManager->AddItemToInventory(cell->m_shopItem->id, 1, true);
    Rozu::SaveGame();
    cell->UpdateButton();
    QRV::QRVTipText::show("QRV_BUY_SUCCESS");
}

void PVPEquip::onShowInfo(const Handle<MenuEdit_ItemView>& cell) {
    const Handle<Popup_BuyItem> popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(cell->m_shopItem);
    popup->ShowPopup({this, [cell](ECloseAction) {
                          // The popup can outlive the cell, and what it sold may alter the cell's
                          // button, so the button is refreshed on close if the cell still exists.
                          if (cell) cell->UpdateButton();
                      }});
}
