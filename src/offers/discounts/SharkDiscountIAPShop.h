#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class SharkDiscount;
class UIPopup;
enum class SharkType : int;

/// A shop popup's panel for one shark on sale: its picture, name, cut and time left, and a button that goes to it.
class SharkDiscountIAPShop : public Component {
public:
    void Setup(const Ref<SharkDiscount>& discount, const Handle<UIPopup>& popup);
    void OnButton_GoForIt();

    Handle<Image> m_sharkImage;
    Handle<Label> m_sharkName;
    Handle<Label> m_percentage;
    Handle<Label> m_timer;

private:
    void Update() override;

    Ref<SharkDiscount> m_sharkDiscount;
    SharkType m_sharkType{-1};
    int mDiscountFrom0To100 = 0;
    Handle<UIPopup> m_popup;

    REGISTERED(SharkDiscountIAPShop, Component);
};
