#pragma once

#include "foundation/Prelude.h"
#include "run/effects/ParticleID.h"

namespace engine {
class ParticleSystem;
}

/// A pooled particle effect on loan. It goes back to its pool by itself when its life ends or its parent goes.
class Emitter : public Component {
public:
    CLASS_ENUM(State, alive, dying, dead, pause);

    static constexpr float InfiniteLife = kInfinity;

    ParticleID id() const { return m_id; }
    bool isPlaying() const { return m_state == State::alive || m_state == State::dying; }
    bool isPaused() const { return m_state == State::pause; }

    void Init(ParticleID id, bool underWaterOnly);
    void OnSpawn(float initLifeTime, bool requireParent);
    void SwitchOn();
    /// Lets the live particles finish. It does nothing to a paused emitter.
    void SwitchOff();
    void Pause();
    void UnPause();
    /// Back to the pool at once.
    void Kill();
    void CheckUnderWaterState();

    State m_state = State::dead;
    /// Keeps the emitter at its parent's origin plus an offset that does not turn with the parent.
    bool m_useWorldSpaceOffset = false;
    Vector3 m_worldSpaceOffset = kZero3;

private:
    void Update() override;
    void UpdateAlive();
    bool IsFinished() const;
    bool HasLostParent() const;

    Handle<Transform> m_transform;
    ParticleID m_id = ParticleID::none;
    std::vector<Handle<ParticleSystem>> m_ps;
    float m_lifeTime = 0;
    bool m_requireParent = false;
    bool m_underWaterOnly = false;

    REGISTERED(Emitter, Component);
};
