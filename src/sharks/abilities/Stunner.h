#pragma once

#include "foundation/Prelude.h"
#include "run/effects/ParticleID.h"

class Edible;

/// A stunning skin: every frame the creatures that touch chosen points of the shark's body are stunned and marked
/// with stars, and an attacking enemy can be poisoned as well.
class Stunner : public Component {
public:
    static constexpr Vector3 kPoisonQuipDrift{0, 2, 0};

    std::vector<Handle<Transform>> m_stunerTransforms;
    float m_stunRadius = 1;  // round each point
    float m_stunTime = 2;    // seconds
    ParticleID m_stun_fx = ParticleID::none;
    Handle<GameObject> m_stunEffectPrefab;
    bool m_canPoison = false;
    bool m_stunLargerSharks = false;  // only sharks at least as big as the player's, whatever their size
    std::vector<Handle<Edible>> m_hitEdibles;

private:
    void Start() override;
    void Update() override;

    void Gather(Vector3 point);
    void Affect(const Handle<Edible>& edible);

    REGISTERED(Stunner, Component);
};
