#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class RawImage;
}  // namespace engine
namespace Tarvo::IAP {
class ILocalStoreProduct;
}
class ButtonAddOns;
class UIPopup;

/// One pack card of a store row: a coin or gem pack's amount, price, value bonus, tag, chest and double-first-purchase
/// mark. Its buy button hands the pack to the store that owns the card.
class UIIAPInfoView : public Component {
public:
    static constexpr const char* DOUBLE_REWARD_TO_FIRST_CHARGE = "DOUBLE_REWARD_TO_FIRST_CHARGE";

    /// `index` is the product's place in its configured list, which picks the chest and the popular tag.
    void Setup(const Ref<Tarvo::IAP::ILocalStoreProduct>& product, const Handle<UIPopup>& store, int index);
    void OnButton_Buy();
    void RefreshDoubleMark();
    /// The percent more that this pack gives for its price than the first of its list, in steps of 5.
    static int ValueBonus(float amountPerPrice, float baseAmountPerPrice);

    Handle<GameObject> m_priceDiscount;
    Handle<GameObject> m_price;
    Handle<Label> m_discountLabel;
    Handle<Label> m_amountGemsLabel;
    Handle<Label> m_amountCoinsLabel;
    Handle<Image> m_amountIcon;
    Handle<Image> m_currencyIcon;
    Handle<Label> m_priceLabel;
    Ref<Tarvo::IAP::ILocalStoreProduct> m_iapProduct;
    Handle<GameObject> m_bestValue;
    Handle<UIPopup> mPopupStore;
    Handle<RawImage> doubletipsIcon;

    REGISTERED(UIIAPInfoView, Component);
};

/// The button of one rewarded video: how many are left under the limit, and the wait for the next.
class IAPAdsButtonView : public Component {
public:
    void Setup(int adsLeft, int secondsLeft);

    Handle<Label> m_textLabel;
    Handle<Label> m_timeLeftLabel;
    Handle<Label> m_adsLeftLabel;
    Handle<GameObject> m_adsLeftIcon;
    Handle<GameObject> m_videoIcon;
    Handle<ButtonAddOns> m_buttonAddOns;
    Handle<Transform> m_currencyRect;

private:
    void Update() override;
    void RefreshCountdown();

    int mAdsLeft = 0;
    float mSecondsLeft = 0;
    float mRefreshRate = 0;

    REGISTERED(IAPAdsButtonView, Component);
};
