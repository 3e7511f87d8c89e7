#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

/// The game's tuning values, read by dotted key with a default from the code.
class RemoteConfigManager {
public:
    static RemoteConfigManager& Instance() {
        static RemoteConfigManager instance;
        return instance;
    }

    bool GetVariableBoolean(std::string_view name, bool defaultValue) {
        PENDING();
        return defaultValue;
    }
    std::string GetVariableString(std::string_view name, std::string_view defaultValue) {
        PENDING();
        return std::string(defaultValue);
    }
    Value GetVariableObject(std::string_view name, Value defaultValue) {
        PENDING();
        return defaultValue;
    }
};
