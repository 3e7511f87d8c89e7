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
    /// Both are empty: this client keeps no session of the service.
    std::string GetSessionID() const {
        PENDING();
        return {};
    }
    std::string GetAuthorizationTicket() const {
        PENDING();
        return {};
    }
    /// May be empty.
    static std::string OvrixProfileID() {
        PENDING();
        return {};
    }
};
