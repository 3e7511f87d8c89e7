#pragma once

#include "foundation/Prelude.h"

namespace engine {
class LineRenderer;
}

/// What the two lightning bolts share: their look, the random wait between redraws in the physics step, and their
/// hidden branch lines, made once and shown as they are drawn.
class LightningBolt : public Component {
public:
    static constexpr int kBranchPointsMin = 3;
    static constexpr int kBranchPointsMax = 6;  // included
    static constexpr float kBranchReach = 4;    // amplitudes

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
    std::vector<Handle<LineRenderer>> m_childrenLightnings;
    std::vector<Handle<GameObject>> m_childrenGameObject;
    int m_maxLightningChildren = 0;
    int m_currentLightningChild = 0;
    float m_childProbability = 0.25f;
    float m_maxDistance = 0;

protected:
    virtual bool CanRedraw() const = 0;
    virtual void Redraw() = 0;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// `m_maxLightningChildren` hidden lines named "ChildLightning" and their number; the main line lends its look.
    void CreateChildren(bool localSpace, bool ownLayer);
    void ActivateChildren(bool active);
    /// After an inner corner: a branch there now and then, while there is room.
    bool ShouldSprout() const;
    /// The next branch line, shown with so many points and its two widths.
    Handle<LineRenderer> NextChild(int points);

    REGISTERED(LightningBolt, Component);
};
