#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class SharkDiscount;

/// The badge that shows a discount on a buy button: its percentage, the shark's picture and the time left. It hides
/// and lets go of its discount once the discount ends or the shark is bought.
class SharkDiscountView : public Component {
public:
    /// Shows the gem cut with `showGems`, else the coin cut; none hides the badge.
    void Setup(const Ref<SharkDiscount>& discount, bool showGems);
    bool HasDiscount() const { return m_discount != nullptr; }
    const Ref<SharkDiscount>& Discount() const { return m_discount; }
    void OnButton_SharkDiscount();

    Handle<Label> m_discountLabel;
    Handle<Label> m_TimeLeftLabel;
    Handle<Image> m_sharkImage;
    bool m_isSharkDiscountButton = false;

private:
    void Awake() override;
    void Update() override;
    void Refresh();

    Ref<SharkDiscount> m_discount;

    REGISTERED(SharkDiscountView, Component);
};

/// "-25%": a fraction shown as a whole percentage, cut toward zero in single precision.
std::string DiscountPercentText(float fraction);
/// The time left, or the last-chance text in its final second.
std::string DiscountTimeLeftText(const SharkDiscount& discount);
