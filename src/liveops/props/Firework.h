#pragma once

#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
}
namespace Tarvo {
class Player;
}

/// A firework trail that burns while the shark boosts. When the boost ends it bangs, and now and then pays a coin or,
/// more rarely, a gem.
class Firework : public Component {
public:
    void EnableFireworksParticles();
    void DisableFireworksParticles();

    std::vector<Handle<ParticleSystem>> particleSystems;
    Handle<Tarvo::Player> m_player;
    bool fireworksOn = false;
    Handle<GameObject> m_trail;
    float m_rewardGemsChance = 0.1f;
    float m_rewardCoolDown = 8;  // seconds
    float m_rewardCoolDownTimer = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Reward();

    REGISTERED(Firework, Component);
};

/// A firework that bursts again every few seconds while the shark is in a gold rush.
class FireworkLooper : public Component {
public:
    void ToogleFireworksParticles(bool enable);

    Handle<GameObject> m_fireworkGO;
    Handle<Tarvo::Player> m_player;
    float m_coolDown = 4;  // seconds
    float m_stateTime = 0;
    bool m_emitting = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    REGISTERED(FireworkLooper, Component);
};
