#pragma once

#include "foundation/Prelude.h"

enum class AnalyticsState { Enabled, Suspended, Disabled, NotLoaded };

class RemoteConfigManager;

/// The session with the telemetry service.
class OvrixManager {
public:
    static void LoadRemoteConfiguration(RemoteConfigManager& /*provider*/) {}

    static AnalyticsState State() {
        PENDING();
        return AnalyticsState::NotLoaded;
    }
    /// May be empty.
    static std::string OvrixProfileID() {
        PENDING();
        return {};
    }
};
