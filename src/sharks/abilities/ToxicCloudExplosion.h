#pragma once

#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Curve.h"
#include "foundation/Prelude.h"

namespace engine {
class SphereCollider;
}

/// A poison cloud breathed by the evolved xeno. It swells over its life and blows apart every creature of its
/// species list that it touches, credited to the player as kills.
class ToxicCloudExplosion : public Component {
public:
    using Species = TypeAttributes::Species;

    Handle<SphereCollider> m_collider;
    Curve m_speedCurve;  // the share of `m_maxRadius` over the share of its life gone
    float m_maxRadius = 1;
    float m_expanseMaxTime = 4;  // seconds
    float m_expanseCurrentTime = 0;
    std::vector<Species> m_enemySpecies{Species::bird, Species::fish, Species::shark, Species::sharkInvader,
                                        Species::human};

private:
    static constexpr float kSpentRadius = 0.01f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;

    REGISTERED(ToxicCloudExplosion, Component);
};
