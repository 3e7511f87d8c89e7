/*
 * Draws a jagged line between two transforms by setting corners every m_step along the straight
 * path and shifting the inner ones at random. The base class calls Redraw from its physics step
 * once both transforms are set. Redraw offers each inner corner to ShouldSprout and lets DrawChild
 * grow a branch there, using a line from the set that Start made.
 */
#include "sharks/effects/Lightning.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/LineRenderer.h"

namespace {

constexpr float kSamePlace = 0.00001f;

/// The unit direction from a to b, and the unit side vector in the screen plane, both zero where they cannot be had.
std::pair<Vector3, Vector3> Axes(Vector3 from, Vector3 to, float step) {
    const float d = Distance(from, to);
    // Points that coincide give a zero direction instead of a division by zero.
    const Vector3 along = d <= kSamePlace ? kZero3 : (to - from) / d;
    // The cross product is square to both the path and kForward. A path that runs along kForward
    // makes it zero, and the corners then get no jitter.
    const Vector3 side = Cross(along * step, kForward);
    return {along, Magnitude(side) <= kSamePlace ? kZero3 : Normalized(side)};
}

}  // namespace

REGISTER(Lightning) {
    OPTIONAL_FIELD(m_startPosition);
    OPTIONAL_FIELD(m_endPosition);
    FIELD(m_maxDistance);
}

void Lightning::OnEnable() {
    if (!m_line) return;
    // Drops the points of an earlier bolt, so that enabling the line shows nothing until the next
    // redraw.
    m_line->SetPositionCount(0);
    m_line->SetEnabled(true);
}

void Lightning::Start() {
    if (!m_createLightningChild || !m_line) return;
    if (m_startPosition && m_endPosition) {
        m_maxDistance = Distance(m_startPosition->Position(), m_endPosition->Position());
    }
    // Room for one branch at each step: a distance of 3.1 with a step of 0.2 gives 15.5, rounded
    // up to 16. Without both transforms, m_maxDistance is used as it was set.
    m_maxLightningChildren = CeilToInt(m_maxDistance / m_step);
    CreateChildren(false, false);
}

void Lightning::Redraw() {
    if (!m_line) return;
    const Vector3 start = m_startPosition->Position();
    const Vector3 end = m_endPosition->Position();
    // A length of 3.1 with a step of 0.2 makes 16 points: the start, 14 corners from 0.2 to 2.8
    // along the path, and the exact end.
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
        if (ShouldSprout()) DrawChild(point);
    }
    line.SetPosition(count - 1, end);
}

void Lightning::DrawChild(Vector3 at) {
    const float a = m_amplitude;
    const float reach = kBranchReach * a;
    // The branch leans the way the bolt runs in x. With an amplitude of 0.15 its tip lies 0.6 to
    // that side, and up to 0.6 off in y and z.
    const bool leftward = m_endPosition->Position().x < m_startPosition->Position().x;
    const float y = at.y + Random::Range(-reach, reach);
    const Vector3 tip{leftward ? at.x - reach : at.x + reach, y, at.z + Random::Range(-reach, reach)};
    const auto [along, side] = Axes(at, tip, m_step);
    const int count = Random::Range(kBranchPointsMin, kBranchPointsMax + 1);
    const Handle<LineRenderer> line = NextChild(count);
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
