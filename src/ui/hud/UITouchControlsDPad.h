#pragma once

#include "ui/hud/TouchControls.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// A virtual pad under the finger, or fixed low on the right. Dragging far boosts.
class UITouchControlsDPad : public TouchControls {
public:
    void UpdateTouchControls() override;
    void CalcSharkDesiredVelocity(float speed, bool disableDecceleration) override;
    void ClearBoost(bool forceDecceleration) override { m_decelerate = forceDecceleration; }
    void SetTouchObjRendering(bool on) override;
    /// The point of the canvas that lies over a point of the world.
    Vector3 WorldToLocalPoint(Vector3 worldPoint) const;

    bool m_isFixed = false;

private:
    static constexpr float m_decelerationTimeLimit = 1;  // seconds

    void Start() override;
    void SetRender(bool on) override;
    bool OnTouchPress() override;
    bool OnTouchHeld() override;
    bool OnTouchRelease() override;

    void SetInitialPoint(Vector2 screenPoint);
    void RefreshDifference();

    float m_radiusToCheck = 40;  // pixels
    float m_boostRadiusToCheck = 50;
    float m_decelerationTimer = 0;
    bool m_isInitialTouchPosSet = false;
    Handle<RectTransform> m_pad;
    Handle<Image> m_dot;
    Handle<RectTransform> m_canvasRect;
    Handle<RectTransform> m_touchLayer;

    REGISTERED(UITouchControlsDPad, TouchControls);
};
