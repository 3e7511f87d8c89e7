#pragma once

#include "foundation/Prelude.h"

/// Turns its object steadily about its own axes.
class SpinTransform : public Component {
public:
    Vector3 SpinAmount() const { return spinAmount; }
    void SetSpinAmount(Vector3 degreesPerSecond) { spinAmount = degreesPerSecond; }

private:
    void Update() override { GetTransform()->Rotate(spinAmount * Time::Delta()); }

    Vector3 spinAmount{};

    REGISTERED(SpinTransform, Component);
};
