#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class UIPopup;

namespace QRV {

class PackLocalStoreProduct;
class QRVTimer;
struct ShopItemIAP;

/// Shows one regional pack and sells it. Its buy button closes the popup that holds it once the pack is paid.
class IAPPack : public Component {
public:
    void setup(const Ref<PackLocalStoreProduct>& pack);
    void onBuyClick();

protected:
    virtual void onSetup() {}
    virtual void onBuyClicked() {}
    virtual void onBuySuccess() {}
    /// What the store says the pack costs now, formatted; empty until it has said.
    std::string CurrentPrice() const;

    Ref<PackLocalStoreProduct> product;

    REGISTERED(IAPPack, Component);
};

/// One item row of a pack: its picture, name and amount, and what it would cost in the shop.
class UIGoodsItemBack : public Component {
public:
    void setup(const ShopItemIAP& item);

    Handle<Image> itemImage;
    Handle<Label> amount;
    Handle<Label> cost;

    REGISTERED(UIGoodsItemBack, Component);
};

/// A pack of shop items, a row each, which says what it pays back of the items that the player cannot carry.
class IAPPackBackItems : public IAPPack {
public:
    Handle<UIGoodsItemBack> itemBack;  // the first row, and the pattern of the others
    Handle<Label> description;
    Handle<Label> price;

private:
    void onSetup() override;

    Handle<Transform> itemsParent;  // found at the first set-up, which comes before the first frame

    REGISTERED(IAPPackBackItems, IAPPack);
};

/// A pack of coins and gems.
class IAPPackCoinGem : public IAPPack {
public:
    Handle<Label> coins;
    Handle<Label> gems;
    Handle<Label> description;
    Handle<Label> price;
    Handle<Image> coinImage;
    Handle<Image> gemImage;

private:
    void onSetup() override;

    REGISTERED(IAPPackCoinGem, IAPPack);
};

/// A starter pack that names its own product, greyed out once its shark is playable.
class IAPPackStarterItem : public IAPPack {
public:
    std::string pid;
    Handle<Label> discount;
    Handle<Label> packName;
    Handle<Label> originalPrice;
    Handle<Label> price;
    Handle<Label> description;
    Handle<Image> bg;

private:
    void Start() override;
    void onSetup() override;
    void onBuySuccess() override;
    bool CanBeBought() const;

    REGISTERED(IAPPackStarterItem, IAPPack);
};

/// A pack of one shop item that a live event sells, with a countdown to the event's end.
class QRVPopupPackShopItem : public IAPPack {
public:
    static constexpr const char* amountFormat = "<color=#FFEB04>{0}</color>X{1}";

    Handle<Label> price;
    Handle<Label> priceOriginal;
    Handle<QRVTimer> timer;
    Handle<Label> des1;
    Handle<Label> des2;
    Handle<Image> iconItem;
    Handle<Label> amountItem;
    Handle<Label> discount;

private:
    void onSetup() override;

    REGISTERED(QRVPopupPackShopItem, IAPPack);
};

}  // namespace QRV
