#pragma once

#include "foundation/Prelude.h"

/// Gives the shark the ability of the enemy shark that it bit last.
class ChangeAbility : public Component {
public:
    void OnEnemyBitten(const std::string& /*typeId*/) { PENDING(); }
};
