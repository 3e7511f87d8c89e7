#pragma once

#include "sharks/SharkType.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class SharkDiscount;
class SharkDiscountView;

/// Shows a shark beside its evolved form, and sells the evolution. It closes with the accept action after a purchase.
class Popup_SharkEvolve : public UIPopup {
public:
    /// `discount` may be empty.
    void Setup(SharkType basicShark, Ref<SharkDiscount> discount);
    void OnButton_Buy();

private:
    Handle<Image> m_normalShark;
    Handle<Image> m_evolvedShark;
    Handle<Label> m_normalSharkName;
    Handle<Label> m_evolvedSharkName;
    Handle<Label> m_priceAmount;
    Handle<Image> m_currencyIcon;
    Handle<SharkDiscountView> m_discountView;
    Ref<SharkDiscount> mSharkDiscount;
    SharkType mEvolvedSharkType = SharkType::none;

    REGISTERED(Popup_SharkEvolve, UIPopup);
};
