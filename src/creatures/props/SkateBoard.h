#pragma once

#include "foundation/Prelude.h"

/// Lets a beached shark roll along, and jump.
class SkateBoard : public Component {
public:
    void PerformTrick() { PENDING(); }

    bool m_skateboardActive = false;
    Vector3 m_angularMomentum{};
};
