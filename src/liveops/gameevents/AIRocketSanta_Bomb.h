#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

/// A bomb dropped from the air. It falls, splashes into the sea, is held up more the deeper it sinks, and fades out
/// once it is deep enough or has been about for a while. What it does to the shark is up to its template.
class AIRocketSanta_Bomb : public Component {
public:
    float m_gravityScale = 1;
    float m_buoyancy = 20;          // upward acceleration per unit of depth
    float m_buoyancyMaxDepth = 20;  // units; deeper adds no more
    float m_fadeOutDepth = 5;       // units

    bool doneFallSplash() const { return m_doneFallSplash; }

private:
    void Start() override;
    void Update() override;
    void FadeOut();

    bool m_doneFallSplash = false;
    float m_killTimer = 0;  // seconds above the fade-out depth
    Handle<RigidBody> m_cachedRigidbody;

    REGISTERED(AIRocketSanta_Bomb, Component);
};
