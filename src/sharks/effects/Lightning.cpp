#include "sharks/effects/Lightning.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/LineRenderer.h"
#include "sharks/effects/LightningBranches.h"

namespace {

constexpr float kSamePlace = 0.00001f;
constexpr float kBranchReach = 4;  // amplitudes

/// The unit direction from a to b, and the unit side vector in the screen plane, both zero where they cannot be had.
std::pair<Vector3, Vector3> Axes(Vector3 from, Vector3 to, float step) {
    const float d = Distance(from, to);
    const Vector3 along = d <= kSamePlace ? kZero3 : (to - from) / d;
    const Vector3 side = Cross(along * step, kForward);
    return {along, Magnitude(side) <= kSamePlace ? kZero3 : Normalized(side)};
}

}  // namespace

REGISTER(Lightning) {
    FIELD(m_line);
    FIELD(m_step);
    FIELD(m_amplitude);
    FIELD(m_startW);
    FIELD(m_endW);
    FIELD(m_vibrato);
    FIELD(m_createLightningChild);
    OPTIONAL_FIELD(m_startPosition);
    OPTIONAL_FIELD(m_endPosition);
    FIELD(m_childProbability);
    FIELD(m_maxDistance);
}

void Lightning::OnEnable() {
    if (!m_line) return;
    m_line->SetPositionCount(0);
    m_line->SetEnabled(true);
}

void Lightning::Start() {
    if (!m_createLightningChild || !m_line) return;
    if (m_startPosition && m_endPosition) {
        m_maxDistance = Distance(m_startPosition->Position(), m_endPosition->Position());
    }
    m_maxLightningChildren = CeilToInt(m_maxDistance / m_step);
    LightningBranches::Create(*this, *m_line, m_maxLightningChildren, m_endW * 0.5f, false, false, m_childrenLightnings,
                              m_childrenGameObject);
}

void Lightning::DisableLightningChildren() {
    LightningBranches::HideAll(m_childrenLightnings);
    m_currentLightningChild = 0;
}

void Lightning::FixedUpdate() {
    if (App::paused() || !m_startPosition || !m_endPosition) return;
    m_currentTime -= Time::FixedDelta();
    if (m_currentTime > 0) return;
    if (m_createLightningChild) DisableLightningChildren();
    Redraw();
    m_currentTime = Random::Range(0.0f, m_vibrato);
}

void Lightning::Redraw() {
    if (!m_line) return;
    const Vector3 start = m_startPosition->Position();
    const Vector3 end = m_endPosition->Position();
    const int count = CeilToInt(Distance(start, end) / m_step);
    if (count < 1) return;
    const float a = m_amplitude;
    const auto [along, side] = Axes(start, end, m_step);
    LineRenderer& line = *m_line;
    line.useWorldSpace = true;
    line.SetPositionCount(count);
    line.startWidth = m_startW;
    line.endWidth = m_endW;
    line.SetPosition(0, start);
    for (int k = 1; k < count - 1; ++k) {
        const Vector3 jitter{side.x * Random::Range(-a, a), side.y * Random::Range(-a, a),
                             side.z * Random::Range(-a, a)};
        const Vector3 point = start + along * m_step * static_cast<float>(k) + jitter;
        line.SetPosition(k, point);
        const bool room = m_currentLightningChild < m_maxLightningChildren;
        if (m_createLightningChild && room && LightningBranches::Sprouts(m_childProbability)) DrawChild(point);
    }
    line.SetPosition(count - 1, end);
}

void Lightning::DrawChild(Vector3 at) {
    const Handle<LineRenderer> line = m_childrenLightnings.at(static_cast<size_t>(m_currentLightningChild++));
    const float a = m_amplitude;
    const float reach = kBranchReach * a;
    const bool leftward = m_endPosition->Position().x < m_startPosition->Position().x;
    const float y = at.y + Random::Range(-reach, reach);
    const Vector3 tip{leftward ? at.x - reach : at.x + reach, y, at.z + Random::Range(-reach, reach)};
    const auto [along, side] = Axes(at, tip, m_step);
    const int count = Random::Range(LightningBranches::kBranchPointsMin, LightningBranches::kBranchPointsMax + 1);
    line->SetEnabled(true);
    line->SetPositionCount(count);
    line->startWidth = m_endW;
    line->endWidth = m_endW * 0.5f;
    line->SetPosition(0, at);
    for (int k = 1; k < count - 1; ++k) {
        const Vector3 jitter{side.x * Random::Range(-a / 2, a / 2), side.y * Random::Range(-a / 2, a),
                             side.z * Random::Range(-a / 2, a / 2)};
        line->SetPosition(k, at + along * m_step * static_cast<float>(k) + jitter);
    }
    line->SetPosition(count - 1, tip);
}

void Lightning::OnDisable() {
    if (m_line) m_line->SetEnabled(false);
}

void Lightning::OnDestroy() {
    if (m_createLightningChild) LightningBranches::DestroyAll(m_childrenLightnings, m_childrenGameObject);
}
