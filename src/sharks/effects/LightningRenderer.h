#pragma once

#include "foundation/Prelude.h"

namespace engine {
class LineRenderer;
}

/// A flickering lightning bolt between two points, laid in its line's local space and redrawn at random short
/// intervals, with short side branches from random corners. The end points are taken when it is switched on.
class LightningRenderer : public Component {
public:
    void SetTarget(const Handle<Transform>& target) { m_endTransform = target; }
    void SetStartTransform(const Handle<Transform>& start) { m_startTransform = start; }
    void DisableLightningChildren();
    int DrawnChildren() const { return m_currentLightningChild; }
    int MaxChildren() const { return m_maxLightningChildren; }

    Handle<LineRenderer> m_line;
    float m_step = 0.2f;  // world units between corners
    float m_amplitude = 0.15f;
    float m_startW = 0.2f;
    float m_endW = 0.1f;
    float m_vibrato = 0.1f;  // seconds, the longest wait between redraws
    bool m_createLightningChild = true;
    float m_currentTime = 0;
    Handle<Transform> m_startTransform;
    Handle<Transform> m_endTransform;
    Vector3 m_startPosition{};
    Vector3 m_endPosition{};
    std::vector<Handle<LineRenderer>> m_childrenLightnings;
    std::vector<Handle<GameObject>> m_childrenGameObject;
    int m_maxLightningChildren = 0;
    int m_currentLightningChild = 0;
    float m_childProbability = 0.25f;
    float m_maxDistance = 0;
    int cornerVert = 0;
    float m_parentLightLarge = 0;

private:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CreateChildren();
    void Redraw();
    void DrawChild(Vector3 at);

    REGISTERED(LightningRenderer, Component);
};
