#pragma once

#include "ui/framework/UIPopup.h"

class ShopItem;

/// Shows one shop item, and offers it for sale.
class Popup_BuyItem : public UIPopup {
public:
    void Setup(const Ref<ShopItem>& /*item*/) { PENDING(); }
};
