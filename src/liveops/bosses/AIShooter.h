#pragma once

#include "foundation/Prelude.h"

/// A gun that a creature or a baby shark carries: it picks a target and fires bullets at it.
class AIShooter : public Component {
public:
    /// Shoots at the remembered target, forgets it, and sends a baby back to wandering.
    void LaunchProjectile() { PENDING(); }
    void ShootToTarget(const Handle<Transform>& /*target*/) { PENDING(); }

    Handle<Transform> m_target;

    REGISTERED(AIShooter, Component);
};
