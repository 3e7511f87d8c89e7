#pragma once

#include "shop/iap/ILocalStoreProduct.h"
#include "ui/framework/UIPopup.h"

/// Offers the one product that covers a missing amount.
class Popup_IAP_TopUp : public UIPopup {
public:
    void Setup(bool /*isGem*/, int /*amountNeeded*/) { PENDING(); }
    Ref<Tarvo::IAP::ILocalStoreProduct> mProduct;
};
