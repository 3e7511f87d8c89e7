#pragma once

#include "foundation/Prelude.h"

/// A trigger volume that, a moment after the shark has entered, pushes it along the volume's up axis until it leaves.
class ExternalBoostTrigger : public Component {
public:
    void EnterElevatorVortex();

private:
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnTriggerExit(Handle<Collider> other) override;

    float m_entranceDelay = 1;
    float m_boostMagnitude = 100;

    REGISTERED(ExternalBoostTrigger, Component);
};
