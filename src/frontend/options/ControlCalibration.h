#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class Slider;
class Sprite;
}  // namespace engine
class ButtonAddOns;

/// The tilt-steering panel: a switch, a sensitivity slider, a calibrate button, and a puck that shows where the device
/// points.
class ControlCalibration : public Component {
public:
    static constexpr float TOLERANCE_GREEN = 0.35f;
    static constexpr float TOLERANCE_YELLOW = 0.7f;
    static constexpr float COUNTDOWN_DURATION = 2;

    void SwtichTilt();
    void OnCalibrateClicked();
    void OnSliderChanged(float value);
    /// From the middle, where 1 is full steering.
    double PuckDistance() const { return m_distance; }

private:
    void Awake() override;
    void Start() override { CheckTiltState(); }
    void Update() override;
    void CheckTiltState();

    static inline bool m_tiltEnabled = false;

    Handle<RectTransform> m_range;
    Handle<RectTransform> m_puck;
    Handle<Slider> m_slider;
    Ref<Sprite> m_normalPuck, m_tiltPuck, m_warningPuck;
    Handle<GameObject> m_switchOn, m_switchOff;
    Handle<GameObject> m_touchGroup;  // dimmed while tilt is off
    std::vector<Handle<Graphic>> m_canvasRenderers;
    Handle<ButtonAddOns> m_calibrateButtonAddOns;
    Handle<Image> m_puckImage;
    float m_tiltX = 0;
    float m_tiltY = 0;
    Vector3 m_puckPos{0, 0, 0};
    double m_distance = 0;

    REGISTERED(ControlCalibration, Component);
};
