#pragma once

#include "foundation/Prelude.h"

class RemoteConfigManager;

/// The menu button that advertises another game.
class NewGamePromo : public Object {
public:
    static void LoadRemoteConfiguration(RemoteConfigManager& /*provider*/) { PENDING(); }
};
