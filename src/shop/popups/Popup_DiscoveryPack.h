#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace TarvoAnalytics {
enum class EIAPOrigin : int;
}
class DiscoveryPack;

/// One item that a discovery pack gives.
class DiscoveryPackView : public Component {
public:
    Handle<Image> m_shopItemSprite;
    Handle<Label> m_shopItemNameLabel;
    Handle<Label> m_shopItemPropertyLabel;

    REGISTERED(DiscoveryPackView, Component);
};

/// Offers one discovery pack: the item it is for, its three or four items, and its price.
class Popup_DiscoveryPack : public UIPopup {
public:
    void Setup(const Ref<DiscoveryPack>& pack, TarvoAnalytics::EIAPOrigin origin);
    void OnButton_AcceptClicked();

    Handle<Label> m_descriptionLabel;
    Handle<Label> m_priceLabel;
    Handle<GameObject> m_panel3Pills;
    Handle<GameObject> m_panel4Pills;

private:
    Ref<DiscoveryPack> mPack;
    TarvoAnalytics::EIAPOrigin mOrigin{};

    REGISTERED(Popup_DiscoveryPack, UIPopup);
};
