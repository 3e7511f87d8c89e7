/*
 * Registers the crab's type and health, but not its death pose.
 */
#include "liveops/bosses/GiantCrabSpawnerData.h"

#include "engine/core/Register.h"

REGISTER(GiantCrabSpawnerData) {
    FIELD(m_crabType);
    FIELD(m_health);
}
