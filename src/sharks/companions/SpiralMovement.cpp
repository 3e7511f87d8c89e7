/*
 * Moves its object toward m_destPos at a fixed angle off the straight line, with a speed that
 * grows every frame.
 */
#include "sharks/companions/SpiralMovement.h"

#include "engine/core/Register.h"

namespace {
constexpr float kAtThePoint = 0.00001f;
}

REGISTER(SpiralMovement) {
    FIELD(m_destPos);
    FIELD(m_rSpeed);
    FIELD(m_acceleration);
}

void SpiralMovement::Setup(Vector3 destPos, float /*duration*/, float /*maxDistance*/) {
    m_destPos = destPos;
    m_rSpeed = kStartSpeed;
    m_acceleration = kStartAcceleration;
}

void SpiralMovement::Update() {
    m_rSpeed += m_acceleration * Time::Delta();
    const Handle<Transform> transform = GetTransform();
    const Vector3 toPoint = m_destPos - transform->Position();
    // A vector this short has no usable direction to normalize.
    if (Magnitude(toPoint) <= kAtThePoint) return;
    // At 60 degrees, half the speed closes the distance (cos 60 = 0.5) and the rest carries the
    // object round the point.
    const Vector3 direction = Normalized(AngleAxis(kSpiralAngle, kForward) * toPoint);
    transform->Translate(direction * m_rSpeed * Time::Delta(), Space::World);
}
