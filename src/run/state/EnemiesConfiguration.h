#pragma once

#include "foundation/Prelude.h"

namespace Tarvo::Edibles {

/// The enemy templates that the debug panel can spawn.
class EnemiesConfiguration : public Asset {
public:
    std::vector<Handle<GameObject>> AllEnemies;

    REGISTERED(EnemiesConfiguration, Asset);
};

}  // namespace Tarvo::Edibles
