#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// Where a run may start. The spawner manager picks one point, has it make the shark, and removes them all.
class PlayerSpawnPoint : public Component {
public:
    /// Makes the current shark and its companions.
    void SpawnPlayer();

    SharkType m_sharkType = SharkType::none;  // the kind of start that it serves; `none` serves any

private:
    Vector3 NearbyPoint(float z) const;
    Handle<GameObject> SpawnCompanion(const Handle<GameObject>& prefab, float z, float scale) const;
    void SpawnBabySharks(const Handle<GameObject>& shark) const;

    bool m_useDebugStats = false;
    SharkType m_debugTestShark = SharkType::reef;
    float m_debugGrowth = 0;
    int m_debugSpeedLevel = 0;
    int m_debugBiteLevel = 0;
    int m_debugBoostLevel = 0;
    bool m_debugBabyEnabled = false;

    REGISTERED(PlayerSpawnPoint, Component);
};
