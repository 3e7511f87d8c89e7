#pragma once

#include "foundation/Prelude.h"

/// Saves store these numbers.
ENUM(GiantCrabType, none, small, medium, large, largeFinal);

/// On a giant crab's spawner: which size it is, and what outlasts a cull.
class GiantCrabSpawnerData : public Component {
public:
    float health() const { return m_health; }
    Vector3 deathPos() const { return m_deathPos; }
    Quaternion deathRot() const { return m_deathRot; }

    static inline GiantCrabType ms_lastKilledType = GiantCrabType::none;

    GiantCrabType m_crabType = GiantCrabType::small;
    float m_health = 1;
    Vector3 m_deathPos{};
    Quaternion m_deathRot = kIdentity;

    REGISTERED(GiantCrabSpawnerData, Component);
};
