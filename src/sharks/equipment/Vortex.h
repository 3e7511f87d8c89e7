#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

/// A funnel in front of the shark's mouth that sucks prey in.
class Vortex : public Component {
public:
    Vector3 GetSuctionPos(float /*time*/, float /*randomizer*/, float /*radiusScale*/, float /*timeScale*/) const {
        PENDING();
        return GetTransform()->Position();
    }
    void MoveObjectToSuctionPos(const Handle<RigidBody>& /*body*/, float /*moveSpeed*/, float /*time*/,
                                float /*randomizer*/, float /*radiusScale*/, float /*timeScale*/) {
        PENDING();
    }
    Handle<Transform> m_suckPoint;

    bool suctionEnabled() const {
        PENDING();
        return false;
    }
    virtual void OnPlayerDead() { PENDING(); }
    void OnPlayerCameBackToLife() { PENDING(); }

    bool m_controlPressed = false;
};
