#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// While enabled, pushes the rigid body of its object on every physics step.
class ConstantForce final : public Component {
public:
    /// Along the world's axes.
    Vector3 Force() const { return m_force; }
    void SetForce(Vector3 force) { m_force = force; }

private:
    void FixedUpdate() override;

    Vector3 m_force{};

    REGISTERED(ConstantForce, Component);
};

}  // namespace engine
