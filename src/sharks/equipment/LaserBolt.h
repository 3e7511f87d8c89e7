#pragma once

#include "foundation/Prelude.h"
#include "run/effects/ParticleID.h"

class LaserHat;

/// A bolt of light that stuns, or for an ice bolt freezes, the first thing that it crosses, and is gone. One that
/// crosses nothing is gone once it leaves the camera's keep-alive bounds.
class LaserBolt : public Component {
public:
    /// A bolt from the level's shooters has no hat.
    void Init(const Handle<LaserHat>& shooter, float stunTime);

    float m_stunTime = 0;  // seconds
    Handle<LaserHat> m_shooter;
    ParticleID m_particleId = ParticleID::laserHit;
    bool m_isIce = false;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void StartAtSpawnPoint();
    void Hit(const Handle<Collider>& collider, Vector3 point);

    Handle<Transform> m_transform;
    Vector3 m_lastPos{};  // where it was on the previous frame

    REGISTERED(LaserBolt, Component);
};
