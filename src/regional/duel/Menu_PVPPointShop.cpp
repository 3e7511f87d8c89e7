/*
 * Shows a fixed number of shop offers and turns taps on them into purchases or item details. The
 * menu copies one hidden template view per offer at Start; each view forwards its taps to the menu
 * with the item it was last given. The item calls back once it is bought, and the menu then sorts
 * the offers again, refills every view and refreshes the point total.
 */
#include "regional/duel/Menu_PVPPointShop.h"

#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/NarrowPlacement.h"
#include "regional/duel/PointShopItem.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointAmount.h"
#include "regional/duel/QRVPointShopManager.h"
#include "sharks/SharkType.h"
#include "ui/framework/EMenuType.h"
#include "ui/framework/MenuManager.h"

namespace QRV {
namespace {

constexpr Vector2 kSharkIconSize{120, 120};
constexpr Vector2 kItemIconSize{100, 100};
constexpr float kItemIconRaise = 10;  // the effects line sits under an item's picture

}  // namespace

REGISTER(QRVPVPPointShopView) {
    FIELD(m_textName);
    FIELD(m_shop);
    FIELD(icon);
    FIELD(m_textItemInfo);
    FIELD(m_owen);
    FIELD(m_textAmount);
    OPTIONAL_FIELD(m_itemModel);
    MESSAGE(OnInfoClicked);
    MESSAGE(OnBuyClicked);
}

REGISTER(Menu_PVPPointShop) {
    FIELD(m_qrvPVPPointShopView);
    FIELD(m_shopviewParentGrid);
    FIELD(m_pointsCorner);
    MESSAGE(OnGetPointsClicked);
    MESSAGE(OnBackButtonClicked);
    MESSAGE(OnPageNext);
    MESSAGE(OnPagePrevious);
}

void QRVPVPPointShopView::Awake() {
    // The label's parent is what gets hidden for sharks, so anything placed around the effects
    // text goes with it.
    itemInfo = m_textItemInfo->GetTransform()->Parent()->GetGameObject();
    // The current menu can be of another type; the shop is then looked up among the parents,
    // inactive ones included.
    menu = MenuManager::Instance()->GetCurrentMenu().As<Menu_PVPPointShop>();
    if (!menu) menu = GetComponentInParent<Menu_PVPPointShop>(Inactive::Include);
}

void QRVPVPPointShopView::Step(const Ref<PointShopItem>& shopItem) {
    item = shopItem;
    // A position without a ready item hides its whole view. The item is replaced before this
    // check, so a view does not hold on to the offer it showed earlier.
    if (!item || !item->isReady()) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    m_textAmount->SetText(item->priceFormat());
    const bool owned = item->isOwned();
    m_shop->SetActive(!owned);
    m_owen->SetActive(owned);
    m_textName->SetText(item->nameLocalized());
    m_textItemInfo->SetText(item->attributeLocalized());
    const bool shark = item->isShark();
    itemInfo->SetActive(!shark);
    icon->SetSprite(item->iconSprite());
    const Handle<RectTransform> place = RectTransform::Require(*icon);
    place->SetSizeDelta(shark ? kSharkIconSize : kItemIconSize);
    // Only the height changes, x stays as laid out: a shark gets 120 by 120 at y 0, an item 100 by
    // 100 at y 10.
    place->SetAnchoredPosition(Vector2(place->AnchoredPosition().x, shark ? 0 : kItemIconRaise));
}

void QRVPVPPointShopView::OnInfoClicked() {
    if (menu && item) menu->OnInfo(item);
}

void QRVPVPPointShopView::OnBuyClicked() {
    if (menu && item) menu->OnBuy(item);
}

void Menu_PVPPointShop::Awake() {
    MenuPoint::Awake();
    hideCurrencies();
    // The template itself is not an offer; ResortItems switches on the copies made from it.
    m_qrvPVPPointShopView->GetGameObject()->SetActive(false);
    PlacePointsInTheCorner();
}

void Menu_PVPPointShop::PlacePointsInTheCorner() {
    if (const Handle<NarrowPlacement> narrow = pointAmount->GetComponent<NarrowPlacement>()) narrow->SetEnabled(false);
    pointAmount->GetTransform()->SetParent(m_pointsCorner, false);
    const Handle<RectTransform> place = RectTransform::Require(*pointAmount);
    // Corner anchors with both offsets at zero stretch the amount over the whole of its new
    // parent, whatever size that has.
    place->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    place->SetOffsetMin(Vector2(0, 0));
    place->SetOffsetMax(Vector2(0, 0));
}

void Menu_PVPPointShop::Start() {
    pointShopItems.clear();
    for (int i = 0; i < kOffers; ++i) {
        const Handle<QRVPVPPointShopView> view = Instantiate(m_qrvPVPPointShopView, m_shopviewParentGrid);
        view->GetGameObject()->SetName("Offer" + std::to_string(i));
        view->GetTransform()->SetLocalPosition(Vector3(0));
        view->GetTransform()->SetLocalScale(Vector3(1));
        view->menu = this;
        // The index in this list is the offer's rank: view i shows what the manager holds at
        // position i.
        pointShopItems.push_back(view);
    }
    ResortItems();
    pointAmount->updateAmount();
}

void Menu_PVPPointShop::ResortItems() {
    const Handle<QRVPointShopManager> shop = QRVPointShopManager::Instance();
    // Sorting comes first because the items are then fetched by position.
    shop->resortItems();
    for (size_t i = 0; i < pointShopItems.size(); ++i) {
        // Step uses itemInfo, which Awake sets, so a view must have woken before it is filled.
        // Step hides it again if there is nothing to show.
        pointShopItems[i]->GetGameObject()->SetActive(true);
        pointShopItems[i]->Step(shop->getItemAt(static_cast<int>(i)));
    }
}

void Menu_PVPPointShop::OnBuy(const Ref<PointShopItem>& item) {
    if (IsMenuTouchBlocked()) return;
    // Nothing is refreshed here; that waits for OnBought.
    item->buy({this, &Menu_PVPPointShop::OnBought});
}

void Menu_PVPPointShop::OnBought() {
    // A purchase can change the order as well as the owned mark, so all views are filled anew and
    // not just the one tapped.
    ResortItems();
    pointAmount->updateAmount();
}

void Menu_PVPPointShop::OnInfo(const Ref<PointShopItem>& item) {
    if (IsMenuTouchBlocked()) return;
    item->showItemInfo();
}

void Menu_PVPPointShop::OnGetPointsClicked() {
    if (IsMenuTouchBlocked()) return;
    QRVTracking::Instance()->clickWantPoint("Shop");
    QRVPVPManager::Instance()->TryOpenPVPMenu();
}

void Menu_PVPPointShop::OnBackButtonClicked() {
    if (IsMenuTouchBlocked()) return;
    // A player who came from the lobby goes back there; from elsewhere the way leads to the main
    // menu with no shark named.
    if (MenuManager::Instance()->lastMenu == EMenuType::Menu_PVP) return QRVPVPManager::Instance()->TryOpenPVPMenu();
    MenuManager::Instance()->backMain(SharkType::none);
}

}  // namespace QRV
