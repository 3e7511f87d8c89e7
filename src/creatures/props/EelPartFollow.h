#pragma once

#include "foundation/Prelude.h"

/// Makes the segments of a long body trail behind its head, and spring back into line.
class EelPartFollow : public Component {
public:
    /// The head that the first segment follows; none on a body without one.
    const Handle<Transform>& root() const { return m_root; }

private:
    struct PartInfo {
        Vector3 m_previousPos;
        Vector3 m_direction;  // from its leader, in its own space
        float m_distance;
    };

    void Start() override;
    void LateUpdate() override;
    const Handle<Transform>& Leader(size_t part) const { return part == 0 ? m_root : m_parts[part - 1]; }

    Handle<Transform> m_root;
    std::vector<std::string> m_partsNames;
    float springSpeed = 1;
    Vector3 m_upDir{0, 1, 0};  // Euler angles, added once a part looks at its leader

    std::vector<Handle<Transform>> m_parts;
    std::vector<PartInfo> m_partInfos;
    float m_startScale = 1;

    REGISTERED(EelPartFollow, Component);
};
