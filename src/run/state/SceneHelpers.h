#pragma once

#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

/// Hides objects once the front end is showing.
class DisableObjectsInMenu : public Component {
private:
    void OnEnable() override { Update(); }
    void Update() override;

    std::vector<Handle<GameObject>> m_objectsToHide;

    REGISTERED(DisableObjectsInMenu, Component);
};

/// Places its object at a height above the water, one frame after it starts.
class SetYPositionAtStart : public Component {
private:
    void Start() override;
    Routine Place();

    float m_Yposition = 0;

    REGISTERED(SetYPositionAtStart, Component);
};

/// Keeps a particle effect round the shark, and may switch it off above a fixed depth.
class PlanktonController : public Component {
public:
    void SetOffsetFromShark(Vector3 offset) { m_PositionOffsetFromShark = offset; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void SwitchByDepth(float height);

    float m_MinHeightBelowWater = 5;
    Vector3 m_PositionOffsetFromShark{};
    bool m_CheckAgainstWaterHeight = false;
    bool m_UseOffsetInLocalSpace = false;
    Handle<ParticleSystem> m_PlanktonPS;
    Handle<Renderer> m_cachedRenderer;
    std::optional<float> m_previousY;

    REGISTERED(PlanktonController, Component);
};
