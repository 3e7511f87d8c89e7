#pragma once

#include "foundation/Prelude.h"

/// A burning footprint that a walking shark leaves on land. For its short life it kills what it touches for the shark,
/// and every creature that it touches fills the shark's ability meter.
class FireTrailController : public Component {
public:
    float m_time = 1;  // seconds
    float timeElapsed = 0;

private:
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;

    REGISTERED(FireTrailController, Component);
};
