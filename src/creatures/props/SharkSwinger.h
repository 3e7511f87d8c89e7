#pragma once

#include "foundation/Prelude.h"

/// Rocks its object about x, as a shark swings on a hook.
class SharkSwinger : public Component {
public:
    float m_rotRange = 5;       // degrees
    float m_baseRotRate = 150;  // degrees of phase a second

private:
    void Start() override;
    void Update() override;

    Handle<Transform> m_transform;
    Vector3 m_initRot{};
    float m_rotPhase = 0;
    float m_rotRate = 0;

    REGISTERED(SharkSwinger, Component);
};
