#include "sharks/effects/LightningRenderer.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/LineRenderer.h"
#include "sharks/effects/LightningBranches.h"

namespace {
constexpr float kZeroStepReplacement = 0.1f;
constexpr float kBranchReach = 4;  // amplitudes
}  // namespace

REGISTER(LightningRenderer) {
    FIELD(m_line);
    FIELD(m_step);
    FIELD(m_amplitude);
    FIELD(m_startW);
    FIELD(m_endW);
    FIELD(m_vibrato);
    FIELD(m_createLightningChild);
    OPTIONAL_FIELD(m_startTransform);
    OPTIONAL_FIELD(m_endTransform);
    FIELD(m_childProbability);
    FIELD(cornerVert);
}

void LightningRenderer::OnEnable() {
    if (m_startTransform) m_startPosition = m_startTransform->Position();
    if (m_endTransform) m_endPosition = m_endTransform->Position();
    if (!m_line) return;
    m_line->SetEnabled(true);
    if (m_createLightningChild) LightningBranches::Activate(m_childrenGameObject, true);
    const Handle<Transform> pose = m_line->GetTransform();
    pose->SetPosition(m_startPosition);
    if (m_endPosition != m_startPosition) pose->SetRight(Normalized(m_endPosition - m_startPosition));
}

void LightningRenderer::Start() {
    if (m_createLightningChild && m_line) CreateChildren();
}

void LightningRenderer::CreateChildren() {
    m_maxDistance = Distance(m_startPosition, m_endPosition);
    m_maxLightningChildren = CeilToInt(m_maxDistance / m_step);
    LightningBranches::Create(*this, *m_line, m_maxLightningChildren, m_endW * 0.5f, true, true, m_childrenLightnings,
                              m_childrenGameObject);
}

void LightningRenderer::DisableLightningChildren() {
    LightningBranches::HideAll(m_childrenLightnings);
    m_currentLightningChild = 0;
}

void LightningRenderer::FixedUpdate() {
    if (App::paused()) return;
    m_currentTime -= Time::FixedDelta();
    if (m_currentTime > 0) return;
    if (m_createLightningChild) DisableLightningChildren();
    Redraw();
    m_currentTime = Random::Range(0.0f, m_vibrato);
}

void LightningRenderer::Redraw() {
    if (m_step == 0) m_step = kZeroStepReplacement;
    const float length = Distance(m_startPosition, m_endPosition);
    m_parentLightLarge = length;
    const int count = CeilToInt(length / m_step);
    if (count < 1 || !m_line) {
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
        const Vector3 point{k * m_step + m_amplitude, Random::Range(-m_amplitude, m_amplitude), 0};
        line.SetPosition(k, point);
        const bool room = m_currentLightningChild < m_maxLightningChildren;
        if (m_createLightningChild && room && LightningBranches::Sprouts(m_childProbability)) DrawChild(point);
    }
    line.SetPosition(count - 1, {length, 0, 0});
}

void LightningRenderer::DrawChild(Vector3 at) {
    const Handle<LineRenderer> line = m_childrenLightnings.at(static_cast<size_t>(m_currentLightningChild++));
    const float a = m_amplitude;
    const float reach = kBranchReach * a;
    const float b = Random::Range(-reach, reach);
    const int count = Random::Range(LightningBranches::kBranchPointsMin, LightningBranches::kBranchPointsMax + 1);
    line->SetEnabled(true);
    line->SetPositionCount(count);
    line->startWidth = m_endW;
    line->endWidth = m_endW * 0.5f;
    line->SetPosition(0, kZero3);
    for (int k = 1; k < count - 1; ++k) line->SetPosition(k, {k * m_step + a / 2, Random::Range(-a / 2, a / 2), 0});
    line->SetPosition(count - 1, {std::sqrt(reach * reach + b * b), 0, 0});
    const Handle<Transform> pose = line->GetTransform();
    pose->SetLocalPosition(at);
    pose->SetLocalRotation(AngleAxis(std::atan2(b, reach) * kRadToDeg, kForward));
}

void LightningRenderer::OnDisable() {
    if (m_line) m_line->SetEnabled(false);
    if (m_createLightningChild) LightningBranches::Activate(m_childrenGameObject, false);
}

void LightningRenderer::OnDestroy() {
    if (m_createLightningChild) LightningBranches::DestroyAll(m_childrenLightnings, m_childrenGameObject);
}
