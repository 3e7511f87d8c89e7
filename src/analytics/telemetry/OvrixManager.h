#pragma once

#include "foundation/Prelude.h"

/// The session with the telemetry service.
class OvrixManager {
public:
    /// May be empty.
    static std::string OvrixProfileID() {
        PENDING();
        return {};
    }
};
