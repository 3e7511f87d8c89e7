#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

/// Makes a body float, bob and roll at the water line, and can drive it along x.
class Floater : public Component {
public:
    float yaw() const { return m_yaw; }
    void SetYaw(float degrees) { m_yaw = degrees; }
    float desiredSpeedX() const { return m_desiredSpeedX; }
    void SetDesiredSpeedX(float speed) { m_desiredSpeedX = speed; }

    bool m_spawnAtWaterLine = true;
    float m_gravityScale = 1;
    float m_buoyancy = 20;
    float m_buoyancyMaxDepth = 10;
    float m_dragAir = 0;  // this and the next are not read
    float m_dragWater = 1;
    float m_bobbingRate = 123;  // degrees a second
    float m_bobbingRange = 0.2f;
    float m_rollRate = 100;  // degrees a second
    float m_rollRange = 3;   // degrees
    float m_pivotOffsetY = 0;
    bool m_canMoveX = false;
    float m_drivingForceX = 10;
    bool m_lockX = false;
    bool m_lockZ = false;

private:
    void Awake() override;
    void Update() override;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    float m_bobbingPhase = 0;
    float m_rollPhase = 0;
    float m_yaw = 0;
    float m_desiredSpeedX = 0;

    REGISTERED(Floater, Component);
};
