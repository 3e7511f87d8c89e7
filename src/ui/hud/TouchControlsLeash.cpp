/*
 * Steers the shark as if on a leash to the finger: the direction and length of the line between
 * them set the velocity. A press far enough away starts a boost, and so can a swipe found on
 * release from a trail of stamped touch points. A release without a swipe makes the shark slow
 * down towards the last touched point. Circles show either the straight line or the trail.
 */
#include "ui/hud/TouchControlsLeash.h"

#include <limits>

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

// Marks a trail slot that holds no point yet.
constexpr Vector3 kUnset{std::numeric_limits<float>::max()};
constexpr float kArrivalDistance = 0.1f;
constexpr float kDistanceSlack = 0.01f;
constexpr float kLeastSpeedShare = 0.2f;

Vector3 SharkPosition() { return GameLogic::player()->position(); }

}  // namespace

REGISTER(TouchControlsLeash) {
    FIELD(visualType);
    FIELD(m_boostWithSwipeGesture);
    FIELD(m_circleTemplates);
    FIELD(m_boostRadiusToCheckX);
    FIELD(m_boostRadiusToCheckY);
    FIELD(m_boostSlowdownDistance);
    FIELD(m_maxClickDistanceInWorld);
}

void TouchControlsLeash::Start() {
    TouchControls::Start();
    m_type = TouchControlsType::leash;
    for (const Handle<GameObject>& source : m_circleTemplates) m_circles.push_back(Instantiate(source, GetTransform()));
    // Called directly because the rendering flag is already off, so SetTouchObjRendering would
    // ignore the request.
    SetRender(false);
    ClearTrail();
    // A swipe has to span a quarter of the screen's height, 270 pixels on a screen of 1080.
    m_boostDetectDistance = static_cast<float>(Screen::Height() / 4);
}

void TouchControlsLeash::UpdateTouchControls() {
    m_trailStampTimer -= Time::Delta();
    TouchControls::UpdateTouchControls();
}

void TouchControlsLeash::ClearTrail() {
    m_touchPosTrail.fill(kUnset);
    m_touchPosTrailWorld.fill(kUnset);
    // The head moves on before it writes, so the first stamp lands in slot 0.
    m_trailHead = MaxTrailLen - 1;
}

void TouchControlsLeash::StampTrail() {
    if (m_trailStampTimer > 0) return;
    m_trailStampTimer = m_trailStampTimeLimit;
    // The trail is a ring: once it is full, each stamp replaces the oldest point.
    m_trailHead = (m_trailHead + 1) % MaxTrailLen;
    m_touchPosTrail[m_trailHead] = m_currentTouchPos;
    m_touchPosTrailWorld[m_trailHead] = m_currentTouchPosWorldSpace;
}

bool TouchControlsLeash::IsSwipe() const {
    const Vector3 head = m_touchPosTrail[m_trailHead];
    if (!m_boostWithSwipeGesture || head == kUnset) return false;
    return std::ranges::any_of(m_touchPosTrail, [&](Vector3 point) {
        return point != kUnset && glm::length(ToVector2(point - head)) > m_boostDetectDistance;
    });
}

bool TouchControlsLeash::OnTouchPress() {
    RefreshCurrentTouchPos();
    SetDifference(m_currentTouchPosWorldSpace - SharkPosition());
    // Either axis alone is enough, so the near zone is a rectangle round the shark, not a circle.
    const bool isFar = std::abs(m_diffVec.x) >= m_boostRadiusToCheckX || std::abs(m_diffVec.y) >= m_boostRadiusToCheckY;
    const bool boosts = m_boostWithRadiusCheck && isFar;
    SetPlayerAction(boosts);
    if (!boosts) StampTrail();
    return true;
}

bool TouchControlsLeash::OnTouchRelease() {
    // Must be read before the trail is cleared, as the swipe is found in its points.
    const bool swiped = IsSwipe();
    ClearTrail();
    if (swiped) {
        SetPlayerAction(true);
        // Refusing the slowdown lets the boosted shark swim on in its last direction.
        return false;
    }
    m_diffVec = ToVector3(ToVector2(m_currentTouchPosWorldSpace - SharkPosition()));
    m_distToTouch = glm::length(m_diffVec);
    // Slightly more than the real distance, so that the first velocity update sees the shark as
    // approaching and not as already past the point.
    m_prevDistToTouch = m_distToTouch + kDistanceSlack;
    return true;
}

void TouchControlsLeash::CalcSharkDesiredVelocity(float speed, bool) {
    m_distToTouch = glm::length(m_currentTouchPosWorldSpace - SharkPosition());
    const float leash = glm::length(m_diffVec);
    float slowing = 1;
    if (m_decelerate && m_distToTouch >= kArrivalDistance && m_distToTouch < m_prevDistToTouch) {
        // With a leash of 10 and 4 still to go, the speed falls to 0.4 of its value.
        slowing = std::min(m_distToTouch / leash, 1.0f);
    } else if (m_decelerate) {  // it has arrived, or gone past
        m_diffVecNorm = Vector3(0);
        m_decelerate = false;
        m_distToTouch = 0;
        SetTouchObjRendering(false);
    }
    m_prevDistToTouch = m_distToTouch;
    // The leash sets the share of full speed: with a maximum of 20, a leash of 10 gives 0.5, and
    // one of 1 is raised from 0.05 to 0.2.
    const float share = std::clamp(leash / m_maxClickDistanceInWorld, kLeastSpeedShare, 1.0f);
    m_sharkDesiredVel = ToVector2(m_diffVecNorm) * speed * share * slowing;
}

void TouchControlsLeash::ClearBoost(bool) {
    // Sets a point ahead of the shark on its present heading, so that it coasts to a stop there.
    m_currentTouchPosWorldSpace = SharkPosition() + m_diffVecNorm * m_boostSlowdownDistance;
    m_decelerate = true;
}

void TouchControlsLeash::ReleaseTouch(bool force) {
    TouchControls::ReleaseTouch(force);
    ClearTrail();
}

void TouchControlsLeash::SetTouchObjRendering(bool on) {
    TouchControls::SetTouchObjRendering(on);
    // Done on every call and not just when the visuals switch on, so the circles keep up with the
    // shark and finger.
    if (on) PlaceCircles();
}

void TouchControlsLeash::SetRender(bool on) {
    for (const Handle<GameObject>& circle : m_circles) {
        if (const auto effect = circle->GetComponent<ParticleSystem>()) on ? effect->Play() : effect->Stop();
        if (const auto renderer = circle->GetComponent<Renderer>()) renderer->SetEnabled(on);
    }
}

void TouchControlsLeash::PlaceCircles() {
    const int count = static_cast<int>(m_circles.size());
    for (int index = 0; index < count; ++index) {
        const Handle<Transform> circle = m_circles[index]->GetTransform();
        if (visualType == TrailVisualType::StraightLine) {
            // With four circles they stand at 1, 0.75, 0.5 and 0.25 of the line, from the finger's
            // end towards the shark.
            circle->SetPosition(SharkPosition() +
                                m_diffVec * (1 - static_cast<float>(index) / static_cast<float>(count)));
        } else if (index <= m_trailHead) {
            // Circle 0 takes the newest stamp and later ones take older stamps. The check above
            // keeps the index from going below 0, and circles beyond it stay where they are.
            const Vector3 point = m_touchPosTrailWorld[m_trailHead - index];
            if (point != kUnset && point.x != 0 && point.y != 0) circle->SetPosition(point);
        }
    }
}
