/*
 * Draws a jagged bolt along the x axis of its line's own transform. OnEnable copies the end
 * points, puts the line at the start and turns its right side toward the end, so Redraw needs only
 * x for progress and y for jitter. Transforms that move later do not move the bolt until it is
 * enabled again.
 */
#include "sharks/effects/LightningRenderer.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/LineRenderer.h"

namespace {
constexpr float kZeroStepReplacement = 0.1f;
}

REGISTER(LightningRenderer) {
    OPTIONAL_FIELD(m_startTransform);
    OPTIONAL_FIELD(m_endTransform);
    FIELD(cornerVert);
}

void LightningRenderer::OnEnable() {
    // Without a transform the stored position stays in use.
    if (m_startTransform) m_startPosition = m_startTransform->Position();
    if (m_endTransform) m_endPosition = m_endTransform->Position();
    if (!m_line) return;
    m_line->SetEnabled(true);
    if (m_createLightningChild) ActivateChildren(true);
    const Handle<Transform> pose = m_line->GetTransform();
    pose->SetPosition(m_startPosition);
    // Ends that coincide give no direction to normalize, so the line keeps its rotation.
    if (m_endPosition != m_startPosition) pose->SetRight(Normalized(m_endPosition - m_startPosition));
}

void LightningRenderer::Start() {
    if (!m_createLightningChild || !m_line) return;
    m_maxDistance = Distance(m_startPosition, m_endPosition);
    m_maxLightningChildren = CeilToInt(m_maxDistance / m_step);
    // The branches use local space because DrawChild places each one by moving and turning its
    // object.
    CreateChildren(true, true);
}

void LightningRenderer::Redraw() {
    // The step divides the length below, so it must not be zero.
    if (m_step == 0) m_step = kZeroStepReplacement;
    const float length = Distance(m_startPosition, m_endPosition);
    m_parentLightLarge = length;
    const int count = CeilToInt(length / m_step);
    if (count < 1 || !m_line) {
        // With no length or no line there is nothing to draw, and disabling the component stops
        // further redraws.
        SetEnabled(false);
        return;
    }
    LineRenderer& line = *m_line;
    line.useWorldSpace = false;
    line.SetPositionCount(count);
    line.startWidth = m_startW;
    line.endWidth = m_endW;
    line.SetPosition(0, kZero3);
    for (int k = 1; k < count - 1; ++k) {
        // With a step of 0.2 and an amplitude of 0.15, corner 3 lies at x = 0.75 and anywhere from
        // -0.15 to 0.15 in y.
        const Vector3 point{k * m_step + m_amplitude, Random::Range(-m_amplitude, m_amplitude), 0};
        line.SetPosition(k, point);
        if (ShouldSprout()) DrawChild(point);
    }
    line.SetPosition(count - 1, {length, 0, 0});
}

void LightningRenderer::DrawChild(Vector3 at) {
    const float a = m_amplitude;
    const float reach = kBranchReach * a;
    const float b = Random::Range(-reach, reach);
    const int count = Random::Range(kBranchPointsMin, kBranchPointsMax + 1);
    const Handle<LineRenderer> line = NextChild(count);
    line->SetPosition(0, kZero3);
    for (int k = 1; k < count - 1; ++k) line->SetPosition(k, {k * m_step + a / 2, Random::Range(-a / 2, a / 2), 0});
    // The branch is laid flat along x at its full slanted length, then turned into place below.
    // With a reach of 0.6 and b = 0.45 it is 0.75 long and turned by about 37 degrees.
    line->SetPosition(count - 1, {std::sqrt(reach * reach + b * b), 0, 0});
    const Handle<Transform> pose = line->GetTransform();
    pose->SetLocalPosition(at);
    pose->SetLocalRotation(AngleAxis(std::atan2(b, reach) * kRadToDeg, kForward));
}

void LightningRenderer::OnDisable() {
    if (m_line) m_line->SetEnabled(false);
    if (m_createLightningChild) ActivateChildren(false);
}
