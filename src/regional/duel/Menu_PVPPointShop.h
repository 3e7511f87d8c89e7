#pragma once

#include "regional/duel/MenuPoint.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace QRV {

class Menu_PVPPointShop;
class PointShopItem;

/// One offer of the point shop: its picture, name, effects and price, and its buy button, or the owned mark.
class QRVPVPPointShopView : public Component {
public:
    void Step(const Ref<PointShopItem>& shopItem);
    void OnInfoClicked();
    void OnBuyClicked();

    Handle<Label> m_textName;
    Handle<GameObject> m_shop;
    Handle<Image> icon;
    Handle<Label> m_textItemInfo;
    Handle<GameObject> m_owen;
    Handle<Label> m_textAmount;
    Handle<GameObject> m_itemModel;
    Handle<GameObject> itemInfo;
    Handle<Menu_PVPPointShop> menu;
    Ref<PointShopItem> item;

private:
    void Awake() override;

    REGISTERED(QRVPVPPointShopView, Component);
};

/// The point shop: eight offers bought with duel points, offered first and cheapest first, and the way to the duel
/// lobby to earn more.
class Menu_PVPPointShop : public MenuPoint {
public:
    static constexpr int kOffers = 8;

    void ResortItems();
    void OnBuy(const Ref<PointShopItem>& item);
    void OnInfo(const Ref<PointShopItem>& item);
    void OnGetPointsClicked();
    void OnBackButtonClicked() override;
    void OnPageNext() {}
    void OnPagePrevious() {}

    Handle<QRVPVPPointShopView> m_qrvPVPPointShopView;
    Handle<Transform> m_shopviewParentGrid;
    Handle<Transform> m_pointsCorner;  // where the coins would be, which this menu hides
    std::vector<Handle<QRVPVPPointShopView>> pointShopItems;

private:
    void Awake() override;
    void Start() override;
    void OnBought();
    void PlacePointsInTheCorner();

    REGISTERED(Menu_PVPPointShop, MenuPoint);
};

}  // namespace QRV
