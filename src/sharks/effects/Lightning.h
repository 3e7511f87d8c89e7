#pragma once

#include "foundation/Prelude.h"

namespace engine {
class LineRenderer;
}

/// The older lightning bolt: it follows its two transforms in world space at every redraw, and its branches spring
/// away from the bolt's direction. No game code drives it.
class Lightning : public Component {
public:
    void SetTarget(const Handle<Transform>& target) { m_endPosition = target; }
    void SetStartTransform(const Handle<Transform>& start) { m_startPosition = start; }
    void SetMaxDistance(float distance) { m_maxDistance = distance; }
    void DisableLightningChildren();
    int DrawnChildren() const { return m_currentLightningChild; }

    Handle<LineRenderer> m_line;
    float m_step = 0.2f;
    float m_amplitude = 0.15f;
    float m_startW = 0.2f;
    float m_endW = 0.1f;
    float m_vibrato = 0.1f;  // seconds
    bool m_createLightningChild = true;
    float m_currentTime = 0;
    Handle<Transform> m_startPosition;
    Handle<Transform> m_endPosition;
    std::vector<Handle<LineRenderer>> m_childrenLightnings;
    std::vector<Handle<GameObject>> m_childrenGameObject;
    int m_maxLightningChildren = 0;
    int m_currentLightningChild = 0;
    float m_childProbability = 0.25f;
    float m_maxDistance = 0;

private:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Redraw();
    void DrawChild(Vector3 at);

    REGISTERED(Lightning, Component);
};
