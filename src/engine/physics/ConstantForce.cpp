/*
 * Adds the set force to the object's rigid body in each FixedUpdate, and does nothing without a
 * body.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(ConstantForce) { FIELD_AS(m_force, "force"); }

void ConstantForce::FixedUpdate() {
    if (const Handle<RigidBody> body = GetComponent<RigidBody>()) body->AddForce(m_force);
}

}  // namespace engine
