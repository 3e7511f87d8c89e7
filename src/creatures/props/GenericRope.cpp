/*
 * Rope keeps a row of LineCube bars and lays them along a sagging curve between two points. A
 * subclass first hands over its end points, which also makes the bars, and then calls Stretch from
 * its Update with the current positions. GenericRope removes itself once an end is gone, while
 * ParagliderRope just stops moving its bars and waits for OnBlokeDied.
 */
#include "creatures/props/GenericRope.h"

#include "engine/core/Register.h"
#include "foundation/utilities/Util.h"
#include "run/spawning/SpawnerManager.h"

REGISTER(LineCube) {}

REGISTER(Rope) {
    FIELD(m_numSegments);
    FIELD(m_lineThickness);
    FIELD(m_sagDistanceMin);
    FIELD(m_sagDistanceMax);
}

REGISTER(GenericRope) {}

REGISTER(ParagliderRope) {}

void LineCube::Set(Vector3 p0, Vector3 p1, float thickness) {
    if (!m_transform) return;
    m_transform->SetPositionAndRotation((p0 + p1) / 2.0f, LookRotation(p1 - p0));
    // The cube's length runs along z, the axis that LookRotation points at p1, so its z scale is
    // the distance between the points.
    m_transform->SetLocalScale({thickness, thickness, Distance(p0, p1)});
}

void Rope::MakeSegments() {
    // The first bar is the template as well as segment 0, so an object with a LineCube below it is
    // required. A count of 1 or less leaves that single bar.
    m_lines = {GetComponentInChildren<LineCube>()};
    for (int index = 1; index < m_numSegments; ++index)
        m_lines.push_back(Instantiate(m_lines[0], kZero3, kIdentity, GetTransform()));
}

void Rope::Stretch(Vector3 from, Vector3 to) {
    const float sag = Lerp(m_sagDistanceMin, m_sagDistanceMax, m_sagFactor);
    Vector3 start = from;
    for (size_t point = 1; point <= m_lines.size(); ++point) {
        const float share = static_cast<float>(point) / m_lines.size();
        // With four bars and a sag of 3, the joints hang 2.12, 3 and 2.12 below the straight line.
        // The last end is `to` itself, so rounding leaves no gap there.
        const Vector3 end = point == m_lines.size() ? to : Lerp(from, to, share) + kDown * sag * std::sin(kPi * share);
        // The exchange passes the old start and moves it on to this end, so neighbouring bars
        // share a joint.
        m_lines[point - 1]->Set(std::exchange(start, end), end, m_lineThickness);
    }
}

void GenericRope::SetTransforms(const Handle<Transform>& top, const Handle<Transform>& bottom) {
    m_topPoint = top;
    m_bottomPoint = bottom;
    MakeSegments();
}

void GenericRope::Update() {
    // SetTransforms has to come before the first Update, or the rope is killed at once.
    if (!m_topPoint || !m_bottomPoint) return SpawnerManager::KillObject(GetGameObject());
    Stretch(m_topPoint->Position(), m_bottomPoint->Position());
}

void ParagliderRope::SetObjects(const Handle<GameObject>& objBoat, const Handle<GameObject>& objSeat) {
    m_boatPoint = Util::FindSubObjectTransform(objBoat, "RopePoint");
    // Without a seat the point stays null, and Update leaves the bars where they are.
    m_seatPoint = objSeat ? Util::FindSubObjectTransform(objSeat, "RopePoint") : nullptr;
    MakeSegments();
}

void ParagliderRope::OnBlokeDied() { SpawnerManager::KillObject(GetGameObject()); }

void ParagliderRope::Update() {
    if (m_boatPoint && m_seatPoint) Stretch(m_boatPoint->Position(), m_seatPoint->Position());
}
