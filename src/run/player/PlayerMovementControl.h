#pragma once

#include "creatures/ai/MovementControl.h"

namespace Tarvo {
class Player;
}

/// Turns the velocity that the shark's steering wants into motion. On top of a creature's rules it knows the beach,
/// the jet pack, the skateboard and the donut float, and it feeds the shark's struggle meter.
class PlayerMovementControl : public MovementControl {
public:
    static constexpr float SkateboardGravityScale = 5;

    /// The projection of `vector` onto the plane, at its full length.
    static Vector3 Align(Vector3 vector, Vector3 normal);

    void MoveTowardsVelocity(Vector3 desiredVelocity, bool snap = false, bool reverse = false) override;
    void UpdateRotation(bool useFixVel, Vector3 fixVel, Vector3 vel, bool reverse, bool snap) override;
    void RotateToPointInDirection(Vector3 dir, bool snap) override;
    void CheckRequestTurnAnim(float linearSpeed, float desiredPitch, float deltaAng) override;
    void ApplyUpdate() override;
    void CheckJoltCollision(const Collision& collision) override;
    void OnWaterCurrentVelocityDetected(Vector3 velocity);
    void SetInitialDeathRot();

    bool m_canWalk = false;
    bool m_walkStandUp = false;
    bool m_reduceBlendAmount = true;  // turn slowly in the air
    float m_turnAnimRotThreshold = 150;
    float m_turnAnimMinSpeedThreshold = 0;

    // The steering sets these on every frame.
    bool m_turnAnimEnabled = true;
    bool m_beached = false;
    bool m_beachedOnLand = false;
    bool m_canSlideOnLand = false;
    Quaternion m_beachFixRot = kIdentity;
    bool m_overrideDesiredMoveDir = false;
    Vector3 m_desiredMoveDir{};

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool IsDriven() const;
    Vector3 AdaptToGround(Vector3 target) const;
    Vector3 Accelerate(Vector3 velocity, Vector3 target) const;
    float TurnRate(float speed) const;

    Handle<Tarvo::Player> m_player;

    REGISTERED(PlayerMovementControl, MovementControl);
};
