#pragma once

#include "foundation/Prelude.h"

/// Spawns what the net-and-manta event needs.
class DAZ2023SpawnersController : public Component {
public:
    static Handle<DAZ2023SpawnersController> Instance() {
        PENDING();
        return nullptr;
    }
    void ActivateGPS() { PENDING(); }
    /// Switches on the spawn point of a mission; nothing for none.
    void ActivateSpawner(const std::optional<std::string>& /*spawnerName*/) { PENDING(); }
};
