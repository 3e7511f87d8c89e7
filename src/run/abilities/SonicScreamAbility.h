#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
}
class AnimControl;

namespace Tarvo {

class Player;

/// The mosasaur's ultimate scream: for a while a cone-shaped wave in front of the mouth stuns every creature in it,
/// frame after frame.
class SonicScreamAbility : public AbilityControl {
public:
    SonicScreamAbility() { m_maxFoodNeededToActivate = 100; }

    void OnActivateAbility() override { Activate(); }
    bool IsAbilityActive() const override { return IsInUse; }
    void OnPlayerDead() override;
    void OnPlayerCameBackToLife() override { m_dead = false; }

    void Activate();
    void Deactivate();
    void PlayShootAnimation();
    void UpdateConeStun();

    std::vector<Handle<AudioSource>> m_audioSources;  // the activation, then the loop
    Handle<GameObject> m_effectPrefab;
    Handle<Transform> m_effectParent;
    float m_suctionMinDot = 0.7f;  // the cosine off the cone's axis
    float m_sonicScreamTime = 2;   // seconds
    bool m_dead = false;
    Handle<Player> m_player;
    Handle<Transform> m_transform;
    Handle<Transform> m_effectRootTrans;
    Handle<Transform> m_transSizePoint;  // the far end of the cone
    float m_currentTime = 0;
    bool m_wasBeached = false;
    Handle<AnimControl> m_animControl;
    bool IsInUse = false;

private:
    void Start() override;
    void Update() override;

    REGISTERED(SonicScreamAbility, AbilityControl);
};

}  // namespace Tarvo
