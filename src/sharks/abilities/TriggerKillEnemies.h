#pragma once

#include "foundation/Prelude.h"
#include "run/eating/DeathCause.h"
#include "run/effects/ParticleID.h"

enum class SoundEffect : int;
class Edible;
class KillAccumulator;

/// A trigger that kills or breaks what enters it on the player's behalf: creatures, mines, submarines, helicopters,
/// cages, walls and buildings. It can remove itself after its first hit.
class TriggerKillEnemies : public Component {
public:
    TriggerKillEnemies();

    /// Pops the trigger where the player died.
    void OnPlayerDead(Vector3 position);

    ParticleID m_vfx = ParticleID::none;
    SoundEffect m_sfx;
    bool m_destroyWall = false;
    bool m_instaKillInvaders = false;
    bool m_destroyWhenTriggered = false;
    DeathCause causeOfDeath = DeathCause::Eaten;
    bool m_destroySharkCages = false;
    KillStyle m_killStyle = KillStyle::instakill;
    bool m_canKillAllEnemies = false;  // victims lose their protection by shark size
    /// Called just before the trigger destroys its own object.
    Action<Handle<GameObject>> m_callback;

private:
    void Awake() override;
    void OnTriggerEnter(Handle<Collider> other) override;

    bool Ignores(const Handle<Collider>& other) const;
    bool BreaksWall(const Handle<GameObject>& victim) const;
    /// False when the victim stops the trigger short: a city building.
    bool Kill(const Handle<GameObject>& victim, const Ref<KillAccumulator>& kills);
    void KillEdible(const Handle<Edible>& edible, const Ref<KillAccumulator>& kills);
    void Hit(Vector3 at, const Ref<KillAccumulator>& kills);
    void DestroyIfDone();

    std::string m_templateName;

    REGISTERED(TriggerKillEnemies, Component);
};
