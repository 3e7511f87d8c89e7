/*
 * Turns the first touch point into a drag, and the drag into a wanted velocity. A press sets or
 * checks the start point, then press, hold and release each pass the present point minus the start
 * point to SetDifference. CalcSharkDesiredVelocity scales the resulting direction, and
 * SetTouchObjRendering draws the same drag. Start has to run before these, as it finds the camera,
 * pad and dot and sizes the radii from the screen.
 */
#include "ui/hud/UITouchControlsDPad.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "ui/framework/GUIRoot.h"

namespace {

constexpr float kRadiusShare = 0.09f;  // of the screen's height
constexpr float kBoostRadiusShare = 0.15f;
constexpr Vector2 kFixedPlace{0.8f, 0.2f};
constexpr float kDotAngle = 45;  // where the dot's picture points

bool IsInRun() { return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame; }

}  // namespace

REGISTER(UITouchControlsDPad) { FIELD(m_isFixed); }

void UITouchControlsDPad::Start() {
    m_type = TouchControlsType::dpad;
    m_canvasRect = GUIRoot::Instance()->m_canvasRect;
    m_touchCamera = GameObject::Find("GUIRoot/UICamera")->GetComponent<Camera>();
    m_radiusToCheck = Screen::Size().y * kRadiusShare;
    m_boostRadiusToCheck = Screen::Size().y * kBoostRadiusShare;
    m_touchLayer = GameObject::Find("GUIRoot/Canvas/TouchLayer")->GetComponent<RectTransform>();
    m_pad = m_touchLayer->Find("DPadCircle")->GetComponent<RectTransform>();
    m_dot = m_pad->Find("DPadCircleFill")->GetComponent<Image>();
    m_dot->SetAlpha(0);
    SetRender(false);
}

void UITouchControlsDPad::UpdateTouchControls() {
    // The exchange stands last so that the flag is used up only once the pad is fixed and steered
    // by touch. Placed first, an earlier frame could spend it and the start point would stay
    // unset.
    if (m_isFixed && IsSteeredByTouch() && !std::exchange(m_isInitialTouchPosSet, true)) {
        // On a 1000 by 500 screen this is the point (800, 100).
        SetInitialPoint(Screen::Size() * kFixedPlace);
        SetTouchObjRendering(true);
    }
    TouchControls::UpdateTouchControls();
}

void UITouchControlsDPad::SetInitialPoint(Vector2 screenPoint) {
    m_initialTouchPos = ToVector3(screenPoint, -m_touchCamera->GetTransform()->Position().z);
    m_initialTouchPosWorldSpace = m_touchCamera->ScreenToWorldPoint(m_initialTouchPos);
}

void UITouchControlsDPad::RefreshDifference() { SetDifference(m_currentTouchPos - m_initialTouchPos); }

bool UITouchControlsDPad::OnTouchPress() {
    const Vector2 touch = GameInput::touchPosition()[0];
    if (m_isFixed) {
        // Each axis is tested alone, so the area is a square: with a radius of 45, a touch 40
        // right and 40 up still counts.
        const Vector2 offset = glm::abs(touch - ToVector2(m_initialTouchPos));
        if (std::max(offset.x, offset.y) > m_radiusToCheck) return false;
    } else {
        // This comes before SetInitialPoint, so a press refused for landing on the UI leaves the
        // old start point in place.
        if (IsInRun() && GUIRoot::Instance()->RayCastUI(touch.x, touch.y)) return false;
        SetInitialPoint(touch);
    }
    RefreshCurrentTouchPos();
    RefreshDifference();
    return true;
}

bool UITouchControlsDPad::OnTouchHeld() {
    RefreshCurrentTouchPos();
    RefreshDifference();
    if (m_boostWithRadiusCheck) SetPlayerAction(glm::length(m_diffVec) >= m_boostRadiusToCheck);
    return true;
}

bool UITouchControlsDPad::OnTouchRelease() {
    RefreshDifference();
    return true;
}

void UITouchControlsDPad::CalcSharkDesiredVelocity(float speed, bool disableDecceleration) {
    float slowing = 1;
    if (m_decelerate) {
        m_decelerationTimer += Time::Delta();
        // Reaching the limit clears the direction, so the velocity below is zero in this same
        // call. Before that it fades: 0.25 seconds in, slowing is 0.75.
        if (m_decelerationTimer >= m_decelerationTimeLimit || disableDecceleration) {
            m_diffVecNorm = Vector3(0);
            m_decelerate = false;
            m_decelerationTimer = 0;
        } else {
            slowing = std::clamp(1 - m_decelerationTimer, 0.0f, 1.0f);
        }
    }
    // A drag of half the radius gives half the speed; past the radius it stays at full.
    m_sharkDesiredVel =
        ToVector2(m_diffVecNorm) * speed * std::min(glm::length(m_diffVec) / m_radiusToCheck, 1.0f) * slowing;
}

Vector3 UITouchControlsDPad::WorldToLocalPoint(Vector3 worldPoint) const {
    // Subtracting a half puts the origin at the canvas centre: viewport (0.75, 0.5) on an 800 by
    // 600 canvas gives (200, 0).
    return ToVector3((ToVector2(m_touchCamera->WorldToViewportPoint(worldPoint)) - 0.5f) * m_canvasRect->Size());
}

void UITouchControlsDPad::SetRender(bool on) { m_pad->GetGameObject()->SetActive(on && IsInRun()); }

void UITouchControlsDPad::SetTouchObjRendering(bool on) {
    TouchControls::SetTouchObjRendering(on);
    // A fixed pad goes on even when switched off, so it is still placed and its dot still follows
    // the drag.
    if (!on && !m_isFixed) return;
    if (const auto place = m_touchLayer->ScreenToLocal(ToVector2(m_initialTouchPos), m_touchCamera))
        m_pad->SetAnchoredPosition(*place);
    const Vector2 drag = ToVector2(m_currentTouchPos - m_initialTouchPos);
    m_dot->SetAlpha(std::min(glm::length(drag) / m_radiusToCheck, 1.0f));
    // A drag straight up is 90 degrees, so the picture turns by 45.
    m_dot->GetTransform()->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(drag.y, drag.x)) - kDotAngle});
}
