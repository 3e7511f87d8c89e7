#pragma once

#include "creatures/ai/MovementControl.h"

/// Chooses a swimmer's clips. All the ways of getting along, and the transitions between them, are the state `swim`.
class SwimmerAnimControl : public AnimControl {
public:
    static constexpr std::array m_idleAnims{AnimID::custom0, AnimID::custom1, AnimID::custom2};
    static constexpr int kPanicIdle = 2;

    bool panic() const { return m_panic; }
    void SetPanic(bool panic) { m_panic = panic; }
    bool playingPanicIdle() const { return m_startedAnim0 == m_idleAnims[kPanicIdle]; }

    void PlaySwim(float fastSwimBlend = 0) override;
    void PlayWade() override;
    void PlayWalk();
    using AnimControl::PlayWalk;
    void PlayBeachIdle(int index);
    void UpdatePanic();
    /// 1 while it swims, 0 on its feet.
    float GetGroundOrWaterHeightBlend() const;

private:
    /// Goes through `transition` when the clip `from` is playing.
    void PlayGait(AnimID gait, AnimID from, AnimID transition);

    bool m_panic = false;

    REGISTERED(SwimmerAnimControl, AnimControl);
};

/// Moves a swimmer left and right. Its height is held on a level, onto which it falls from higher up.
class SwimmerMovementControl : public MovementControl {
public:
    void MoveTowardsXPos(float px);
    void MoveTowardsXVel(float vx);
    void MoveTowardsYPos(float py);
    void RotateToLeftRightDir(bool right) { RotateToYawAngle(right ? 0 : 180); }
    void RotateToYawAngle(float yaw);
    void SnapStop() { m_setMovementVelocity = {0, m_fallSpeed, 0}; }
    void OnVortexStun() { m_snapY = false; }

    void CheckRequestTurnAnim(float, float, float) override { m_requestStartTurn = false; }
    void ApplyUpdate() override;

private:
    void Update() override;

    float m_fixedY = 0;
    bool m_snapY = false;
    float m_fallSpeed = 0;

    REGISTERED(SwimmerMovementControl, MovementControl);
};
