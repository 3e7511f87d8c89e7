/*
 * Declares a control scheme that overrides the touch and velocity hooks of TouchControls. A press
 * and a hold share one handler, while a release has its own. Recent touch positions go in two
 * arrays of ten, with a single head index and a single stamp timer for both.
 */
#pragma once

#include <array>

#include "ui/hud/TouchControls.h"

/// The shark swims towards the finger. A touch far away, or a quick swipe, boosts.
class TouchControlsLeash : public TouchControls {
public:
    CLASS_ENUM(TrailVisualType, StraightLine, Trail);
    static constexpr int MaxTrailLen = 10;

    void UpdateTouchControls() override;
    void CalcSharkDesiredVelocity(float speed, bool disableDecceleration) override;
    void ReleaseTouch(bool force) override;
    void ClearBoost(bool forceDecceleration) override;
    void SetTouchObjRendering(bool on) override;

private:
    static constexpr float m_trailStampTimeFrame = 0.5f;  // the seconds that the whole trail covers
    // 0.5 s spread over 10 stamps makes 0.05 s a stamp.
    static constexpr float m_trailStampTimeLimit = m_trailStampTimeFrame / MaxTrailLen;

    void Start() override;
    void SetRender(bool on) override;
    bool OnTouchPress() override;
    // A finger that stays down repeats the press handler, so OnTouchPress must bear many calls for
    // one touch.
    bool OnTouchHeld() override { return OnTouchPress(); }
    bool OnTouchRelease() override;

    void ClearTrail();
    void StampTrail();
    bool IsSwipe() const;
    void PlaceCircles();

    TrailVisualType visualType = TrailVisualType::StraightLine;
    bool m_boostWithSwipeGesture = true;
    std::vector<Handle<GameObject>> m_circleTemplates;
    std::vector<Handle<GameObject>> m_circles;
    float m_prevDistToTouch = 0;
    float m_distToTouch = 0;
    float m_boostRadiusToCheckX = 8;  // world units
    float m_boostRadiusToCheckY = 6;
    std::array<Vector3, MaxTrailLen> m_touchPosTrail{};
    std::array<Vector3, MaxTrailLen> m_touchPosTrailWorld{};
    // Starts at 9, the last valid index.
    int m_trailHead = MaxTrailLen - 1;
    float m_trailStampTimer = 0;
    float m_boostDetectDistance = 200;  // pixels
    float m_boostSlowdownDistance = 10;
    float m_maxClickDistanceInWorld = 3.5f;

    REGISTERED(TouchControlsLeash, TouchControls);
};
