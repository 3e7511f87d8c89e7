#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

/// Paints the price on a buy button red while the player cannot pay it, and in the label's own colour once they can.
/// The balance is looked at every frame, since it changes while a screen shows, by a top-up or by another purchase.
class AffordablePrice : public Component {
public:
    /// From now on the label shows that price.
    static void Watch(const Handle<Label>& label, int64_t price, bool inGems);
    /// The label shows something other than a price again.
    static void Forget(const Handle<Label>& label);

    Color m_shortColor = Color::FromRgb(0xff4a4a);

private:
    void Start() override;
    void Update() override;
    void Paint(bool affordable);

    Handle<Label> m_label;
    Color m_ownColor;
    int64_t m_price = 0;
    bool m_inGems = false;
    std::optional<bool> m_shownAffordable;

    REGISTERED(AffordablePrice, Component);
};
