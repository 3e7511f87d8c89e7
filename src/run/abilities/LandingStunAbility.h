#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
}
enum class SoundEffect : int;

namespace Tarvo {

/// A heavy shark's splash-down: after climbing out of the water high enough, falling back in or landing on the
/// ground stuns every creature round it. The surface is the plane at height 0 here.
class LandingStunAbility : public Component {
public:
    LandingStunAbility();

    void Stun();

    Handle<GameObject> m_effectPrefab;  // stun stars for each victim
    float m_stunRadius = 8;             // at scale 1
    float m_stunTime = 2;               // seconds
    float m_minHeightToArrive = 20;     // above the surface, at scale 1
    bool m_minHeightReached = false;
    bool m_sharkWasUnderwoter = false;
    float m_sharkPreviousPositionY = 0;
    Handle<Transform> m_transform;
    Handle<AudioSource> m_audioSource;
    SoundEffect m_landingWaterSfx;
    SoundEffect m_earthImpactSfx;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void PlayOnSource(SoundEffect sfx) const;

    REGISTERED(LandingStunAbility, Component);
};

}  // namespace Tarvo
