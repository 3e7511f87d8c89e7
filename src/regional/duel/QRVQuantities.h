#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace QRV {

/// A number on its label that counts to a new amount over 0.8 seconds, or jumps to it; with group separators.
class QRVQuantities : public Component {
public:
    static constexpr float limitTime = 0.8f;

    /// With `step` it counts from the number shown; without, it jumps.
    void setQuantities(int amount, bool step);
    void updateQuantities();
    int amount() const { return tarAmount; }

    int curAmount = 0;
    int tarAmount = 0;
    int oriAmount = 0;
    float totalTime = 0;
    Handle<Label> quantities;

private:
    void Awake() override;
    void Update() override;

    REGISTERED(QRVQuantities, Component);
};

}  // namespace QRV
