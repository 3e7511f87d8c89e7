#pragma once

#include "foundation/Prelude.h"

class RemoteConfigManager;

/// The sets of things to find in the sea, and their rewards.
class CollectablesManager : public Object {
public:
    void Initialize() { PENDING(); }
    void OnGamePlayStart() { PENDING(); }
    static void LoadRemoteConfig(RemoteConfigManager& /*remoteConfig*/) { PENDING(); }
};
