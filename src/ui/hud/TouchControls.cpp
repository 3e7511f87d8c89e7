/*
 * Follows the first finger from press through hold to release and lets a derived scheme decide,
 * through its OnTouch methods, what each stage means. UpdateTouchControls polls the input once,
 * then an accepted touch shows the touch visuals and an ended one may start the slowdown. An
 * optional second finger drives the player's action. The positions, difference vector and slowdown
 * flag kept here are what a scheme works from when it computes the velocity.
 */
#include "ui/hud/TouchControls.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "services/device/PlatformUtils.h"

namespace {

constexpr float kLeastLength = 1e-5f;

bool IsDown(TouchState state) { return state == TouchState::pressed || state == TouchState::held; }

}  // namespace

REGISTER(TouchControls) {
    FIELD(m_boostWithRadiusCheck);
    FIELD(m_boostWithSecondTouch);
    OPTIONAL_FIELD(m_touchCamera);
}

void TouchControls::Start() {
    if (!m_touchCamera) m_touchCamera = GameLogic::gameVantorCamera();
}

bool TouchControls::IsSteeredByTouch() {
    const ControlMethod method = GameInput::CurrentControlMethod();
    return method == ControlMethod::touch || method == ControlMethod::webgl;
}

void TouchControls::SetPlayerAction(bool on) {
    if (GameLogic::player()) GameLogic::player()->SetAction(on);
}

void TouchControls::UpdateTouchControls() {
    // This still sees the state from the previous update, as the fingers are polled below.
    if (m_currentTouchState != TouchState::none) Rozu::UserInactivityReset();
    if (!IsSteeredByTouch()) return;
    UpdateFirstFinger();
    if (m_boostWithSecondTouch) UpdateSecondFinger();
}

void TouchControls::UpdateFirstFinger() {
    const TouchState finger = GameInput::CheckTouchState(0);
    if (finger == TouchState::none) {
        m_currentTouchState = TouchState::none;
        SetTouchObjRendering(false);
    } else if (finger == TouchState::pressed) {
        // A press counts only from the idle state. A finger whose press was refused is ignored
        // while held, because the branch below needs an accepted touch.
        if (m_currentTouchState == TouchState::none && OnTouchPress()) AcceptTouch(finger);
    } else if (IsDown(m_currentTouchState)) {
        if (finger == TouchState::released) return EndTouch();
        if (OnTouchHeld()) AcceptTouch(finger);
    }
}

void TouchControls::AcceptTouch(TouchState state) {
    // A new touch cancels the slowdown left by the last one.
    m_decelerate = false;
    m_currentTouchState = state;
    SetTouchObjRendering(true);
}

void TouchControls::EndTouch() {
    m_currentTouchState = TouchState::released;
    SetTouchObjRendering(false);
    if (OnTouchRelease()) m_decelerate = true;
    if (!IsDown(m_currentTouchState2)) return;
    m_currentTouchState2 = TouchState::released;
    if (m_boostWithSecondTouch) SetPlayerAction(false);
}

// Runs after the first finger and sets the action on or off every time, so its answer overrides a
// boost that the press just started.
void TouchControls::UpdateSecondFinger() {
    m_currentTouchState2 = GameInput::CheckTouchState(1);
    const bool byButton = m_currentTouchState2 == TouchState::none && PlatformUtils::Instance().IsAndroidPC;
    SetPlayerAction(byButton ? Input::GetButton("Button0") : IsDown(m_currentTouchState2));
}

void TouchControls::RefreshCurrentTouchPos() {
    m_currentTouchPos = ToVector3(GameInput::touchPosition()[0]);
    if (!m_touchCamera) return;
    // For a camera at z = -10 this gives 10, its distance from the plane z = 0.
    m_currentTouchPos.z = -m_touchCamera->GetTransform()->Position().z;
    m_currentTouchPosWorldSpace = m_touchCamera->ScreenToWorldPoint(m_currentTouchPos);
}

void TouchControls::SetDifference(Vector3 difference) {
    m_diffVec = {difference.x, difference.y, 0};
    const float length = glm::length(m_diffVec);
    // A difference too short to have a direction gives zero, which also avoids dividing by zero.
    m_diffVecNorm = length > kLeastLength ? m_diffVec / length : Vector3(0);
}

void TouchControls::ReleaseTouch(bool force) {
    // After a normal release the state is no longer down, so an unforced call only hides the
    // visuals and lets the slowdown run on.
    if (force || IsDown(m_currentTouchState)) {
        m_currentTouchPos = m_initialTouchPos = m_currentTouchPosWorldSpace = m_initialTouchPosWorldSpace = Vector3(0);
        SetDifference(Vector3(0));
        m_currentTouchState = m_currentTouchState2 = TouchState::none;
        m_decelerate = false;
        m_sharkDesiredVel = Vector2(0);
    }
    SetTouchObjRendering(false);
}

void TouchControls::SetTouchObjRendering(bool on) {
    // Only a change reaches SetRender, so this can be called every frame.
    if (!Rozu::_Instance || on == m_isTouchObjsRendering) return;
    m_isTouchObjsRendering = on;
    SetRender(on);
}
