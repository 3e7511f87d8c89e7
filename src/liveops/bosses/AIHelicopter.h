#pragma once

#include "foundation/Prelude.h"
#include "run/eating/DeathCause.h"

namespace engine {
class Animation;
class RigidBody;
}  // namespace engine
class Eater;
class KillAccumulator;

/// The helicopter that a pilot flies over the sea. It spins its rotors, opens its doors and drops bombs on a shark
/// that hides under a cloak, hurts a shark that its rotors touch, and blows up when an unstoppable shark rams it, when
/// a weapon hits it, or when its pilot is eaten.
class AIHelicopter : public Component {
public:
    CLASS_ENUM(heliState, flying, exploding);

    heliState state() const { return m_state; }
    /// Exploding leaves the explosion behind and removes the helicopter.
    void SetState(heliState value);
    /// Kills the pilot as a blast does, so that the shark gets the pilot's reward.
    void Kill(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator, DeathCause cause);
    void HandleDealDamage(int damage, Handle<GameObject> other);
    bool CanBeLured() const { return false; }
    bool doorsOpen() const { return m_doorsOpen; }

    float m_dropBombDistanceX = 5;
    float m_dropBombFrequency = 1;  // seconds between bombs
    Handle<Transform> m_anchorBomb;
    Handle<GameObject> m_bombPrefab;
    float m_playerAttackDamage = 1;
    float m_playerAttackTimeOut = 0.5f;  // seconds between rotor hits while touching
    Handle<GameObject> m_exploderPrefab;
    Handle<GameObject> m_ColliderMainRotor;
    Handle<GameObject> m_ColliderTailRotor;
    bool m_dropBombs = true;
    bool m_isRC = false;
    // Kept for the templates; the helicopter is kinematic and never falls.
    float m_gravityScale = 1;
    float m_buoyancy = 20;
    float m_buoyancyMaxDepth = 20;
    bool m_doneFallSplash = false;

private:
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void FirstEnable();
    void SpinRotors();
    void DropBombs();
    bool IsRotorContact(const Collision& collision) const;
    static bool SharkIsSpared();
    void HurtShark();
    static void Gore(Vector3 position);

    Handle<GameObject> m_mainRotor;
    Handle<GameObject> m_tailRotor;
    heliState m_state = heliState::flying;
    float m_dropBombFreqTimer = 0;
    Handle<Animation> m_animation;
    bool m_doorsOpen = false;
    Handle<RigidBody> m_cachedRigidbody;
    float m_damageTimer = 0;
    bool m_enabledOnce = false;

    REGISTERED(AIHelicopter, Component);
};
