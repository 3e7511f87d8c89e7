#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
}

/// A cloud of ink that poisons the shark that swims into it, and is gone once its particles have faded.
class InkController : public Component {
public:
    Handle<ParticleSystem> m_particle;
    float m_poisonRate = 5;  // damage a second
    float m_poisonTime = 2.5f;
    Color m_poisonTint{0.1f, 1, 0.1f, 1};

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;

    REGISTERED(InkController, Component);
};
