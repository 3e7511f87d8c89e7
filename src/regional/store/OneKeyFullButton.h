#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}
class QRVEvolveAttribute;
class SharkRecord;

namespace QRV {

/// Offers the store's product that raises a shark's three upgrades to level five at once.
class OneKeyFullButton : public Component {
public:
    static constexpr int kFullLevel = 5;

    static bool canShow(const SharkRecord& shark);
    /// Nothing when there is nothing to offer. `afterPurchase` runs once the product has been paid for.
    static Handle<OneKeyFullButton> create(const Handle<Transform>& parent, Ref<SharkRecord> shark,
                                           Action<> afterPurchase);
    /// Hides the button if it has nothing left to offer, and says whether this call did so.
    bool hide();
    void onClick();

    Ref<SharkRecord> stats;
    Action<> callback;

private:
    void AskToBuy();

    REGISTERED(OneKeyFullButton, Component);
};

/// The question that the one-key button asks: the levels now, the levels afterwards, and the price.
class Popup_QRVSharkUpgrade : public Component {
public:
    void Setup(const SharkRecord& shark, std::string price);

    Handle<Label> priceLabel;
    Handle<QRVEvolveAttribute> bite, speed, boost;
    Handle<QRVEvolveAttribute> biteR, speedR, boostR;

private:
    void Start() override;

    REGISTERED(Popup_QRVSharkUpgrade, Component);
};

}  // namespace QRV
