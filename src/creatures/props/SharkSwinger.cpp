/*
 * The swing is a sine added to the starting rotation, not to the current one, so no error builds
 * up over time.
 */
#include "creatures/props/SharkSwinger.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "foundation/utilities/Util.h"

REGISTER(SharkSwinger) {
    FIELD(m_rotRange);
    FIELD(m_baseRotRate);
}

void SharkSwinger::Start() {
    constexpr float kRateSpread = 0.1f;
    m_transform = GetTransform();
    m_initRot = m_transform->EulerAngles();
    m_rotPhase = Util::RandAngleDegrees();
    // A base rate of 150 becomes 135 to 165 degrees a second, or a swing of about 2.2 to 2.7
    // seconds, so neighbours drift apart.
    m_rotRate = m_baseRotRate * Random::Range(1 - kRateSpread, 1 + kRateSpread);
}

void SharkSwinger::Update() {
    m_transform->SetEulerAngles(m_initRot + kRight * m_rotRange * std::sin(m_rotPhase * kDegToRad));
    m_rotPhase = Util::FixAngleDegrees(m_rotPhase + Time::Delta() * m_rotRate);
}
