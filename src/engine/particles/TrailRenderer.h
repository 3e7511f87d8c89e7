#pragma once

#include <deque>

#include "engine/particles/LineRenderer.h"

namespace engine {

/// A band that its object leaves behind as it moves; it starts at the object. Disabling it clears it.
class TrailRenderer : public RibbonRenderer {
public:
    void Clear() { m_marks.clear(); }
    int PositionCount() const { return static_cast<int>(m_marks.size()); }

    /// The frame does this for every enabled trail.
    void Advance(float deltaTime);

    float time = 0.5f;  // seconds that a point of the trail lasts
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Mark {
        Vector3 position;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void CollectPoints(std::vector<Vector3>& points) const override;

    std::deque<Mark> m_marks;  // the newest first
    bool m_listed = false;

    REGISTERED(TrailRenderer, RibbonRenderer);
};

}  // namespace engine
