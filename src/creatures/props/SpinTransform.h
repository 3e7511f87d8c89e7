#pragma once

#include "foundation/Prelude.h"

/// Turns its object steadily about its own axes.
class SpinTransform : public Component {
public:
    Vector3 SpinAmount() const { return spinAmount; }
    void SetSpinAmount(Vector3 degreesPerSecond) { spinAmount = degreesPerSecond; }

private:
    void Awake() override { m_cachedTransform = GetTransform(); }
    void Update() override { m_cachedTransform->Rotate(spinAmount * Time::Delta()); }

    Vector3 spinAmount{};  // degrees a second about each axis
    Handle<Transform> m_cachedTransform;

    REGISTERED(SpinTransform, Component);
};
