/*
 * Translates pointer events into `TouchMoveDir` and `TouchBoosting` on the `InputManager`. The
 * first pointer down takes the drag role and a second the boost role, and each keeps its role
 * until it is lifted or `ResetPointer` runs. Whether tilt steering is on is asked anew at each
 * event, and it decides what the first finger does.
 */
#include "run/input/MobileInput.h"

#include "engine/core/Register.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/input/InputManager.h"

namespace {
// On a screen 1000 pixels high, the indicator is opaque after a drag of 90 pixels.
constexpr float kFullDragShare = 0.09f;  // of the screen's height
constexpr Vector2 kIndicatorPosition{100, 100};
constexpr float kIndicatorAngle = 45;  // its picture points up and to the right
}  // namespace

REGISTER(MobileInput) {
    NEEDS_TRANSFORM(RectTransform);
    FIELD(m_joystick);
    FIELD(m_innerJoystick);
    FIELD(m_MovementRange);
}

void MobileInput::Start() {
    rectTransform = GetComponent<RectTransform>();
    m_innerImage = m_innerJoystick->GetComponent<Image>();
    m_radiusToCheck = kFullDragShare * Screen::Height();
}

/// The input manager outlives the run, and nobody would tell it of a finger that is lifted later.
void MobileInput::OnDestroy() {
    const Handle<InputManager> input = InputManager::Instance();
    if (!input) return;
    input->TouchMoveDir = kZero2;
    input->TouchBoosting = false;
}

bool MobileInput::IsSensorEnabled() const { return InputManager::Instance()->TiltEnabled(); }

void MobileInput::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    if (!m_PointerIdDrag) {
        m_PointerIdDrag = event.pointerId;
        if (IsSensorEnabled()) {
            InputManager::Instance()->TouchBoosting = true;
        } else {
            ShowJoystick(event);
        }
    } else if (!m_PointerIdBoost && !IsSensorEnabled()) {
        // A further finger finds both roles taken and is ignored.
        m_PointerIdBoost = event.pointerId;
        InputManager::Instance()->TouchBoosting = true;
    }
}

void MobileInput::ShowJoystick(const PointerEvent& event) {
    // Drags are measured from this screen point; the local point only places the joystick, at zero
    // if the conversion fails.
    m_initPos = event.position;
    m_PointerDownPos = rectTransform->ScreenToLocal(event.position, m_innerImage->CanvasCamera()).value_or(kZero2);
    m_joystick->GetGameObject()->SetActive(true);
    m_joystick->SetAnchoredPosition(m_PointerDownPos);
    m_innerJoystick->SetAnchoredPosition(kIndicatorPosition);
    m_innerImage->SetAlpha(0);
}

void MobileInput::OnDrag(const PointerEvent& event) {
    // An empty id equals no pointer, so drags without a matching press stop here.
    if (!event.IsPrimary() || IsSensorEnabled() || m_PointerIdDrag != event.pointerId) return;
    const Vector2 drag = event.position - m_initPos;
    // With a radius of 90, a drag of 45 pixels gives an alpha of 0.5.
    m_innerImage->SetAlpha(Clamp01(Magnitude(drag) / m_radiusToCheck));
    // A drag up and to the right is at 45 degrees and leaves the picture unturned.
    m_innerJoystick->SetLocalEulerAngles({0, 0, Util::ToAngleDegrees(drag) - kIndicatorAngle});
    // Only the direction counts: a short drag steers as hard as a long one.
    InputManager::Instance()->TouchMoveDir = Normalized(drag);
}

void MobileInput::OnPointerUp(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    if (m_PointerIdDrag == event.pointerId) {
        // A finger in the boost role keeps it, and the next finger down becomes the new drag.
        m_PointerIdDrag.reset();
        if (IsSensorEnabled()) {
            InputManager::Instance()->TouchBoosting = false;
        } else {
            ReleaseJoystick();
        }
    } else if (m_PointerIdBoost == event.pointerId) {
        m_PointerIdBoost.reset();
        InputManager::Instance()->TouchBoosting = false;
    }
}

void MobileInput::ReleaseJoystick() {
    m_innerJoystick->SetAnchoredPosition(kZero2);
    m_joystick->GetGameObject()->SetActive(false);
    InputManager::Instance()->TouchMoveDir = kZero2;
}

void MobileInput::ResetPointer() {
    ReleaseJoystick();
    InputManager::Instance()->TouchBoosting = false;
    // With the ids gone, later events of fingers still down match no role; such a finger has to be
    // lifted and pressed again.
    m_PointerIdDrag.reset();
    m_PointerIdBoost.reset();
}
