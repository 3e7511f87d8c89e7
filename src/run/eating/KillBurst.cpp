#include "engine/core/Register.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"

namespace {

constexpr float kScalePerRootOfGrowth = 14;
constexpr float kSmallestScale = 0.55f;
constexpr float kLargestScale = 2.2f;
constexpr Vector3 kInFrontOfTheJaws{0, 0, -0.8f};

}  // namespace

/// Bursts into stars and bubbles when its edible is killed, since the game shows no blood. A larger meal bursts larger.
class KillBurst : public Component {
    void Awake() override { GetComponent<Edible>()->OnEdibleKilled += {this, &KillBurst::Burst}; }

    void Burst(Handle<GameObject> victim) {
        const Edible& edible = *victim->GetComponent<Edible>();
        if (edible.m_medusaStunned) return;  // stone crumbles instead
        const float size = std::sqrt(std::max(edible.m_growthForKilling, 0.0f)) * kScalePerRootOfGrowth;
        const Vector3 position = edible.position() + kInFrontOfTheJaws;
        ParticleManager::EmitBatchedParticle(m_effect, position, std::min(kSmallestScale + size, kLargestScale));
    }

    ParticleID m_effect = ParticleID::meshGibs;

    REGISTERED(KillBurst, Component);
};

REGISTER(KillBurst) { FIELD(m_effect); }
