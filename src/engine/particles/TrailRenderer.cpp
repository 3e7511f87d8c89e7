/*
 * Records where the object has been as a queue of ageing marks and hands them to the ribbon as
 * points. Advance runs in the Particles phase, drops marks older than time and adds one when the
 * object has moved far enough from the newest.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

EnabledList<TrailRenderer> trails;

void AdvanceTrails() {
    trails.ForEach("TrailRenderer", [](TrailRenderer& trail) { trail.Advance(Time::Delta()); });
}

}  // namespace

FRAME_SYSTEM(Phase::Particles, AdvanceTrails);

REGISTER(TrailRenderer) {
    FIELD(time);
    FIELD(minVertexDistance);
    FIELD(emitting);
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    trails.Add(*this, m_listed);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::Advance(float deltaTime) {
    // New marks enter at the front, so the oldest are at the back and removal can stop at the
    // first one still young enough.
    for (Mark& mark : m_marks) mark.age += deltaTime;
    while (!m_marks.empty() && m_marks.back().age > time) m_marks.pop_back();
    const Vector3 position = GetTransform()->Position();
    if (emitting && (m_marks.empty() || Distance(position, m_marks.front().position) > minVertexDistance)) {
        m_marks.push_front({position});
    }
}

void TrailRenderer::CollectPoints(std::vector<Vector3>& points) const {
    if (emitting) points.push_back(GetTransform()->Position());
    for (const Mark& mark : m_marks) points.push_back(mark.position);
}

}  // namespace engine
