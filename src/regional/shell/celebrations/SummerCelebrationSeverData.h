#pragma once

#include "engine/core/Json.h"

/// An order to the activity endpoint. What is not set is sent as null.
struct SummerCelebrationSeverData {
    std::string ToJson() const {
        return engine::Json::Write(engine::ValueMap{{"OrderType", int{OrderType}},
                                                    {"Token", Token},
                                                    {"functionExtendKey", functionExtendKey},
                                                    {"activityData", activityData}});
    }

    uint8_t OrderType = 0;
    std::string Token;
    std::optional<std::string> functionExtendKey;
    engine::Value activityData;  // a map of counts
};
