#pragma once

#include "foundation/Prelude.h"

/// On a spawner: it spawns only while this item is ready to be found.
class CollectableItemToSpawn : public Component {
public:
    std::string collectableName;
    std::string collectableItemSku;
};
