#pragma once

#include "foundation/Prelude.h"

class RemoteConfigManager;

/// The one place where coins and gems are spent on the game's own goods.
class BuyingProgress : public Object {
public:
    static void LoadRemoteConfiguration(RemoteConfigManager& /*provider*/) { PENDING(); }
};
