/*
 * Smooths the acceleration, builds a rotation from it, and reads roll and pitch from that rotation
 * relative to the calibrated one. Calibrate stores the inverse that ReadTilt multiplies in. Both
 * refresh the raw tilt first, and until a calibration succeeds the identity serves as neutral.
 */
#include "run/input/TiltSteering.h"

#include "engine/input/Input.h"

namespace {

/// In half turns. Smaller tilts fade out instead of being cut off.
constexpr float kSoftZone = 0.01f;

/// In [-1, 1).
float HalfTurns(float radians) { return (radians >= kPi ? -kPi : radians) / kPi; }

}  // namespace

float TiltSteering::Filtered(float reading, float& memory) const {
    // At the default weight, a reading that jumps from 0 to 1 comes through as 0.1, 0.19, 0.271.
    memory = reading * m_tiltFilter + (1 - m_tiltFilter) * memory;
    return memory;
}

void TiltSteering::UpdateRawTilt() {
    const Vector3 reading = Input::Acceleration();
    Vector3 down{Filtered(reading.y, m_lastAccX), Filtered(-reading.x, m_lastAccY), Filtered(reading.z, m_lastAccZ)};
    down = Magnitude(down) > 0 ? down / Magnitude(down) : kBack;
    // By default this accepts down.z from -1 to -0.475, up to about 62 degrees from lying flat.
    m_isDodgyCalibratePosition = down.z > 0 || std::abs(down.z) < m_dodgyCalibratePosition;

    const Vector3 yAxis{down.y, -down.z, -down.x};
    Vector3 xAxis = Normalized(Cross(yAxis, kForward));
    if (xAxis == kZero3) xAxis = kRight;  // standing exactly on its edge
    m_tiltRaw = Matrix4(glm::transpose(glm::mat3(xAxis, yAxis, Cross(xAxis, yAxis))));
}

void TiltSteering::Calibrate() {
    UpdateRawTilt();
    if (m_isDodgyCalibratePosition) return;
    m_tiltCalibrated = m_tiltRaw;
    m_tiltInverseCalibrated = Inverse(m_tiltRaw);
    m_tiltCorrected = Matrix4(1);
}

Vector2 TiltSteering::ReadTilt(float sensitivity) {
    UpdateRawTilt();
    m_tiltCorrected = m_tiltInverseCalibrated * m_tiltRaw;
    const Vector3 up{m_tiltCorrected[0][1], m_tiltCorrected[1][1], m_tiltCorrected[2][1]};  // its second row
    Vector2 tilt{HalfTurns(std::atan2(-up.x, up.y)), HalfTurns(std::atan2(-up.z, up.y))};
    if (const float size = Magnitude(tilt); size < kSoftZone) tilt *= size / kSoftZone;
    // At a sensitivity of 0.5 the default scale is 12, so a roll of 15 degrees, 1/12 of a half
    // turn, already gives full deflection.
    return ClampMagnitude(tilt * Lerp(m_tiltSensitivityScaleMin, m_tiltSensitivityScaleMax, sensitivity), 1);
}

void TiltSteering::ResetTiltMatrices() {
    m_tiltRaw = m_tiltCalibrated = m_tiltInverseCalibrated = m_tiltCorrected = Matrix4(1);
}
