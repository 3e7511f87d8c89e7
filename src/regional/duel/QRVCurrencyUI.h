#pragma once

#include "foundation/Prelude.h"

namespace QRV {

class QRVQuantities;

/// What one side of a duel receives, on the result screen: coins or gems and duel points, each hidden when there are
/// none, and flown to their counters when paid.
class QRVCurrencyUI : public Component {
public:
    /// A `point` of 0 hides the points, an `amount` of 0 the coins or gems.
    void showQuantities(int amount, bool isGem, bool step, int point);
    /// Flies what is shown to the currency bar and to the menu's points counter.
    void showEffect();

    Handle<GameObject> coin;
    Handle<GameObject> gem;
    Handle<QRVQuantities> quantities;
    Handle<QRVQuantities> pointAmount;
    Handle<Transform> point;

private:
    REGISTERED(QRVCurrencyUI, Component);
};

}  // namespace QRV
