#pragma once

#include "run/effects/AutoDeleter.h"

namespace engine {
class RigidBody;
}

/// Blows its object apart on its first frame: the rigid bodies fly outwards, with extra debris if there is a template.
class Exploder : public Component {
public:
    void FindRigidBodies();
    void SpawnDebris(const Handle<Transform>& t);
    virtual void Explode();
    /// `maxRotSpeed` is in radians a second.
    static void ApplyExplosiveForce(const Handle<RigidBody>& rb, float maxRotSpeed, float speedMin, float speedMax);

protected:
    void Awake() override;
    void Start() override;
    static void ThrowBody(const Handle<RigidBody>& body);

    Handle<GameObject> m_debrisPrefab;
    std::vector<Handle<RigidBody>> m_rigidBodies;
    float m_debrisLifetime = 2;
    float m_debrisFadetime = 1;
    Ref<AutoDeleter::SharedData> m_sharedData;

    REGISTERED(Exploder, Component);
};
