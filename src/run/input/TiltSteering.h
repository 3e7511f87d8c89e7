#pragma once

#include "foundation/Prelude.h"

/// Turns the accelerometer into a steering vector, relative to the pose of the last calibration. Every call that reads
/// the accelerometer moves its filter on by one step.
class TiltSteering {
public:
    /// Takes the present pose as neutral, unless the device faces down or stands too upright.
    void Calibrate();
    void UpdateRawTilt();
    /// x from the roll and y from the pitch, at most 1 long. `sensitivity` runs from 0 to 1.
    Vector2 ReadTilt(float sensitivity);
    void ResetTiltMatrices();

    bool m_isDodgyCalibratePosition = false;

protected:
    Matrix4 m_tiltRaw{1};
    Matrix4 m_tiltCalibrated{1};
    Matrix4 m_tiltInverseCalibrated{1};
    Matrix4 m_tiltCorrected{1};
    float m_lastAccX = 0;
    float m_lastAccY = 0;
    float m_lastAccZ = -1;
    float m_tiltFilter = 0.1f;  // the weight of a new reading
    float m_dodgyCalibratePosition = 0.475f;
    float m_tiltSensitivityScaleMin = 8;
    float m_tiltSensitivityScaleMax = 16;

private:
    float Filtered(float reading, float& memory) const;
};
