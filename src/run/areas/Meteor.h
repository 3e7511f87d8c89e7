#pragma once

#include "foundation/Prelude.h"
#include "run/eating/DeathCause.h"
#include "run/effects/ParticleID.h"

namespace engine {
class RigidBody;
}
class AttachedParticleEmitter;
class MonoPooler;
class PooledObject;
enum class SoundEffect : int;

namespace Tarvo {

/// A burning rock that falls into the sea from a pool. It slows in the water, may grow as it falls, kills what it hits
/// for the shark (or hurts the shark, when it is a dangerous one) and explodes once it stops falling or meets rock.
class Meteor : public Component {
public:
    Meteor();

    const Handle<MonoPooler>& Pooler() const { return m_pooler; }
    void SetPooler(Handle<MonoPooler> pooler) { m_pooler = std::move(pooler); }
    void SetDamegeToPlayer(bool value) { m_DamageToPlayer = value; }

    void SetUnderwater(bool isUnderwater);
    bool Eat(const Handle<Collider>& c);
    void DespawnSelf();

    Handle<RigidBody> m_rigid;
    Handle<AttachedParticleEmitter> m_fireEmitter;
    float m_damage = 3;
    bool m_DamageToPlayer = false;
    bool m_scaleOnFall = false;
    float m_scaleTo = 1;
    ParticleID m_impctId = ParticleID::mineExplosion;
    SoundEffect m_sfxExplosion;
    DeathCause m_causeOfDeath = DeathCause::Meteor;
    Handle<PooledObject> m_pooledObject;
    float m_timeToFall = 0;   // seconds
    float m_timeFalling = 0;  // not reset when the pool hands the meteor out again
    float m_scaleOrigin = 1;
    double m_previousY = 0;

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    Handle<MonoPooler> m_pooler;

    REGISTERED(Meteor, Component);
};

}  // namespace Tarvo
