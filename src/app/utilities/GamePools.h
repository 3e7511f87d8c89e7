#pragma once

#include "foundation/pooling/Pool.h"

enum class SharkType : int;

namespace Tarvo {

/// Scratch lists of the game's own types; see `Pools`.
class GamePools {
public:
    static GamePools& Instance() {
        static GamePools& pools = *new GamePools();
        return pools;
    }

    ContainerPool<std::vector<SharkType>> SharkTypesList;

private:
    GamePools() = default;
};

}  // namespace Tarvo
