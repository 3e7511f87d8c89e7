#pragma once

#include "shop/iap/ILocalStoreProduct.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// Opens when coins or gems are short for something: it recommends the one pack that covers the shortfall and sells
/// it on the spot, or sends the player on to the whole store.
class Popup_IAP_TopUp : public UIPopup {
public:
    /// Which pack covers the shortfall: the smallest that does, else the largest; the first of equals either way. The
    /// second is the place whose chest it shows, which is the last place when none covers it. -1 for no packs.
    static std::pair<int, int> ChoosePack(const std::vector<int>& amounts, int shortfall);

    void Setup(bool isGem, int amountNeeded);
    void OnButton_PurchaseIapPack();
    void OnButton_OpenIapShop();

    Handle<Label> m_TxtMessage;
    Handle<Label> m_message;
    Handle<Image> m_iapPackImage;
    Handle<Label> m_iapPackAmount;
    Handle<Image> m_iapPackAmountGem;
    Handle<Image> m_iapPackAmountCoin;
    Handle<Label> m_iapPackPrice;
    Handle<GameObject> m_coinsShopIcon;
    Handle<GameObject> m_gemsShopIcon;
    bool mIsGem = false;
    int mAmountNeeded = 0;
    Ref<Tarvo::IAP::ILocalStoreProduct> mProduct;

    REGISTERED(Popup_IAP_TopUp, UIPopup);
};
