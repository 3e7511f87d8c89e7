#pragma once

#include "foundation/Prelude.h"
#include "run/input/GameInput.h"
#include "ui/hud/TouchState.h"

namespace engine {
class Camera;
}  // namespace engine

/// The base of the two schemes that turn a finger into a swim velocity and a boost. A caller runs
/// `UpdateTouchControls` and `CalcSharkDesiredVelocity` once a frame; the game itself steers by `MobileInput` instead.
class TouchControls : public Component {
public:
    TouchControlsType TouchType() const { return m_type; }
    Vector2 SharkDesiredVel() const { return m_sharkDesiredVel; }
    TouchState CurrentTouchState() const { return m_currentTouchState; }
    Vector3 CurrentTouchPos() const { return m_currentTouchPos; }

    virtual void UpdateTouchControls();
    virtual void CalcSharkDesiredVelocity(float speed, bool disableDecceleration) = 0;
    virtual void ReleaseTouch(bool force);
    virtual void ClearBoost(bool /*forceDecceleration*/) {}
    virtual void SetTouchObjRendering(bool on);

    bool m_boostWithRadiusCheck = true;
    bool m_boostWithSecondTouch = false;

protected:
    void Start() override;

    virtual void SetRender(bool /*on*/) {}
    // The first two answer whether the touch is accepted, the last whether the shark should slow down.
    virtual bool OnTouchPress() = 0;
    virtual bool OnTouchHeld() = 0;
    virtual bool OnTouchRelease() = 0;

    static bool IsSteeredByTouch();
    static void SetPlayerAction(bool on);
    void RefreshCurrentTouchPos();
    void SetDifference(Vector3 difference);

    TouchControlsType m_type = TouchControlsType::leash;
    TouchState m_currentTouchState = TouchState::none;
    TouchState m_currentTouchState2 = TouchState::none;
    Vector3 m_currentTouchPos{0};  // on the screen; z is the camera's distance
    Vector3 m_initialTouchPos{0};
    Vector3 m_currentTouchPosWorldSpace{0};
    Vector3 m_initialTouchPosWorldSpace{0};
    Vector3 m_diffVecNorm{0};
    Vector3 m_diffVec{0};
    Vector2 m_sharkDesiredVel{0};
    bool m_decelerate = false;
    bool m_isTouchObjsRendering = false;
    Handle<Camera> m_touchCamera;

private:
    void UpdateFirstFinger();
    void UpdateSecondFinger();
    void AcceptTouch(TouchState state);
    void EndTouch();

    REGISTERED(TouchControls, Component);
};
