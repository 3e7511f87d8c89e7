#pragma once

#include "creatures/ai/AICollisionBasedEntity.h"
#include "engine/physics/Physics.h"

/// A small plane that flies straight along the level, and loops round through the depth when it nears the world or
/// another plane. It breaks when the shark hits it.
class AIDiscoveryPlane : public AICollisionBasedEntity {
public:
    void Tick() override;

    bool flyingRight() const { return m_flyingRight; }
    bool isRotating() const { return m_isRotating; }

    float m_speed = 10;
    float m_distanceToTurnOver = 10;  // squared on the first frame: the length of the look-ahead ray
    float m_maxRotationTime = 5;      // seconds of a turn
    float m_timerToCheckCollision = 0.2f;

protected:
    bool HasOwnTick() const override { return true; }

private:
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void LookAhead();
    void Turn();

    Vector3 m_desiredDirection{};
    Vector3 m_forwardDirection{};
    Handle<Transform> m_transform;
    bool m_isRotating = false;
    float m_rotationTime = 0;
    float m_currentTime = 0;
    std::optional<RaycastHit> m_hit;
    bool m_flyingRight = true;

    REGISTERED(AIDiscoveryPlane, AICollisionBasedEntity);
};
