#pragma once

#include "shop/catalog/ShopItem.h"

/// The shop's catalogue, before the regional items are added.
class Content_ShopItems : public Asset {
public:
    std::vector<Ref<ShopItem>> mShopItems;

    REGISTERED(Content_ShopItems, Asset);
};

/// The same shape under its older name; nothing reads it.
class Settings_ShopItems : public Content_ShopItems {
    REGISTERED(Settings_ShopItems, Content_ShopItems);
};
