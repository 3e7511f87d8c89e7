#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
enum class ECloseAction : int;

namespace QRV {

class PackLocalStoreProduct;
class QRVShowSharkInfo;

/// A shark pack with coins and gems, in the main menu's gift-shark popup.
class IAPPackSharkCoinGem : public Component {
public:
    void setup(const Ref<PackLocalStoreProduct>& pack);
    void onAcceptBuyClick();

    Handle<Label> description;
    Handle<QRVShowSharkInfo> sharkInfoButton;
    Handle<Image> sharkImage;
    Handle<Image> gemImage;
    Handle<Image> coinImage;
    Handle<Label> sharkName;
    Handle<Label> oldPrice;
    Handle<Label> price;
    Handle<Label> gems;
    Handle<Label> coins;
    Ref<PackLocalStoreProduct> packLocalStoreProduct;

    REGISTERED(IAPPackSharkCoinGem, Component);
};

/// A shark's pack with its picture, or a tip when the store does not sell it (yet).
class Popup_HolidayPack : public Component {
public:
    void Step(const Ref<PackLocalStoreProduct>& pack);
    void OnBuyButtonClick();

    Handle<Label> discount;
    Handle<Label> sharkName;
    Handle<Label> description;
    Handle<Label> oldPrice;
    Handle<Label> price;
    Handle<GameObject> noProductTip;
    Handle<GameObject> content;
    Handle<QRVShowSharkInfo> sharkInfo;
    Handle<Image> sharkSprite;
    Ref<PackLocalStoreProduct> product;

    REGISTERED(Popup_HolidayPack, Component);
};

/// A main-menu button for one shark's pack. It goes for good once any of the pack's sharks can be bought or played.
class IAPPackButtonViaShark : public Component {
public:
    void onClick();
    /// The main menu's chooser of promotions drew this pack.
    void OnGreatWhiteSharkPanelFun() { onClick(); }

    Handle<Label> xDiscount;
    Handle<Label> packName;
    std::string productID;
    Ref<PackLocalStoreProduct> product;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowPack();
    void OnPackClosed(ECloseAction action);

    REGISTERED(IAPPackButtonViaShark, Component);
};

}  // namespace QRV
