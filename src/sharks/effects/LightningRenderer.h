#pragma once

#include "sharks/effects/LightningBolt.h"

/// A flickering lightning bolt between two points, laid in its line's local space and redrawn at random short
/// intervals, with short side branches from random corners. The end points are taken when it is switched on.
class LightningRenderer : public LightningBolt {
public:
    void SetTarget(const Handle<Transform>& target) { m_endTransform = target; }
    void SetStartTransform(const Handle<Transform>& start) { m_startTransform = start; }

    Handle<Transform> m_startTransform;
    Handle<Transform> m_endTransform;
    Vector3 m_startPosition{};
    Vector3 m_endPosition{};
    int cornerVert = 0;
    float m_parentLightLarge = 0;  // the bolt's length at the last redraw

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    bool CanRedraw() const override { return true; }
    void Redraw() override;
    void DrawChild(Vector3 at);

    REGISTERED(LightningRenderer, LightningBolt);
};
