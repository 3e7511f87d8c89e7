/*
 * Start turns the named parts into a chain and records each one's resting distance and direction
 * from its leader. LateUpdate then walks the chain from the head outwards and places each part
 * from the pose its leader has just been given, so the order of m_partsNames is the order of the
 * body.
 */
#include "creatures/props/EelPartFollow.h"

#include "engine/core/Log.h"
#include "engine/core/Register.h"

REGISTER(EelPartFollow) {
    OPTIONAL_FIELD(m_root);
    FIELD(m_partsNames);
    FIELD(springSpeed);
    FIELD(m_upDir);
}

void EelPartFollow::Start() {
    if (!m_root) m_root = GetTransform();
    m_startScale = m_root->LossyScale().x;
    for (const std::string& name : m_partsNames) {
        const Handle<Transform> part = m_root->FindDescendant(name);
        // A missing part is left out and the next one found follows the last part stored, which
        // keeps m_parts and m_partInfos matched index for index.
        if (!part) {
            Log::Error("Cannot find " + name);
            continue;
        }
        const Vector3 offset = part->Position() - Leader(m_parts.size())->Position();
        m_parts.push_back(part);
        m_partInfos.push_back({part->Position(), Inverse(part->Rotation()) * Normalized(offset), Magnitude(offset)});
    }
}

void EelPartFollow::LateUpdate() {
    const float scale = m_root->LossyScale().x / m_startScale;
    for (size_t index = 0; index < m_parts.size(); ++index) {
        const Transform& leader = *Leader(index);
        Transform& part = *m_parts[index];
        PartInfo& info = m_partInfos[index];
        // Points from where the leader is now to where this part was left last frame, which is
        // what makes the body drag behind a turn.
        const Vector3 trailing = Normalized(info.m_previousPos - leader.Position());
        const Vector3 direction =
            Lerp(trailing, leader.TransformDirection(info.m_direction), Time::FixedDelta() * springSpeed);
        // With a resting distance of 2 and a root grown from scale 1 to 1.5, a unit direction puts
        // the part 3 from its leader.
        info.m_previousPos = leader.Position() + direction * scale * info.m_distance;
        part.SetPosition(info.m_previousPos);
        part.LookAt(leader.Position(), leader.Up());
        part.Rotate(m_upDir);
    }
}
