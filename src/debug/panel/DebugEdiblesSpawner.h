#pragma once

#include "foundation/Prelude.h"

namespace Tarvo::Edibles {

/// Places a chosen creature in front of the player shark's mouth, bound to no spawner.
class DebugEdiblesSpawner : public Object {
public:
    static DebugEdiblesSpawner& Instance();

    void Spawn(const Handle<GameObject>& prefab);
};

}  // namespace Tarvo::Edibles
