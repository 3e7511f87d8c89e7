#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
namespace TarvoAnalytics {
enum class EIAPOrigin : int;
enum class EOfferAction : int;
enum class EOfferOrigin : int;
}  // namespace TarvoAnalytics
class AdsFreeOfferLocalStoreProduct;

/// Offers the pack that switches adverts off, with its price and a buy button, or as information only.
class Popup_AdsFreeOffer : public UIPopup {
public:
    void Setup(const Ref<AdsFreeOfferLocalStoreProduct>& product, TarvoAnalytics::EIAPOrigin origin,
               bool showBuyButton);
    void OnButton_Buy();

    Handle<GameObject> m_buyButton;
    Handle<GameObject> m_purchasedLabel;
    Handle<Label> m_valueLabel;

private:
    void Awake() override;
    void OnDestroy() override;
    void Report(TarvoAnalytics::EOfferAction action) const;

    Ref<AdsFreeOfferLocalStoreProduct> m_adsFreeOfferProduct;
    TarvoAnalytics::EIAPOrigin mOrigin{};
    TarvoAnalytics::EOfferOrigin mOriginForOffer{1};  // EndGameInterstitial
    bool m_purchased = false;

    REGISTERED(Popup_AdsFreeOffer, UIPopup);
};
