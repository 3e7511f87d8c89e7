// Components that look after a template's own particle systems. Only content names them.

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Prelude.h"

/// Destroys its object once the listed effects are over.
class ParticleSystemDestroyer : public Component {
    void Update() override {
        const auto isAlive = [](const Handle<ParticleSystem>& system) { return system && system->IsAlive(); };
        if (std::ranges::none_of(ParticleSystems, isAlive)) Destroy(GetGameObject());
    }

    std::vector<Handle<ParticleSystem>> ParticleSystems;

    REGISTERED(ParticleSystemDestroyer, Component);
};

REGISTER(ParticleSystemDestroyer) { FIELD(ParticleSystems); }

/// Emits the more, the faster a body moves.
class ParticleSystemEmissionRateController : public Component {
    void Start() override { m_cachedParticleSystem = GetComponent<ParticleSystem>(); }

    void Update() override {
        if (!emissionRigidbody) return;
        m_cachedParticleSystem->emissionRate = Magnitude(emissionRigidbody->Velocity()) * emissionPerMeterPerSecond;
    }

    float emissionPerMeterPerSecond = 1;
    Handle<RigidBody> emissionRigidbody;
    Handle<ParticleSystem> m_cachedParticleSystem;

    REGISTERED(ParticleSystemEmissionRateController, Component);
};

REGISTER(ParticleSystemEmissionRateController) {
    FIELD(emissionPerMeterPerSecond);
    OPTIONAL_FIELD(emissionRigidbody);
}
