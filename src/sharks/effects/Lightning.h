#pragma once

#include "sharks/effects/LightningBolt.h"

/// The older lightning bolt: it follows its two transforms in world space at every redraw, and its branches spring
/// away from the bolt's direction. No game code drives it.
class Lightning : public LightningBolt {
public:
    void SetTarget(const Handle<Transform>& target) { m_endPosition = target; }
    void SetStartTransform(const Handle<Transform>& start) { m_startPosition = start; }
    void SetMaxDistance(float distance) { m_maxDistance = distance; }

    Handle<Transform> m_startPosition;
    Handle<Transform> m_endPosition;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    bool CanRedraw() const override { return m_startPosition && m_endPosition; }
    void Redraw() override;
    void DrawChild(Vector3 at);

    REGISTERED(Lightning, LightningBolt);
};
