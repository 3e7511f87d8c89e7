#pragma once

#include "foundation/Prelude.h"
#include "foundation/tickables/ITickable.h"

class Eater;
class KillAccumulator;

/// The base of every creature controller. It holds the behaviour state, answers what the eating model, abilities and
/// hazards ask of a creature, and receives their notifications. Outside code knows a creature through this class only.
class AI : public Component, public Tarvo::ITickable {
public:
    CLASS_ENUM(State, none, idle, wander, chase, evade, die, fall, stunned, laserStunned, hitStunned, frozen,
               vortexStunned, shoot, ignited, lure, medusaStunned, goOutOftheScreen, attack);

    State state() const { return m_state; }
    /// The player's bite skips its test for obstacles between its mouth and this creature.
    bool eatThroughObstructions() const { return m_eatThroughObstructions; }

    /// Once a frame, for the classes that answer `HasOwnTick`.
    void Tick() override {}

    virtual void OnBitten(Handle<Eater> /*eater*/, Ref<KillAccumulator> /*killAccumulator*/) {}
    virtual void OnFailedBite(Handle<Eater> /*eater*/, bool /*showNeedBiggerSharkHud*/) {}
    virtual void OnStun(Handle<Eater> /*eater*/) {}
    virtual void OnStunEscape(Handle<Eater> /*eater*/) {}
    virtual void OnLaserStun(float /*stunTime*/) {}
    virtual void OnStunByHit(float /*stunTime*/) {}
    virtual void OnVortexStun() {}
    virtual void OnCollReactBounce() {}
    virtual void OnFreeze(float /*freezeTime*/) {}
    virtual void OnIgnite(float /*igniteTime*/, Ref<KillAccumulator> /*killAccumulator*/) {}
    virtual void OnLured(Handle<Transform> /*target*/, bool /*on*/) {}
    virtual void OnMedusaStun(float /*stunTime*/) {}
    virtual void SetStateVevararaPortalStuned(bool /*value*/) {}

    virtual bool CanBeBitten();
    virtual bool CanBeLaserStunned();
    virtual bool CanBeFrozen();
    virtual bool CanBeVortexStunned();
    virtual bool CanBeIgnited();
    virtual bool CanBeLandingStunned();
    virtual bool CanBeLured();
    virtual bool IsEnemyAttacker() { return false; }
    /// Asked before a hit that would kill outright. True means that the creature took the hit itself, and lives.
    virtual bool OnHitDone() { return false; }

    bool m_eatThroughObstructions = false;
    float m_medusaStunTime = 3;
    bool m_isVevararaPortalStuned = false;

protected:
    /// A class that overrides `Tick` overrides this too. The others are never ticked, and cost nothing a frame.
    virtual bool HasOwnTick() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

    State m_state = State::none;

private:
    bool _checkedIfTicks = false;
    bool _ticks = false;

    REGISTERED(AI, Component);
};
