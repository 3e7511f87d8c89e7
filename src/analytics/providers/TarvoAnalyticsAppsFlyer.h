#pragma once

#include "foundation/Prelude.h"

class RemoteConfigManager;

/// The analytics provider that feeds the attribution service.
class TarvoAnalyticsAppsFlyer : public Object {
public:
    static void LoadRemoteConfiguration(RemoteConfigManager& /*provider*/) { PENDING(); }
};
