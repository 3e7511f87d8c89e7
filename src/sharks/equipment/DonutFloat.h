#pragma once

#include "engine/core/Curve.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class Emitter;

/// An inflatable ring that takes one hit of a large enemy or a spear: the shark shoots away from the attacker, the ring
/// goes flat, and after a cool-down it blows itself up again.
class DonutFloat : public Component {
public:
    void Init(SharkType sharkType);
    /// Up while the ring is neither pushing nor cooling down; it counts as up while it inflates.
    bool IsInmune() const { return !m_hasBeenBitten && !m_isCoolDown; }
    void OnBitten(Vector3 direction);
    void OnRevive();
    /// Added to the shark's movement.
    Vector3 CurrentSpeed() const { return m_currentSpeed * m_biteDirection; }
    bool IsCoolingDown() const { return m_isCoolDown; }
    bool IsInflating() const { return m_isInflating; }

    float m_coolDownTimer = 10;  // seconds flat before it inflates
    float m_impulseTimer = 2;    // seconds of the push
    float m_scapeSpeed = 20;     // units a second; twice the shark's top speed once it is worn
    Curve m_curveAcceleration = Curve::Linear(0, 0, 1, 1);
    float m_inflateTime = 1;  // seconds
    Curve m_inflateCurve = Curve::Linear(0, 0, 1, 1);
    float m_bounciness = 0.9f;
    float m_bounceQuipChance = 0.5f;
    float m_currentSpeed = 0;
    bool m_hasBeenBitten = false;
    float m_currentTime = 0;
    Vector3 m_biteDirection{};
    bool m_initialized = false;
    Handle<GameObject> m_inflated;
    Handle<GameObject> m_uninflated;
    bool m_isCoolDown = false;
    bool m_isInflating = false;

private:
    void Update() override;
    void UpdatePush();
    void UpdateCoolDown();
    void UpdateInflation();
    void StartInflating();
    void ShowInflated(bool inflated);

    Handle<Emitter> m_bubbleEmitter;
    Vector3 m_floatScale{1, 1, 1};

    REGISTERED(DonutFloat, Component);
};
