#pragma once

#include "creatures/ai/MovementControl.h"

/// A movement control that beats the tail faster with speed, and asks for a turn clip when it doubles back.
class FishMovementControl : public MovementControl {
public:
    bool turnAnimEnabled() const { return m_turnAnimEnabled; }
    void SetTurnAnimEnabled(bool enabled) { m_turnAnimEnabled = enabled; }

    void CheckRequestTurnAnim(float speed, float desiredPitch, float remainingAngle) override;

    float m_turnAnimRotThreshold = 150;  // degrees
    float m_turnAnimMinSpeedThreshold = 0;
    bool m_turnAnimEnabled = true;

protected:
    void Update() override;

    REGISTERED(FishMovementControl, MovementControl);
};
