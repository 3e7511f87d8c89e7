/*
 * Switches tilt steering on and off and shows the present tilt as a puck inside a range. Awake
 * reads the state from InputManager, Start brings the controls in line with it, and Update moves
 * the puck while tilt is on. The switch, the slider and the calibrate button write straight back
 * to InputManager, which owns the settings.
 */
#include "frontend/options/ControlCalibration.h"

#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "frontend/options/SettingSwitch.h"
#include "run/input/InputManager.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {
constexpr float kDimmedAlpha = 0.6f;
constexpr Color kLevelColor{0, 1, 0, 1};
}  // namespace

REGISTER(ControlCalibration) {
    FIELD(m_range);
    FIELD(m_puck);
    OPTIONAL_FIELD(m_slider);
    FIELD(m_normalPuck);
    FIELD(m_tiltPuck);
    FIELD(m_warningPuck);
    OPTIONAL_FIELD(m_switchOn);
    OPTIONAL_FIELD(m_switchOff);
    FIELD(m_touchGroup);
    FIELD(m_calibrateButtonAddOns);
    MESSAGE(SwtichTilt);
    MESSAGE(OnCalibrateClicked);
    MESSAGE(OnSliderChanged);
}

void ControlCalibration::Awake() {
    // The slider and the two switch pictures are optional fields, so the slider is tested before
    // each use.
    if (m_slider) m_slider->SetValue(InputManager::Instance()->TiltSensitivity);
    m_puckImage = m_puck->GetComponent<Image>();
    m_canvasRenderers = m_touchGroup->GetComponentsInChildren<Graphic>();
    m_tiltEnabled = InputManager::Instance()->TiltEnabled();
}

// Brings every control in line with m_tiltEnabled. It has to run again after each change of that
// flag, since Update does not touch the controls.
void ControlCalibration::CheckTiltState() {
    SettingSwitch::Show(m_switchOn, m_switchOff, m_tiltEnabled);
    if (m_slider) m_slider->SetInteractable(m_tiltEnabled);
    m_calibrateButtonAddOns->GetButton()->SetInteractable(m_tiltEnabled);
    if (m_tiltEnabled) {
        m_calibrateButtonAddOns->RenderAs_Normal();
    } else {
        m_calibrateButtonAddOns->RenderAs_Disabled();
    }
    for (const Handle<Graphic>& graphic : m_canvasRenderers) {
        graphic->SetTint(graphic->Tint().WithAlpha(m_tiltEnabled ? 1 : kDimmedAlpha));
    }
}

void ControlCalibration::Update() {
    // With tilt off the puck stays where it last was.
    if (!m_tiltEnabled || !m_puck) return;
    const Vector2 direction = InputManager::Instance()->GetMoveDirection();
    m_tiltX = direction.x;
    m_tiltY = direction.y;
    // Half the range is the full reach: in a range 200 wide, a direction x of 0.5 puts the puck 50
    // from the middle.
    m_puckPos = Vector3(direction * m_range->Size() * 0.5f, m_puckPos.z);
    m_puck->SetLocalPosition(m_puckPos);
    m_distance = std::hypot(m_tiltX, m_tiltY);

    const bool unusablePose = InputManager::Instance()->m_isDodgyCalibratePosition;
    // A distance of 0.2 shows the tilt puck in green and 0.5 the same puck in white. From 0.7 on
    // it is the normal puck, or the warning one if the pose was flagged as unusable.
    m_puckImage->SetSprite(m_distance < TOLERANCE_YELLOW ? m_tiltPuck : unusablePose ? m_warningPuck : m_normalPuck);
    m_puckImage->SetColor(m_distance < TOLERANCE_GREEN ? kLevelColor : Color::kWhite);
}

void ControlCalibration::SwtichTilt() {
    const Handle<InputManager> input = InputManager::Instance();
    input->SetTiltEnabled(!input->TiltEnabled());
    // Read back from the manager, so the panel shows the state that was really reached.
    m_tiltEnabled = input->TiltEnabled();
    CheckTiltState();
    SettingSwitch::SaveSoon();
}

void ControlCalibration::OnCalibrateClicked() { InputManager::Instance()->Calibrate(); }

void ControlCalibration::OnSliderChanged(float value) { InputManager::Instance()->TiltSensitivity = value; }
