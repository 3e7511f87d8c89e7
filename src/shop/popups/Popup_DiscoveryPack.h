#pragma once

#include "ui/framework/UIPopup.h"

class DiscoveryPack;

/// Offers one discovery pack.
class Popup_DiscoveryPack : public UIPopup {
public:
    CLASS_ENUM(EOrigin, ShopItemsPanel);

    void Setup(const Ref<DiscoveryPack>& /*pack*/, EOrigin /*origin*/) { PENDING(); }
};
