#pragma once

#include "foundation/Prelude.h"

/// Draws its object along an inward spiral toward a point, faster and faster. It has no end of its own: whoever adds
/// it removes the object.
class SpiralMovement : public Component {
public:
    static constexpr float kStartSpeed = 50;         // units per second
    static constexpr float kStartAcceleration = 50;  // units per second per second
    static constexpr float kSpiralAngle = 60;        // degrees off the straight line to the point

    /// The duration and the greatest distance do not change the movement.
    void Setup(Vector3 destPos, float duration, float maxDistance);

    Vector3 m_destPos{};
    float m_rSpeed = 0;
    float m_acceleration = 0;

private:
    void Update() override;

    REGISTERED(SpiralMovement, Component);
};
